// What the phone's carousel and tools may do with a desk item that they hold.

#include <utility>

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Pointer.h"
#include "app/plat/Layout.h"
#include "app/vis/Visual.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"

namespace kestrova {
namespace {

/// Holders call from either pass, so what they ask for must outlast the rest of this frame.
constexpr int kHoldFrames = 2;

}  // namespace

// While this claim lasts, setInnerImage reads the shadow choice, so a page swapped in the holder's
// hand keeps the shadow that the holder asked for.
void DeskItem::carouselSetControlledForOneFrame(bool showInnerShadow) {
    controlledByCarouselCount_ = kHoldFrames;
    controlledByCarouselShowInnerShadow_ = showInnerShadow;
}

// Once the state is GIVING a second call returns false, so the swish plays once for each give.
bool DeskItem::carouselStartGivingIfPossible() {
    if (state_ != DeskItemState::NORMAL || !canGive()) return false;
    env().speaker.play("givetake-swish");
    state_ = DeskItemState::GIVING;
    return true;
}

void DeskItem::carouselSetPlacement(DeskItemPlacement placement, bool maintainCenter) {
    maintainCenter ? setPlacementKeepingCenter(placement) : setPlacement(placement);
    // The clip rectangles are kept relative to the item, so they are worked out again after its
    // picture and position have changed.
    updateClipRects();
    if (isOnWall()) moveDepthToTop();
}

void DeskItem::carouselSaveMountPos(Point mountPos) {
    // The listener receives the item itself and reads its position from there, so the mount
    // position is lent to it for the call. Whatever the listener writes to pos is overwritten
    // afterwards.
    const Point actualPos = std::exchange(pos, mountPos);
    fire(whenMounted, *this, isOnWall());
    pos = actualPos;
}

void DeskItem::carouselCommitToFiler() {
    // Has to be asked before commitToFiler, which sets putInFilerOnce_. The first filing therefore
    // gives no bump, and later ones do.
    if (filer_ && putInFilerOnce_) filer_->bumpIfClosed();
    commitToFiler();
}

// A press on a link arms the count, holding still keeps it armed, and lifting the pointer follows
// the link. Moving 5 or more while down disarms it, and coming back does not arm it again.
CarouselReactPointerResult DeskItem::carouselReactPointer(const Pointer& pointer) {
    constexpr double kTapDist = 5;
    using enum CarouselReactPointerResult;
    if (pointer.justDown) {
        if (glowLinkAt(pointer.worldPos)) carouselReactPointerCount_ = kHoldFrames;
        return NONE;
    }
    if (carouselReactPointerCount_ == 0) return NONE;
    if (pointer.down && Point::distManhattanMax(pointer.worldPos, pointer.justDownWorldPos) < kTapDist) {
        carouselReactPointerCount_ = kHoldFrames;
        return NONE;
    }

    killTouchGlow();
    carouselReactPointerCount_ = 0;
    // The link is looked up where the press began, since the pointer may have slid by a few pixels
    // before it was lifted.
    const auto tapped = pointer.justUp ? getInnerVisualAt(pointer.justDownWorldPos) : nullptr;
    if (!tapped || !onClick) return NONE;
    fire(onClick, *tapped);
    return FOLLOWEDLINK;
}

bool DeskItem::carouselCheckHitLink(Point worldPoint) const {
    return isLink(getInnerVisualAt(worldPoint).get());
}

void DeskItem::carouselOpenFiler() {
    if (filer_) filer_->openIfClosed();
}

// Gives the y at which the filed picture rests just above the open drawer. With the filer at 500,
// an open height of 100 and a picture 40 high, that is 500 - 100 - 40 - 20 = 340. Without a filer
// it is 0.
double DeskItem::carouselYAboveFiler() const {
    constexpr double kGap = 20;
    return filer_ ? env().layout.filer.y - filer_->openHeight() - filerHeight() - kGap : 0;
}

}  // namespace kestrova
