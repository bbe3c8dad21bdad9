// How the carousel answers a finger: a pull peeks at a neighbour, and a release or a flick moves on to it.

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/ent/Input.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

// The pulls, in pixels, at which a peek begins, is complete, and has stretched as far as it goes.
constexpr double kPeekThresh0 = 20;
constexpr double kPeekThresh1 = 50;
constexpr double kPeekThresh2 = 70;

}  // namespace

bool Carousel::hasNeighbor(int delta) const {
    return focusSlotIndex_ + delta >= 0 && focusSlotIndex_ + delta < slotCount();
}

double Carousel::getPeekDeltaF() const {
    const double pull = std::abs(nudge_.offset.x);
    const int delta = nudge_.offset.x > 0 ? -1 : 1;
    if (pull <= kPeekThresh0 || !hasNeighbor(delta)) return 0;
    return delta * Num::invpow(Num::lerpScale(pull, kPeekThresh0, kPeekThresh1, 0, 1), 1.5);
}

// A full peek brings the whole neighbour just onto the screen, however little the finger has moved.
double Carousel::getPeekTarget(double peek) const {
    constexpr double kEdgeGap = 2;
    constexpr double kMaxExtraReach = 10;
    const double pull = nudge_.offset.x;
    const int delta = peek > 0 ? 1 : -1;
    const int neighbor = focusSlotIndex_ + delta;
    const double slack = std::max(0.0, width() - slots_[neighbor]->width()) / 2 + kEdgeGap;
    const double limit = calcScroll(neighbor) - calcScroll(focusSlotIndex_) + delta * slack;
    const double reach = delta < 0 ? std::max(pull, limit) : std::min(pull, limit);

    const double overpull = Num::lerpScale(std::abs(pull), kPeekThresh1, kPeekThresh2, 0, 1);
    return Num::lerp(pull, reach, std::abs(peek)) - delta * kMaxExtraReach * Num::smootherstep(0.25, 1, overpull);
}

void Carousel::updatePeek() {
    constexpr double kRememberedPeek = 35;
    constexpr double kEasing = 0.4;
    constexpr double kHurriedEasing = 0.8;
    constexpr double kHurryDuration = 0.25;

    double target = nudge_.offset.x;
    if (const double peek = getPeekDeltaF(); peek != 0) {
        target = getPeekTarget(peek);
        if (target < -kRememberedPeek) peekedNextTime_ = now();
        if (target > kRememberedPeek) peekedPrevTime_ = now();
    }
    const bool hurried = now() - commitCancelledTime_ < kHurryDuration;
    peekScrollOffset_ = Num::lerp(peekScrollOffset_, target, hurried ? kHurriedEasing : kEasing);
    if (std::abs(target - peekScrollOffset_) < 1) peekScrollOffset_ = target;
}

void Carousel::react(Input& input) {
    if (state() != CarouselState::NORMAL) return;
    Pointer* pointer = getPointerOver(input);
    if (pointer && pointer->justDown) hitDeskItem_ = getHitDeskItem(pointer->worldPos);

    const bool committed = followPointer(pointer, true);
    if (const auto hit = hitDeskItem_.lock(); hit && pointer) hit->carouselReactPointer(*pointer);
    if (!holdingTouch_) hitDeskItem_.reset();
    if (!committed) applySwipe(input, true);
}

Pointer* Carousel::reactWhileInspecting(Input& input) {
    Pointer* pointer = getPointerOver(input);
    if (!followPointer(pointer, false)) applySwipe(input, false);
    return nudge_.hasMovement() ? nullptr : pointer;
}

bool Carousel::followPointer(Pointer* pointer, bool allowVertical) {
    holdingTouch_ = pointer && pointer->down && (holdingTouch_ || pointer->justDown);
    if (holdingTouch_) {
        pointer->captureUntilNextFrameEnd(*this);
        nudge_.drag(*pointer, allowVertical);
    }
    return pointer && pointer->justUp && applyPointerJustUp();
}

// A tall paper reaches above the strip, and can be touched there too.
Pointer* Carousel::getPointerOver(Input& input) const {
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    for (size_t i = 0; !pointer && i < slots_.size(); ++i) pointer = slots_[i]->getPointerOver(*this, input);
    return pointer;
}

Swipe* Carousel::getSwipe(Input& input) const {
    Swipe* swipe = input.getSwipe(worldRect());
    for (size_t i = 0; !swipe && i < slots_.size(); ++i) swipe = slots_[i]->getSwipe(input);
    return swipe;
}

bool Carousel::applyPointerJustUp() {
    const int wanted = getPeekDeltaCommit();
    if (wanted == 0) return false;
    const int delta = fixPeekDeltaCommit(wanted);
    if (delta == 0) commitCancelledTime_ = now();

    // No slide: the picture stays where the finger left it, and the offset eases it into place.
    focusSlotIndex_ += delta;
    peekScrollOffset_ += scroll_ - calcScroll(focusSlotIndex_);
    slideTime1_ = 0;
    nudge_.clearX();
    playSoundSwish();
    return true;
}

int Carousel::getPeekDeltaCommit() const {
    constexpr double kCommittedPeek = 0.75;
    if (slots_.empty()) return 0;
    const int dragged = peekScrollOffset_ > 0 ? -1 : 1;
    if (std::abs(peekScrollOffset_) > focusSlot()->width() / 2 && hasNeighbor(dragged)) return dragged;
    const double peek = getPeekDeltaF();
    return peek < -kCommittedPeek ? -1 : peek > kCommittedPeek ? 1 : 0;
}

// Flicking back from a peek means "stay here", not "go to the other side".
int Carousel::fixPeekDeltaCommit(int delta) const {
    constexpr double kPeekMemory = 0.2;
    return now() - (delta < 0 ? peekedNextTime_ : peekedPrevTime_) < kPeekMemory ? 0 : delta;
}

void Carousel::applySwipe(Input& input, bool allowVerticalSwipes) {
    Swipe* swipe = getSwipe(input);
    if (!swipe) return;
    swipe->claim();
    if (swipe->dir == SwipeDir::LEFT || swipe->dir == SwipeDir::RIGHT) {
        const int delta = fixPeekDeltaCommit(swipe->dir == SwipeDir::LEFT ? 1 : -1);
        if (delta == 0 || !hasNeighbor(delta)) return;
        slideToSlotIndex(focusSlotIndex_ + delta);
        peekScrollOffset_ = 0;
    } else if (swipe->dir == SwipeDir::UP && allowVerticalSwipes && focusSlot()) {
        // The papers have moved with the finger since the swipe began.
        focusSlot()->applySwipe(SwipeDir::UP, swipe->startWorldPos + (nudge_.active() ? nudge_.offset : Point::ZERO));
    }
}

}  // namespace kestrova
