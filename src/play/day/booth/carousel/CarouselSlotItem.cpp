/*
 * Animates one paper through its stay in the strip: arriving, lying idle, being held, and leaving
 * to the traveller, the wall or the drawer. Requests such as `applySwipe` or `pinch` only switch
 * the state; `update`, called once a frame with the slot's corner, then moves the paper by the
 * time spent in that state. Alongside, `sizeT_` grows and shrinks the room the paper takes, so
 * that the strip opens and closes smoothly. An item ends in `EMPTY`, after which it no longer
 * touches the paper and can be dropped.
 */
#include "play/day/booth/carousel/CarouselSlotItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

using enum CarouselSlotItemState;
using Sound = DeskItem::Sound;

constexpr double kPaddingLR = 3;
constexpr double kFallToWallFinalY = 10;
constexpr double kConfiscatePhase = 0.3;

/// How far `t` has come from `from` to `to`, from 0 to 1.
double between(double t, double from, double to) {
    return Num::lerpScale(t, from, to, 0, 1);
}

// Starts slowly and speeds up, like a fall: halfway through the time, a quarter of the way is
// done.
double easeIn(double a, double b, double t) {
    return Num::lerp(a, b, t * t);
}

double easeOut(double a, double b, double t) {
    return Num::lerp(a, b, Num::invpow(t, 2));
}

// The room opens in the first quarter of the arrival, well before the paper lies in it.
double growing(double appearProgress) {
    constexpr double kFullSizeAt = 0.25;
    return Num::smoothstep(0, kFullSizeAt, appearProgress);
}

// From 1 down to 0 while `t` runs between the limits. With 0.2 and 1, a `t` of 0.6 gives one half.
double shrinking(double t, double from, double to) {
    return Num::smoothstep(0, 1, 1 - between(t, from, to));
}

// A paper that comes from the slot but already lies on the desk takes the shorter way in, without
// the drop off the screen.
CarouselSlotItemState firstState(const DeskItem& deskItem) {
    using enum Reveal::Kind;
    const Reveal::Kind kind = deskItem.reveal.kind;
    if (kind == DOCKED || kind == ONDESK || kind == ONWALL) return IDLING;
    return kind == FROMSLOT && !deskItem.isOnDesk() ? APPEARING_FROMSLOT : APPEARING_FROMINNER;
}

}  // namespace

CarouselSlotItem::CarouselSlotItem(DeskItem& deskItem)
    : deskItem_(deskItem.self<DeskItem>()),
      entEnv_(deskItem.env()),
      innerSize_(deskItem.innerWidth(), deskItem.innerHeight()) {
    setState(firstState(deskItem));
    // Papers lie open in the strip, even one that was taken off the wall and let go over the counter.
    if (state_ != APPEARING_FROMSLOT && !deskItem.isOnDesk()) {
        deskItem.carouselSetPlacement(DeskItemPlacement::INNER, false);
    }
    // A paper that starts out idle has no arrival to open its room or show it, so both are done at
    // once.
    if (!isIdling()) return;
    sizeT_ = 1;
    visibleInRack_ = true;
    deskItem.playSound(Sound::Drop);
}

void CarouselSlotItem::setState(State state) {
    state_ = state;
    stateStartTime_ = entEnv_.clock.time();
    // The animations start from this position. Whoever moves the paper for a new state must do so
    // before the call.
    stateStartDeskItemPos_ = deskItem_->pos;
    if (state == GIVING || state == CONFISCATING || state == CONFISCATING_QUICK || state == RISINGFORHANG) {
        deskItem_->playSound(Sound::DragStart);
    }
}

double CarouselSlotItem::stateTime() const {
    return entEnv_.clock.time() - stateStartTime_;
}

double CarouselSlotItem::progress(double duration) const {
    return between(stateTime(), 0, duration);
}

Point CarouselSlotItem::home() const {
    return slotPos_ + Point(kPaddingLR, 0);
}

bool CarouselSlotItem::isKey() const {
    return deskItem_->id.starts_with("Key");
}

