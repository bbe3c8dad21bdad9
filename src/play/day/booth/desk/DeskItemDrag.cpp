// How the player picks a desk item up, carries it between the places of the booth and lets it go.

#include <algorithm>
#include <utility>
#include <vector>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/desk/TouchGlows.h"

namespace kestrova {

// Links and distances are measured in world coordinates, while pos and the grip are in the
// parent's space, so both forms of the press are kept.
bool DeskItem::startCustomDrag(Point mouseInWorld) {
    if (state_ != DeskItemState::NORMAL || dragging_) return false;
    const Point point = toParentSpace(mouseInWorld);
    dragging_ = wasDragged_ = true;
    draggingMoved_ = false;
    dragStartPlacement_ = placement_;
    dragStartTime_ = env().clock.time();
    killTouchGlow();

    // A docked item jumps to its dock position before the grip is measured below. The other way
    // round, the first update would pull it away by the length of that jump.
    if (isOnCounter() && hasDockPoint()) {
        pos = dockPoint_->toasterPos();
        updateClipRects();
    } else {
        glowLinkAt(mouseInWorld);
    }
    dragStartOffset_ = point - pos;
    dragStartStagePos_ = dragCurStagePos_ = mouseInWorld;
    touchDrag_.start(point);

    if (isLastInParent()) playSound(Sound::ToTop);
    moveDepthToTop();
    return true;
}

// Runs on the last stored stage position. dragTo picks the place and the picture first, because
// the shadow, the depth and the clipping below depend on them.
void DeskItem::updateCustomDrag() {
    constexpr double kMovedDist = 2;
    const Point point = toParentSpace(dragCurStagePos_);
    touchDrag_.update(point);
    dragTo(point);
    pos.round();

    // Tested once per drag until it succeeds, so the pick-up sound plays a single time, and
    // endCustomDrag plays the matching stop sound only if it did.
    if (!draggingMoved_ && Point::distManhattanMax(dragCurStagePos_, dragStartStagePos_) >= kMovedDist) {
        playSound(Sound::DragStart);
        draggingMoved_ = true;
    }
    if (getDragIsCommitted(dragCurStagePos_)) killTouchGlow();
    // setPlacement hides the shadow whenever dragTo runs, so it has to be shown again after it.
    innerShadowSprite_->visible = isOnDesk() && draggingMoved_;
    if (wantMoveDepthToTopWhileDragging()) moveDepthToTop();
    updateClipRects();
}

// The first place that fits wins: the filer, then the desk, then the wall, then the counter. With
// the carousel, an item that was filed before and is not filer-only shows its page everywhere
// outside the filer. An item that can be given now skips the wall, so that it can reach the person
// at the counter.
void DeskItem::dragTo(Point point) {
    using enum DeskItemPlacement;
    const Layout& layout = env().layout;
    if (filerType != FilerType::NONE && isOverFiler(point)) {
        carry(FILER, point);
        filer_->openIfClosed();
    } else if (layout.boothInner.contains(point) || (carousel_ && putInFilerOnce_ && !isOnlyFiler())) {
        carry(INNER, point);
        clampPlacementPos();
    } else if (const bool mayGive = canGive(); !mayGive && canHangOnWall() && point.y <= layout.boothMountDragBottomY) {
        carry(MOUNT, point);
        clampPlacementPos();
    } else {
        dragOnCounter(point, mayGive);
    }
}

// The grip holds for as long as the item looks as it did when it was picked up; another picture is held by its middle.
void DeskItem::carry(DeskItemPlacement placement, Point point) {
    using enum DeskItemPlacement;
    // size() follows the placement, so the new picture has to be chosen before its middle is
    // taken.
    setPlacement(placement);
    const auto showsPage = [this](auto where) { return where == INNER || (where == FILER && isOnlyFiler()); };
    // An item gripped on the counter at (10, 10) that turns into a page of 300 by 400 is held at
    // (150, 200) instead. Back on the counter it is held at (10, 10) again.
    const bool keepGrip = dragStartPlacement_ == placement || (showsPage(dragStartPlacement_) && showsPage(placement));
    pos = point - (keepGrip ? dragStartOffset_ : size() * 0.5);
}

void DeskItem::dragOnCounter(Point point, bool mayGive) {
    carry(DeskItemPlacement::OUTER, point);
    if (hasDockPoint()) {
        const Point half = outerSize_ * 0.5;
        // The dock limits the middle of the item, so half the size is added before the call and
        // taken off again after it.
        pos = dockPoint_->clampDrag(pos + half) - half;
    } else {
        clampPlacementPos();
    }
    // Needs the pointer's x and the item's bottom edge inside the give area. The icon is more than
    // a hint: settleAfterDrag reads its visibility to decide whether the item is given.
    giveIconSprite_->visible = mayGive && env().layout.give.containsXY(point.x, pos.y + outerSize_.y);
}

bool DeskItem::isOverFiler(Point mouseInBooth) const {
    if (!filer_ || mouseInBooth.x <= env().layout.desk.x) return false;
    // The gap between the item's own pos and worldPos carries the pointer from booth to world
    // coordinates. With pos (100, 50), worldPos (120, 80) and the pointer at (130, 60), the result
    // is (150, 90).
    const Point worldPoint = mouseInBooth - pos + worldPos();
    const Rect drawer = filer_->worldRect();
    return worldPoint.y > drawer.y && worldPoint.x < drawer.r();
}

// The limits depend on the current placement and its picture size, so setPlacement has to come
// first. An item in the filer is left where it is.
void DeskItem::clampPlacementPos() {
    constexpr double kNarrowWidth = 70;
    constexpr Point kKeptOnDesk{40, 30};
    constexpr double kKeptOnWall = 10;

    const Layout& layout = env().layout;
    const auto [w, h] = size();
    const auto keepWithin = [this](double left, double right, double top, double bottom) {
        pos = {Num::clamp(pos.x, left, right), Num::clamp(pos.y, top, bottom)};
    };
    if (isOnDesk()) {
        const Rect& area = layout.boothInnerClamp;
        // At least 40 by 30 of a page stays on the desk, and a page narrower than 70 stays on it
        // in full width. For an area from x 200 to 500, a page 120 wide may range from 120 to 460,
        // and one 50 wide from 200 to 450.
        const Point kept(w < kNarrowWidth ? w : kKeptOnDesk.x, std::min(h, kKeptOnDesk.y));
        keepWithin(area.x - w + kept.x, area.r() - kept.x, area.y - h + kept.y, area.b() - kept.y);
    } else if (isOnCounter()) {
        const Rect& area = layout.boothOuterClamp;
        const double keptX = layout.boothLayout == BoothLayout::OUTER_LEFT ? w / 2 : w;
        keepWithin(area.x, area.r() - keptX, area.y, area.b() - h / 2);
    } else if (isOnWall()) {
        const Rect& area = layout.wallMountArea;
        // The middle of the item stays within the wall's width and below its top edge, while at
        // the bottom a strip of 10 is enough.
        keepWithin(area.x - w / 2, area.r() - w / 2, area.y - h / 2, area.b() - kKeptOnWall);
    }
}

// Ends the hold without deciding where the item goes. The give icon is left alone, because
// endCustomDrag still needs it to settle the item.
void DeskItem::letGo() {
    dragging_ = draggingMoved_ = false;
    touchDrag_.stop();
    innerShadowSprite_->visible = false;
    killTouchGlow();
}

void DeskItem::endCustomDrag() {
    constexpr double kMountDropSink = 2;
    // letGo clears draggingMoved_, so the sound is chosen before it.
    if (draggingMoved_) playSound(Sound::DragStop);
    letGo();

    if (isInFiler()) commitToFiler();
    if (isOnWall()) pos.y += kMountDropSink;
    if (wantMoveDepthToTopWhileDragging()) moveDepthToTop();
    updateClipRects();

    if (dragStartPlacement_ == DeskItemPlacement::FILER && !isInFiler()) {
        // The last argument is true the first time this item leaves the filer and false from then
        // on.
        fire(whenRemoveFromFiler, *this, !std::exchange(removedFromFilerOnce_, true));
    }
    // Told at each drop of an item that can hang, with false when it came down elsewhere, so the
    // listener also learns that it left the wall.
    if (canHangOnWall()) fire(whenMounted, *this, isOnWall());
    settleAfterDrag();
    giveIconSprite_->visible = false;
    dropVel_ = 0;

    // Only a release close to the press counts as a click. It is handled last, when the item has
    // already settled.
    if (getDragIsCommitted(dragCurStagePos_)) return;
    if (const auto clicked = getInnerVisualAt(dragCurStagePos_)) fire(onClick, *clicked);
}

// The phone has no desk to leave a paper on, so one that is not given goes back to where it is kept.
void DeskItem::settleAfterDrag() {
    const bool backToFiler = carousel_ && isOnlyFiler() && !isInFiler();
    const bool backToStrip = carousel_ && !backToFiler && (isOnDesk() || isOnCounter());
    if (backToStrip && filer_) filer_->closeIfOpen();

    // Giving takes precedence over going back to the filer or the strip. A strip item still closes
    // the open filer first.
    if (giveIconSprite_->visible && canGive()) {
        state_ = DeskItemState::GIVING;
    } else if (backToFiler) {
        commitToFiler();
    } else if (backToStrip) {
        carousel_->add(*this, true);
    }
}

// Switching the picture around its center moves pos, so the place in the drawer is recorded after
// that. The listener gets true for the first filing only.
void DeskItem::commitToFiler() {
    if (!filer_) return;
    setPlacementKeepingCenter(DeskItemPlacement::FILER);
    posInFiler_ = filer_->convertWorldToLocal(worldPos());
    fire(whenPutInFiler, *this, !std::exchange(putInFilerOnce_, true));
}

// Puts the item at a known place without a filing: no listener is told, and putInFilerOnce_ stays
// as it was.
void DeskItem::initInFiler(Point startPos) {
    pos = startPos;
    moveDepthToTop();
    if (filer_) posInFiler_ = filer_->convertWorldToLocal(worldPos());
}

void DeskItem::moveDepthToTop() {
    if (!parent()) return;
    if (isInFiler()) {
        raiseFilerContents();
    } else if (!(carousel_ && isControlledByCarousel() && carousel_->isInTightStack(*this))) {
        parent()->orderChildToEnd(*this);
    }
}

void DeskItem::raiseFilerContents() {
    // The items are gathered first, because orderChildToEnd changes the very list that is being
    // walked.
    std::vector<DeskItem*> filed;
    for (const auto& sibling : parent()->children()) {
        if (DeskItem* item = from(*sibling); item && item->isInFiler()) filed.push_back(item);
    }
    // Papers lower in the drawer end up in front: items at y 30, 10 and 20 are moved to the end as
    // 10, 20, 30. Equal heights keep their present order, so they do not flicker.
    std::ranges::stable_sort(filed, {}, &DeskItem::y);
    for (DeskItem* item : filed) parent()->orderChildToEnd(*item);
}

// Two papers that both raised themselves would change places in every frame.
bool DeskItem::wantMoveDepthToTopWhileDragging() const {
    if (!multitouchEnabled_ || !parent()) return true;
    const DeskItem* latest = nullptr;
    for (const auto& sibling : parent()->children()) {
        const DeskItem* item = from(*sibling);
        // The paper picked up last wins, and of two with the same start time the one nearer the
        // end of the list.
        if (item && item->dragging_ && (!latest || item->dragStartTime_ >= latest->dragStartTime_)) latest = item;
    }
    return latest == this;
}

bool DeskItem::getDragIsCommitted(Point stagePos) const {
    return Point::distManhattanMax(stagePos, dragStartStagePos_) >= Input::kDragClickDist;
}

// Replaces the current glow, if there is one, and returns true only when a new one was made.
// carouselReactPointer arms its tap on that result, so without touchGlows_ it follows no links.
bool DeskItem::glowLinkAt(Point worldPoint) {
    if (!touchGlows_) return false;
    killTouchGlow();
    const auto visual = getInnerVisualAt(worldPoint);
    if (!isLink(visual.get())) return false;
    touchGlowId_ = touchGlows_->createGlow(visual->hitRect().translated(worldPos()));
    return true;
}

void DeskItem::killTouchGlow() {
    // An id exists only if touchGlows_ created it, so the pointer is set here. Clearing the id
    // makes a second call harmless.
    if (touchGlowId_) touchGlows_->destroyGlow(*std::exchange(touchGlowId_, std::nullopt));
}

}  // namespace kestrova
