/*
 * Produces random but repeatable input by looking at the entity tree. Each step moves the fingers,
 * rolls for the keys and feeds the resulting host state to the input that the caller gets. A
 * finger that goes down picks its spot from rectangles collected from the tree at that moment,
 * with a preference for things that can be used. All chances come from one random sequence, so an
 * added, removed or reordered roll changes every later move of a seed.
 */
#include "support/test/RandomHands.h"

#include <cstdlib>

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/ent/GroupEnt.h"
#include "app/plat/Layout.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/PullChain.h"
#include "play/day/booth/stamp/Stamp.h"
#include "play/day/border/Border.h"
#include "play/day/border/RifleButton.h"
#include "play/ui/Button.h"

namespace kestrova {
namespace {

Rect around(Point point) {
    return Rect(point.x, point.y, 0, 0).expanded(4, 4);
}

}  // namespace

RandomHands::RandomHands(const Layout& layout, int seed)
    : layout_(layout), rand_(seed), input_(Rect(0, 0, layout.kPixelWidth, layout.kPixelHeight)) {
    // Without a touch screen the first pointer acts as the mouse; the others are always touches.
    for (HostPointer& finger : state_.hostPointers) finger.fromTouch = layout.touch || finger.id > 0;
}

Input& RandomHands::step(Ent& root) {
    moveFinger(root, 0, 0.3);
    return finishStep(root, 1);
}

Input& RandomHands::stepBeside(Ent& root, const Pointer& guide) {
    state_.hostPointers[0].down = guide.down;
    state_.hostPointers[0].worldPos = guide.worldPos;
    return finishStep(root, 0.05);
}

Input& RandomHands::finishStep(Ent& root, double restlessness) {
    // Beside a guide the restlessness is 0.05, so an idle finger goes down with a chance of 0.001
    // a frame instead of 0.02.
    for (int id = 1; layout_.touch && id < HostState::kPointerCount; ++id) moveFinger(root, id, 0.02 * restlessness);
    // Keys are rolled anew each frame, so one stays down for a second frame only if it is rolled
    // again.
    for (Key key : {Key::TAB, Key::SPACE, Key::ENTER, Key::LEFT, Key::RIGHT})
        state_.keyDowns[key] = chance(0.004 * restlessness);
    state_.keyDowns[Key::ESCAPE] = chance(0.001 * restlessness);
    input_.update(state_);
    return input_;
}

void RandomHands::moveFinger(Ent& root, int id, double pressChance) {
    HostPointer& finger = state_.hostPointers[id];
    if (finger.down) {
        // Covers 40 percent of the remaining way each frame: from 0 towards 100 it passes 40, 64
        // and 78. With a chance of 0.2 to let go, a press lasts about five frames on average.
        finger.worldPos.lerpTo(targets_[id], 0.4).round();
        finger.down = !chance(0.2);
    } else if (chance(pressChance)) {
        finger.down = true;
        // Some presses repeat the last position, which can give double taps. Half of all presses
        // then stay where they are, and the rest become drags.
        if (!chance(0.15)) finger.worldPos = pickPoint(root);
        targets_[id] = chance(0.5) ? finger.worldPos : pickPoint(root);
    }
}

Point RandomHands::pickPoint(Ent& root) {
    controls_.clear();
    // The slightly enlarged screen is always in the list, so there is something to pick from even
    // in an empty tree, and some points fall just outside the edge.
    scenery_ = {input_.limitRect().expanded(8, 8)};
    collectAreas(root);
    // Every rectangle in the chosen list is equally likely, whatever its size: with three
    // controls, each gets 0.75 / 3, a quarter of the picks.
    const Rect area = *ArrayUtil::getRandomItem(controls_.empty() || chance(0.25) ? scenery_ : controls_, rand_);
    return (area.xy() + area.size() * Point::random(rand_)).floored();
}

void RandomHands::collectAreas(Ent& parent) {
    for (const auto& child : parent.children()) {
        if (!child->active()) continue;
        // A group may hold visuals that have no size to tell.
        if (!dynamic_cast<GroupEnt*>(child.get()) && child->width() > 0) scenery_.push_back(child->worldRect());
        collectControls(*child);
        collectAreas(*child);
    }
}

void RandomHands::collectControls(Ent& ent) {
    const auto add = [this](const Rect& area) {
        // Tests a copy, so a control that is partly off the screen keeps its full area.
        if (Rect(area).intersect(input_.limitRect()).w > 0) controls_.push_back(area);
    };

    if (const auto* button = dynamic_cast<Button*>(&ent)) {
        // The pause menu leads out of the day, which is better kept rare.
        if (button->id != "pause" || chance(0.1)) add(button->worldRect());
    } else if (dynamic_cast<DeskItem*>(&ent) || dynamic_cast<Stamp*>(&ent)) {
        add(ent.worldRect());
    } else if (const auto* chain = dynamic_cast<PullChain*>(&ent)) {
        add(around(chain->ringCenter()));
    } else if (const auto* booth = dynamic_cast<Booth*>(&ent)) {
        add(layout_.booth);
        // The wall is given relative to the booth and has to be moved into the world, where the
        // fingers are.
        add(layout_.wall.translated(booth->worldPos()));
        if (booth->inspectUi()) add(around(booth->inspectUi()->autoGetOpenButtonCenter()));
    } else if (const auto* border = dynamic_cast<Border*>(&ent); border && border->snipingEnabled()) {
        for (const RifleButton* rifle : {&border->tranqRifleButton(), &border->killRifleButton()}) {
            add(around(rifle->autoGetLockWorldPos()));
            add(around(rifle->autoGetRifleWorldPos()));
        }
        using enum AutoSnipeTarget::Kind;
        // A kind without a target at the moment gives no point and is left out.
        for (const auto kind : {Enemies, Guard, Innocent, ManInRed}) {
            if (const auto point = border->autoGetNextSnipeWorldPoint({kind})) add(around(*point));
        }
    }
}

int randomFrameCount(int usualCount) {
    const char* wanted = std::getenv("KESTROVA_RANDOM_FRAMES");
    return wanted ? Num::parseInt(wanted) : usualCount;
}

}  // namespace kestrova