std::shared_ptr<Sprite> CarouselSlotItem::rackSprite() const {
    return visibleInRack_ ? deskItem_->rackSprite() : nullptr;
}

// Lower numbers come first in the slot; equal ones keep their order of arrival.
int CarouselSlotItem::intraSlotSortOrder() const {
    const std::string& id = deskItem_->id;
    if (id == "FingerprintsBlank") return -2;
    return id == "IdentityRecord" || id == "KeyTranq" || id == "Passport" ? -1 : 0;
}

int CarouselSlotItem::scrollFallbackScore() const {
    const Reveal::Kind kind = deskItem_->reveal.kind;
    return kind == Reveal::Kind::FROMSLOT ? 10 : kind == Reveal::Kind::DOCKED ? -1 : 0;
}

double CarouselSlotItem::width() const {
    // The size scales the padding too, so that nothing is left of the room at 0. An inner width of
    // 100 at half size gives 53.
    return std::floor(sizeT_ * (innerSize_.x + 2 * kPaddingLR));
}

double CarouselSlotItem::height(double paddingB) const {
    return std::floor(sizeT_ * (innerSize_.y + paddingB));
}

bool CarouselSlotItem::canGive() const {
    return isIdling() && deskItem_->canGive();
}

bool CarouselSlotItem::canGiveNowOrAfterWait() const {
    return isIdling() && deskItem_->giveable() != Giveable::NO;
}

bool CarouselSlotItem::canHangOnWall() const {
    return isIdling() && deskItem_->canHangOnWall();
}

bool CarouselSlotItem::canConfiscate() const {
    return isIdling() && deskItem_->canConfiscate();
}

bool CarouselSlotItem::canPinch() const {
    return isIdling() && deskItem_->canPinch;
}

bool CarouselSlotItem::applySwipe(SwipeDir swipeDir, std::optional<Point> swipeStartWorldPos) {
    if (swipeDir != SwipeDir::UP || !isIdling()) return false;
    if (swipeStartWorldPos && !deskItem_->worldRect().contains(*swipeStartWorldPos)) return false;
    // Asked last, because a yes already starts the giving: a swipe that began beside the paper
    // must not get this far.
    if (!deskItem_->carouselStartGivingIfPossible()) return false;
    setState(GIVING);
    return true;
}

bool CarouselSlotItem::hangOnWall() {
    if (!canHangOnWall()) return false;
    setState(RISINGFORHANG);
    return true;
}

bool CarouselSlotItem::confiscate() {
    if (!canConfiscate()) return false;
    setState(deskItem_->carouselGetPutInFilerOnce() ? CONFISCATING_QUICK : CONFISCATING);
    return true;
}

bool CarouselSlotItem::pinch() {
    if (!canPinch()) return false;
    setState(GRABBED);
    return true;
}

bool CarouselSlotItem::unpinch() {
    if (!isGrabbed()) return false;
    setState(UNGRABBING);
    return true;
}

void CarouselSlotItem::update(Point slotPos) {
    constexpr double kSizeEasing = 0.25;
    if (empty()) return;
    slotPos_ = slotPos;
    // This overrides whatever state the item is in, so a paper removed in the middle of an
    // animation still closes its room.
    const bool takenAway = !deskItem_->parent() || deskItem_->isHiding() || deskItem_->isHidden();
    if (takenAway && state_ != DESKITEMGONE) setState(DESKITEMGONE);
    // A held paper keeps its last size, so the strip doesn't shift under it. Otherwise a quarter
    // of the difference is made up in each frame: 100 heading for 140 becomes 110, then 117.5.
    if (!isGrabbed()) innerSize_.lerpTo({deskItem_->innerWidth(), deskItem_->innerHeight()}, kSizeEasing);

    step();
    // From here on the paper is no longer the carousel's to place, so its position is left alone.
    if (empty() || state_ == DESKITEMGONE) return;
    deskItem_->pos.floor();
    deskItem_->carouselSetControlledForOneFrame(isGrabbed());
}

