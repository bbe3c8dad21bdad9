// Panning the border view, and answering its attacks.

#include "app/ent/Trunk.h"
#include "play/Bootstrap.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/fixtures/KeyDesk.h"
#include "play/day/border/Border.h"
#include "play/day/border/RifleButton.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/EntSearch.h"

namespace kestrova {

bool AutoEnv::isBorderWaitingForCall() const {
    const Border* border = this->border();
    return border && border->stateName() == "ready-to-call" && isBoothReadyForNextTraveler();
}

// Turns a word of the route into a target. "$abc" means the one enemy called "abc", without the
// dollar sign, and any word not listed here, even an empty one, means Enemies.
AutoSnipeTarget AutoEnv::toSnipeTarget(std::string_view name) {
    if (name == "guard") return {AutoSnipeTarget::Kind::Guard};
    if (name == "innocent") return {AutoSnipeTarget::Kind::Innocent};
    if (name == "man-in-red") return {AutoSnipeTarget::Kind::ManInRed};
    if (name.starts_with('$')) return {AutoSnipeTarget::Kind::Enemy, std::string(name.substr(1))};
    return {AutoSnipeTarget::Kind::Enemies};
}

RifleButton* AutoEnv::getRifleButton(bool tranq) const {
    return findFirstEnt<RifleButton>(trunk(), [tranq](const RifleButton& rifle) { return rifle.isTranq == tranq; });
}

const Node* AutoEnv::getRouteAttackNode() const {
    // On day 5 this looks for the route's entry ATTACK_5.
    return getRouteTabNode(fmt::format("ATTACK_{}", getDayId()));
}

bool AutoEnv::getSnipeAttackWantTranq() const {
    const Node* attack = getRouteAttackNode();
    // A day without an attack entry counts as tranq.
    return !attack || attack->param(1) == "tranq";
}

bool AutoEnv::canSnipe() const {
    const Border* border = this->border();
    if (!border || !border->snipingEnabled()) return false;
    const bool tranq = getSnipeAttackWantTranq();
    // The attack node can be used unchecked: tranq is false only when the node exists. A word
    // other than "tranq" or "kill" means that the route wants no shot.
    return (tranq || getRouteAttackNode()->param(1) == "kill") && hasDeskItemWithId(getRifleKeyId(tranq));
}

bool AutoEnv::getSnipePosIsClickable(Point snipePos) const {
    constexpr double kRightMargin = 20;
    // Keeps the click within the border view and 20 pixels clear of the right edge: at a width of
    // 480, x has to stay below 460 or so.
    if (!Rect(0, 0, layout.kPixelWidth - kRightMargin, layout.border.b()).contains(snipePos)) return false;
    const Button* pause = findButton("pause");
    return !pause || !pause->worldRect().contains(snipePos);
}

// One step for each call, in this order: dismiss the help on the key desk, unlock the rifle, take
// it up, shoot. The state is read anew each time, so a step that failed is simply offered again.
AutoEnv::NextDrag AutoEnv::getNextSnipeDrag(bool tranq) const {
    const Booth* booth = this->booth();
    if (const KeyDesk* keyDesk = booth ? booth->keyDesk() : nullptr) {
        if (const auto click = DeskItemDrag::click(keyDesk->autoGetHelpDismissClickWorldPos())) return click;
    }
    const RifleButton* rifle = getRifleButton(tranq);
    if (!rifle) return std::nullopt;
    if (rifle->state() == RifleButton::State::LOCKED) return getRifleUnlockDrag(*rifle, tranq);
    // Neither locked nor unlocked: there is nothing to click until the state changes.
    if (rifle->state() != RifleButton::State::UNLOCKED) return std::nullopt;
    if (!rifle->selected()) return DeskItemDrag::click(rifle->autoGetRifleWorldPos());

    const Node* attack = getRouteAttackNode();
    return attack ? getScriptedShot(*attack) : getShotAt({AutoSnipeTarget::Kind::Enemies});
}

AutoEnv::NextDrag AutoEnv::getRifleUnlockDrag(const RifleButton& rifle, bool tranq) const {
    const DeskItem* key = findDeskItemWithId(getRifleKeyId(tranq));
    if (!key) return std::nullopt;
    // Whatever covers the key has to go first. The drag to the lock follows at a later call, once
    // the key can be grabbed.
    if (const auto drag = getDeskItemExposureDrag(key)) return drag;
    return DeskItemDrag{DeskItemDrag::getGrabPos(*key), rifle.autoGetLockWorldPos()};
}

AutoEnv::NextDrag AutoEnv::getScriptedShot(const Node& attackNode) const {
    // The script is read from its top at each call and no position is remembered. An unmet wait
    // holds back all lines after it, while a snipe without a possible shot is passed over for the
    // next line.
    for (const Node& line : attackNode.nodes) {
        if (line.param(0) == "wait") {
            const FactValue* value = bootstrap_.storyState()->facts.getValue(line.param(1));
            if (!value || value->text != line.param(2)) return std::nullopt;
        } else if (line.param(0) == "snipe") {
            if (const auto shot = getShotAt(toSnipeTarget(line.param(1)))) return shot;
        }
    }
    return std::nullopt;
}

AutoEnv::NextDrag AutoEnv::getShotAt(const AutoSnipeTarget& target) const {
    const auto point = border()->autoGetNextSnipeWorldPoint(target);
    // A target that is out of reach or under the pause button gives none, so that the caller asks
    // again later.
    return point && getSnipePosIsClickable(*point) ? DeskItemDrag::click(point) : std::nullopt;
}

AutoEnv::NextDrag AutoEnv::getNextOuterBoothExposeDrag() const {
    constexpr double kMinButtonX = 10;
    const Button* button = findButton("outer-booth");
    // None also when there is no such button, not just when it has come far enough into view.
    if (!button || button->worldPos().x >= kMinButtonX) return std::nullopt;
    const double y = border()->worldRect().y + 4;
    return DeskItemDrag{{20, y}, {100, y}};
}

}  // namespace kestrova
