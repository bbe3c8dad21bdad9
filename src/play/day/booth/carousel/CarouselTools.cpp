// The carousel's dealings with the booth's tools, and the buttons that float over the focused paper.

#include <algorithm>
#include <cmath>

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/CarouselUnfloater.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/fixtures/DropRemote.h"
#include "play/day/booth/fixtures/KeyDesk.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/ui/HoverButton.h"

namespace kestrova {

// Keeps plain pointers and takes no ownership. whenRackDraw() and setState() use them without a
// null check, so this call must come before either.
void Carousel::setRackAndUnfloater(Rack& rack, CarouselUnfloater& unfloater) {
    rack_ = &rack;
    unfloater_ = &unfloater;
}

// The rack calls the listener at the end of each draw(), after its own back, thumbnails and
// needle.
void Carousel::whenRackDraw(std::function<void(Drawer&)> drawListener) {
    rack_->addDrawListener(std::move(drawListener));
}

// The open tools decide, and the order of these tests is their rank: key desk, stamp desk,
// inspection, filer. appliedState_ counts only when all of them are closed, and then only to tell
// observation from NORMAL. So if the stamp desk closes itself while appliedState_ is still
// STAMPING, the answer is NORMAL.
CarouselState Carousel::state() const {
    using enum CarouselState;
    if (boothElems_.keyDesk->open()) return UNLOCKING;
    if (boothElems_.stampDesk->open()) return STAMPING;
    if (boothElems_.inspectUi && boothElems_.inspectUi->open()) return INSPECTING;
    if (boothElems_.filer && boothElems_.filer->open()) return FILING;
    return appliedState_ == BUSYWITHBORDER_OBSERVATIONONLY ? BUSYWITHBORDER_OBSERVATIONONLY : NORMAL;
}

// Opens the tool that belongs to the state and closes the others, so that state() derives the same
// answer afterwards. The inspection, the filer and the remote may be null and are then passed
// over.
void Carousel::setState(CarouselState state) {
    using enum CarouselState;
    appliedState_ = state;
    const bool mayAct = state != BUSYWITHBORDER_OBSERVATIONONLY;
    rack_->setFlagEnableReact(mayAct);
    boothElems_.keyDesk->setOpen(state == UNLOCKING);
    boothElems_.stampDesk->setOpen(state == STAMPING);
    if (boothElems_.inspectUi) boothElems_.inspectUi->setOpen(state == INSPECTING);
    if (boothElems_.filer) boothElems_.filer->setOpen(state == FILING);
    if (DropRemote* remote = boothElems_.dropRemote) {
        remote->setFlagEnableReact(mayAct);
        // The remote is never opened here: it stays open if it was so and the state is NORMAL, and
        // is closed otherwise.
        remote->setOpen(state == NORMAL && remote->open());
    }
    unfloater_->setFlagEnableReact(state == NORMAL || state == FILING);
    // In the other states the buttons are left to updateHoverButtons(), which hides them whenever
    // the state is not NORMAL.
    if (state == STAMPING) hideHoverButtons();
}

// Each tool also opens by a control of its own. The one that ranks highest stays open.
bool Carousel::followTools() {
    using enum CarouselState;
    // A difference means that a tool was opened or closed by its own control. With INSPECTING
    // applied and the stamp desk just opened, the derived state is STAMPING, and applying it
    // closes the inspection.
    if (const CarouselState derived = state(); derived != appliedState_) setState(derived);

    const CarouselState current = state();
    // Opening the remote while filing ends the filing: NORMAL closes the filer but lets the open
    // remote stay.
    if (current == FILING && boothElems_.dropRemote && boothElems_.dropRemote->open()) setState(NORMAL);
    // False while stamping, and while unlocking once now() is past slideTime1_. Until then
    // unlocking still gives true, which leaves time for the slide that goBusyWithBorder() began.
    return current != STAMPING && !(current == UNLOCKING && now() > slideTime1_);
}

// Unlocking needs a slot that holds key items, and the first one found is used. Without one the
// request falls back to observation only.
void Carousel::goBusyWithBorder(bool observationOnly) {
    const auto found = std::ranges::find_if(slots_, &CarouselSlot::hasKeyDeskItems);
    if (observationOnly || found == slots_.end()) return setState(CarouselState::BUSYWITHBORDER_OBSERVATIONONLY);
    const auto keySlot = *found;
    slideToSlotIndex(indexOf(keySlot));
    // The key desk gets its items before setState() opens it.
    boothElems_.keyDesk->prepareForOpen(keySlot->getKeyDeskItems());
    setState(CarouselState::UNLOCKING);
}

bool Carousel::canStamp() const {
    return focusSlot() && focusSlot()->getVisaDeskItem();
}

// The strip stands still while stamping, which would strand a paper that is on its way in or out.
std::shared_ptr<DeskItem> Carousel::getStampableDeskItem() const {
    constexpr double kMaxPull = 5;
    // A pull of exactly 5 still passes. A slide under way or a missing focus slot gives null too.
    if (peekScrollOffset_ > kMaxPull || isSliding() || !focusSlot()) return nullptr;
    const auto paper = focusSlot()->getVisaDeskItem();
    return paper && focusSlot()->isSettled(*paper) ? paper : nullptr;
}

void Carousel::endStamping(const DeskItem& stampingDeskItem, Point stampingDeskItemStartPos) {
    // Carries over how far the paper was moved while stamping: from (10, 20) to (13, 18) gives an
    // offset of (3, -2).
    nudge_.offset = stampingDeskItem.pos - stampingDeskItemStartPos;
}

// Two slots can have the focus in one frame, when the first is removed; the ring goes to the one nearer the middle.
void Carousel::offerStampRing(double localX) {
    const double worldX = std::floor(worldPos().x + localX);
    const double middle = worldRect().cx();
    // On a tie the earlier offer stays. With the middle at 100 and the ring at 90, an offer at 115
    // is refused and one at 95 replaces it.
    if (stampRingVisible_ && std::abs(worldX - middle) >= std::abs(stampRingWorldX_ - middle)) return;
    stampRingVisible_ = true;
    stampRingWorldX_ = worldX;
}

// Only takes away a ring that offerStampRing() has put up, and never shows one itself. With no
// ring on offer it returns at once, so that no pause starts either.
void Carousel::updateStampRing(bool floating) {
    constexpr double kPauseForActionButton = 2;
    constexpr double kPauseForCurtain = 1;
    if (!stampRingVisible_) return;
    const auto hideFor = [this](double seconds) {
        stampRingVisible_ = false;
        stampRingHideUntilTime_ = now() + seconds;
    };
    const bool toolInTheWay = state() != CarouselState::NORMAL && state() != CarouselState::STAMPING;
    // A running pause is tested before its causes, so they cannot lengthen it. If the action
    // button is due at time 10, the ring is gone until 12; only then is the question asked again,
    // and a second yes hides it until 14.
    if (toolInTheWay || floating || now() < stampRingHideUntilTime_ || !boothElems_.stampDesk->enabled()) {
        stampRingVisible_ = false;
    } else if (boothElems_.checkWillEnableActionButtonSoon()) {
        hideFor(kPauseForActionButton);
    } else if (boothElems_.checkCurtainIsClosed()) {
        hideFor(kPauseForCurtain);
    }
}

bool Carousel::canPinch() const {
    return focusSlot() && focusSlot()->canPinch();
}

std::shared_ptr<DeskItem> Carousel::pinch() {
    return focusSlot() ? focusSlot()->pinch() : nullptr;
}

// Asks every slot, since the focus may have moved away from the paper's slot after pinch(). The
// strip then slides to the slot that let go, or stays where it is if none did.
void Carousel::unpinch() {
    std::optional<int> released;
    for (int i = 0; i < slotCount(); ++i) {
        if (slots_[i]->unpinch()) released = i;
    }
    if (released) slideToSlotIndex(*released);
}

void Carousel::addHoverButtons() {
    constexpr double kHangDelay = 0.5;
    constexpr double kHangYInBooth = 10;
    const Lang& lang = env().db.lang;
    giveHoverButton_ = Ent::add<HoverButton>(HoverButtonKind::ARROWUP, lang.text("carousel_give"), false);
    hangHoverButton_ = Ent::add<HoverButton>(HoverButtonKind::JUSTBUTTON, lang.text("carousel_hang"), true, kHangDelay);
    confiscateHoverButton_ = Ent::add<HoverButton>(HoverButtonKind::JUSTBUTTON, lang.text("carousel_confiscate"));

    const auto setUp = [this](HoverButton& button, const char* id, double y, auto action) {
        button.id = id;
        button.pos = Point((width() - button.width()) / 2, y).floored();
        // The focus slot is looked up at the click, not at set-up, so one button serves whichever
        // paper is focused then. With no focus slot the click does nothing.
        button.whenClick = [this, action](Button&) {
            if (CarouselSlot* slot = focusSlot()) std::invoke(action, *slot);
        };
    };
    // A taller screen leaves room around the papers, and the buttons move into it.
    const double stretch = env().layout.portraitHeightStretchT;
    // The top is at -40 when stretch is 0 and at 0 when it is 1.
    setUp(*giveHoverButton_, "hover-give", stretch * 40 - 40,
          [](CarouselSlot& slot) { slot.applySwipe(SwipeDir::UP); });
    // The height is meant in the booth's coordinates, so the strip's own y is taken off: with
    // area_.y at 30 the button stands at -20.
    setUp(*hangHoverButton_, "hover-hang", kHangYInBooth - area_.y, &CarouselSlot::hangOnWall);
    // The button's top lies 8 above the lower edge at stretch 0, and 40 above it at 1.
    setUp(*confiscateHoverButton_, "hover-confiscate", area_.h - (stretch * 32 + 8), &CarouselSlot::confiscate);
}

void Carousel::updateHoverButtons(bool floating) {
    const CarouselSlot* slot = focusSlot();
    // The buttons show only while the strip rests exactly on a slot and no tool is open.
    if (!slot || getPeekDeltaF() != 0 || state() != CarouselState::NORMAL) return hideHoverButtons();
    giveHoverButton_->visible = !floating && slot->canGive();
    hangHoverButton_->visible = !floating && slot->canHangOnWall();
    // Unlike the other two, this button stays while a paper floats.
    confiscateHoverButton_->visible = slot->canConfiscate();
}

void Carousel::hideHoverButtons() {
    giveHoverButton_->visible = hangHoverButton_->visible = confiscateHoverButton_->visible = false;
}

}  // namespace kestrova