void CarouselSlotItem::step() {
    switch (state_) {
        case APPEARING_FROMSLOT: return appearFromSlot();
        case APPEARING_FROMINNER: return appearFromInner();
        case GIVING: return give();
        case DESKITEMGONE: return shrinkAway();
        case UNGRABBING: return ungrab();
        case RISINGFORHANG: return riseForHang();
        case FALLINGTOWALL: return fallToWall();
        case CONFISCATING: return confiscateSlowly();
        case CONFISCATING_QUICK: return confiscateQuickly();
        case IDLING: deskItem_->pos = home(); return;
        // Nothing here moves a held paper, so a position set from outside stays, apart from the
        // rounding in `update`.
        case GRABBED:
        case EMPTY: return;
    }
}

// It drops off the bottom of the screen closed, and comes back up open.
void CarouselSlotItem::appearFromSlot() {
    constexpr double kDuration = 0.8;
    constexpr double kTurn = 0.7;
    const double t = progress(kDuration);
    const double belowY = entEnv_.layout.booth.b();
    sizeT_ = growing(t);
    // The fall takes the first 0.56 of the 0.8 seconds, and the rise the rest.
    if (t < kTurn) {
        deskItem_->pos.y = easeIn(stateStartDeskItemPos_.y, belowY, between(t, 0, kTurn));
        return;
    }
    // The flag also marks that the turn has been made, so the sound and the opening happen once,
    // even if a long frame skips the turn itself.
    if (!visibleInRack_) {
        visibleInRack_ = true;
        deskItem_->playSound(Sound::DragStart);
        deskItem_->carouselSetPlacement(DeskItemPlacement::INNER, false);
    }
    // Home is asked for anew in each frame, so the paper still lands in its slot if the strip
    // scrolls meanwhile.
    deskItem_->pos = {home().x, easeOut(belowY, home().y, between(t, kTurn, 1))};
    if (t < 1) return;
    setState(IDLING);
    deskItem_->moveDepthToTop();
}

void CarouselSlotItem::appearFromInner() {
    constexpr double kDuration = 0.5;
    constexpr double kTurn = 0.5;
    const double t = progress(kDuration);
    sizeT_ = growing(t);
    // First the height, then the side: y is done after a quarter of a second, and only then does x
    // begin to move.
    deskItem_->pos = {easeOut(stateStartDeskItemPos_.x, home().x, between(t, kTurn, 1)),
                      easeOut(stateStartDeskItemPos_.y, home().y, between(t, 0, kTurn))};
    if (t < 1) return;
    visibleInRack_ = true;
    setState(IDLING);
    deskItem_->playSound(Sound::DragStop);
}

bool CarouselSlotItem::riseOut() {
    constexpr double kDuration = 0.2;
    constexpr double kShrinkFrom = 0.2;
    const double t = progress(kDuration);
    sizeT_ = shrinking(t, kShrinkFrom, 1);
    deskItem_->pos.y = easeOut(stateStartDeskItemPos_.y, -deskItem_->height(), t);
    return t >= 1;
}

// From above the window, the desk item's own giving carries it down to the traveller.
void CarouselSlotItem::give() {
    if (!riseOut()) return;
    // The placement changes before width and height are read, so that the paper is centred by its
    // new form.
    deskItem_->carouselSetPlacement(DeskItemPlacement::OUTER, false);
    deskItem_->parent()->orderChildToBeginning(*deskItem_);
    deskItem_->playSound(Sound::Drop);
    deskItem_->pos = {std::floor(entEnv_.layout.wall.cx() - deskItem_->width() / 2), -deskItem_->height()};
    leave();
}

void CarouselSlotItem::shrinkAway() {
    constexpr double kDuration = 0.3;
    // Only the room shrinks. The paper may have no parent any more and isn't moved.
    sizeT_ = shrinking(stateTime(), 0, kDuration);
    if (stateTime() >= kDuration) leave();
}

void CarouselSlotItem::ungrab() {
    constexpr double kDuration = 0.25;
    constexpr double kArcHeight = 30;
    const double t = progress(kDuration);
    // The position needs no last step, as the idle state puts the paper home in the next update.
    if (t >= 1) return setState(IDLING);
    // Sideways it arrives in half the time. At a `t` of 0.5 it is above its home, halfway in
    // height and lifted by the full 30 pixels.
    deskItem_->pos = Point::lerp2(stateStartDeskItemPos_, home(), {Num::smoothstep(0, 0.5, t), t});
    deskItem_->pos.y -= kArcHeight * std::sin(std::numbers::pi * t);
}

void CarouselSlotItem::riseForHang() {
    constexpr double kAlongWall = 0.75;
    if (!riseOut()) return;
    const Rect& wall = entEnv_.layout.wall;
    deskItem_->carouselSetPlacement(DeskItemPlacement::MOUNT, false);
    // The paper's middle goes to three quarters of the wall: with x 0, width 400 and a paper 60
    // wide, that is 270.
    deskItem_->pos = {std::floor(wall.x + wall.w * kAlongWall - deskItem_->width() / 2), -deskItem_->height()};
    deskItem_->carouselSaveMountPos({deskItem_->pos.x, kFallToWallFinalY});
    visibleInRack_ = false;
    // Last, because it records the position above the wall as the start of the fall.
    setState(FALLINGTOWALL);
}

void CarouselSlotItem::fallToWall() {
    constexpr double kDuration = 0.2;
    const double t = progress(kDuration);
    deskItem_->pos.y = easeIn(stateStartDeskItemPos_.y, kFallToWallFinalY, t);
    if (t < 1) return;
    leave();
    deskItem_->playSound(Sound::Drop);
}

// The first time, the player is shown where it goes: it falls, the drawer opens, it rises in an envelope, and waits.
void CarouselSlotItem::confiscateSlowly() {
    constexpr double kHighestY = 10;
    const double phase = stateTime() / kConfiscatePhase;
    const double bottomY = entEnv_.layout.booth.h;
    // Each phase lasts 0.3 seconds. After 0.75 the phase is 2.5 and the envelope is rising with
    // its room still whole; after 1.05 it is 3.5 and half the room is gone.
    sizeT_ = shrinking(phase, 3, 4);
    if (phase < 1) {
        deskItem_->pos.y = easeIn(stateStartDeskItemPos_.y, bottomY, phase);
    } else if (phase < 2) {
        deskItem_->carouselOpenFiler();
    } else if (phase < 3) {
        turnIntoEnvelope();
        // The target is read in every frame, so the envelope follows the drawer if that moves, but
        // never aims higher than 10.
        deskItem_->pos.y = easeOut(bottomY, std::max(kHighestY, deskItem_->carouselYAboveFiler()), phase - 2);
        deskItem_->updateClipRects();
    } else if (phase >= 4) {
        deskItem_->carouselCommitToFiler();
        leave();
        deskItem_->playSound(Sound::DragStop);
    }
}

void CarouselSlotItem::confiscateQuickly() {
    constexpr double kGoneAt = 0.2;
    const double t = progress(kConfiscatePhase);
    // The room is gone after 0.06 seconds, while the paper goes on falling for 0.3.
    sizeT_ = shrinking(t, 0, kGoneAt);
    deskItem_->pos.y = easeIn(stateStartDeskItemPos_.y, entEnv_.layout.booth.h, t);
    if (t < 1) return;
    turnIntoEnvelope();
    deskItem_->carouselCommitToFiler();
    leave();
}

void CarouselSlotItem::turnIntoEnvelope() {
    // The slow way calls this in each frame of its third phase; a paper already in its envelope is
    // left as it is.
    if (deskItem_->isInFiler()) return;
    deskItem_->carouselSetPlacement(DeskItemPlacement::FILER, true);
    deskItem_->moveDepthToTop();
}

// The paper stays referenced until the slot drops the item, so callers may still play a sound on
// it afterwards.
void CarouselSlotItem::leave() {
    visibleInRack_ = false;
    setState(EMPTY);
}

}  // namespace kestrova
