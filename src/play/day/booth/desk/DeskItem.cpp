/*
 * Runs a desk item frame by frame: its state picks the animation, and an item at rest is moved
 * according to its placement. react() turns the pointer into a drag, whose latest point update()
 * then follows. While the carousel controls the item, its own input handling and several of its
 * own movements are suspended by a countdown that update() runs down. The stash methods save an
 * item that is staying in the booth and bring it back without replaying its arrival.
 */
#include "play/day/booth/desk/DeskItem.h"

#include <algorithm>
#include <cmath>

#include "app/StringUtil.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "data/paper/PaperDef.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/Filer.h"
#include "play/stash/Stash.h"

namespace kestrova {
namespace {

constexpr double kGravity = 3000;

}  // namespace

// Copies idWithIndex from the member id, because setup.id has been moved from by then; this relies
// on id being declared first.
DeskItem::DeskItem(Ent& parent, Setup setup)
    : Ent(parent),
      id(std::move(setup.id)),
      idWithIndex(id),
      reveal(setup.reveal),
      filerType(setup.filerType),
      visaCenter(setup.visaCenter),
      canPinch(setup.canPinch),
      filer_(setup.filer),
      touchGlows_(setup.touchGlows),
      carousel_(setup.carousel),
      soundsDef_(setup.soundsDef),
      multitouchEnabled_(setup.multitouchEnabled),
      hide_(setup.hide),
      innerShadowSprite_(std::make_shared<Sprite>()),
      innerSprite_(std::make_shared<Sprite>()),
      outerSprite_(std::make_shared<Sprite>()),
      filerSprite_(std::make_shared<Sprite>()),
      giveIconSprite_(std::make_shared<Sprite>(env().res.getImage("assets/GiveIcon.png"))) {
    const auto& dockPoints = env().layout.dockPoints;
    if (const auto dock = dockPoints.find(StringUtil::toLower(id)); dock != dockPoints.end()) {
        // Points into the layout's own table, so that entry must stay in place for as long as the
        // item is used.
        dockPoint_ = &dock->second;
    }
    innerShadowSprite_->setAlpha(0.5);
    filerSprite_->layer = Layout::layerFiler;
    setInnerShadowOffset(kDefaultInnerShadowOffset);
}

void DeskItem::playSound(Sound sound) {
    if (!soundsDef_) return;
    Speaker& speaker = env().speaker;
    switch (sound) {
        case Sound::DragStart: return soundsDef_->playDragStart(speaker);
        case Sound::DragStop: return soundsDef_->playDragStop(speaker);
        case Sound::Drop: return soundsDef_->playDrop(speaker);
        case Sound::ToTop: return soundsDef_->playToTop(speaker);
    }
}

void DeskItem::update() {
    const double dt = env().clock.dt();
    // Comes before the switch, so a state changed by the drag already counts in this update.
    if (dragging_) updateCustomDrag();

    switch (state_) {
        case DeskItemState::HIDING: animateHide(dt); break;
        case DeskItemState::REVEALING: animateReveal(dt); break;
        case DeskItemState::RETURNINGTODOCK: updateReturningToDock(dt); break;
        case DeskItemState::GIVING:
            if (!isControlledByCarousel()) updateGiving(dt);
            break;
        case DeskItemState::NONE:
        case DeskItemState::NORMAL:
            if (!dragging_) updateAtRest(dt);
            break;
        case DeskItemState::HIDDEN:
        case DeskItemState::GIVEN: break;
    }
    // Counts down last, so that the checks above still see the control in its final update.
    if (isControlledByCarousel()) --controlledByCarouselCount_;
}

void DeskItem::updateGiving(double dt) {
    constexpr double kCarouselGravity = 1200;
    if (pos.y <= env().layout.counterTopEdgeY) {
        // Starts at 1 unless the item is already moving faster. At 60 updates a second the speed
        // then goes 1, 51, 101 without a carousel and 1, 21, 41 with one.
        dropVel_ = dropVel_ < 1 ? 1 : dropVel_ + (carousel_ ? kCarouselGravity : kGravity) * dt;
        pos.y += dropVel_ * dt;
        updateClipRects();
        return;
    }
    visible = false;
    // Set before the callback, which may remove the item from the tree. In GIVEN, update() no
    // longer gets here, so the report is made once.
    state_ = DeskItemState::GIVEN;
    env().speaker.play("givetake-close");
    fire(whenGiven, *this);
}

void DeskItem::returnToDock() {
    if (!hasDockPoint()) return;
    moveDepthToTop();
    state_ = DeskItemState::RETURNINGTODOCK;
}

void DeskItem::updateReturningToDock(double dt) {
    constexpr double kSpeed = 750;
    // True in the update after the switch to OUTER below. From NORMAL, updateAtRest() then takes
    // the item the rest of the way to its dock.
    if (isOnCounter()) {
        state_ = DeskItemState::NORMAL;
        updateClipRects();
        return;
    }
    const Layout& layout = env().layout;
    const bool sideways = layout.boothLayout == BoothLayout::OUTER_LEFT;
    // The same code serves both layouts: the item slides left when the counter is on the left, and
    // up otherwise.
    const auto along = sideways ? &Point::x : &Point::y;
    const auto across = sideways ? &Point::y : &Point::x;
    const double deskEdge = layout.boothInner.xy().*along;

    pos.*along -= kSpeed * dt;
    // Closes the paper once half the open page is past the desk's edge, and centres the closed
    // picture on that edge. With the edge at 200, a page of 100 and a closed size of 40, it
    // switches below 150 and goes on from 180.
    if (pos.*along < deskEdge - innerSize_.*along / 2) {
        setPlacement(DeskItemPlacement::OUTER);
        pos.*along = deskEdge - outerSize_.*along / 2;
        pos.*across += std::floor(innerSize_.*across / 2);
    }
    pos.floor();
    updateClipRects();
}

// An item on the wall, or one without a placement yet, stays where it is.
void DeskItem::updateAtRest(double dt) {
    if (isOnDesk()) {
        glideOnDesk();
    } else if (isOnCounter()) {
        hasDockPoint() ? returnHome(dt) : fallToCounter(dt);
        updateClipRects();
    } else if (isInFiler() && !isControlledByCarousel()) {
        slideToFilerSlot();
    }
}

void DeskItem::returnHome(double dt) {
    const DockPointReturnHomeResult step = dockPoint_->returnHome(pos.x, pos.y, dt, dropVel_, kGravity * dt);
    pos = {step.x, step.y};
    dropVel_ = step.dropVel;
    if (!step.landed) return;
    playSound(Sound::Drop);
    playSound(Sound::DragStop);
}

double DeskItem::outerFloorY() const {
    // Centres closed papers of different heights on one line: with the line at 200, a height of 40
    // rests at 180.
    return env().layout.outerFloorMidY - outerSize_.y / 2;
}

void DeskItem::fallToCounter(double dt) {
    const double floorY = outerFloorY();
    // An item that already lies on the counter stops here, so the landing sounds below play just
    // once for each fall.
    if (pos.y >= floorY) {
        dropVel_ = 0;
        pos.y = floorY;
        return;
    }
    pos = touchDrag_.applyDecay(pos);
    clampPlacementPos();
    dropVel_ += kGravity * dt;
    // Moves at least one pixel: at 60 updates a second the first step from rest would be only 50 /
    // 60 = 0.83.
    pos.y += std::max(1.0, dropVel_ * dt);
    if (pos.y < floorY) return;
    pos.y = floorY;
    playSound(Sound::Drop);
    playSound(Sound::DragStop);
    touchDrag_.clearVel();
}

void DeskItem::slideToFilerSlot() {
    const Point slot = filer_->getLocalSlotPos(*this);
    // Halves the distance in each update, whatever the time step, and snaps once it is under one
    // pixel; from 16 away it goes 8, 4, 2, 1, 0.5 and then the slot. The position is kept relative
    // to the drawer, so the paper moves along with it.
    posInFiler_ = posInFiler_.distSqrTo(slot) < 1 ? slot : Point::lerp(posInFiler_, slot, 0.5);
    pos = toParentSpace(filer_->convertLocalToWorld(posInFiler_));
    updateClipRects();
}

void DeskItem::glideOnDesk() {
    if (touchDrag_.hasVel()) {
        pos = touchDrag_.applyDecay(pos);
        clampPlacementPos();
        updateClipRects();
    }
    if (isControlledByCarousel()) innerShadowSprite_->visible = controlledByCarouselShowInnerShadow_;
}

void DeskItem::react(Input& input) {
    // Must come before the return below, because an item under the carousel's control still has to
    // let its link glow run out.
    if (carouselReactPointerCount_ > 0 && --carouselReactPointerCount_ == 0) killTouchGlow();
    if (isControlledByCarousel() || isFloating()) return;

    Pointer* pointer = input.getPointerOver(*this, worldRect(), onlyPointerId());
    // A drag under way skips the test for transparent pixels, so a hole in an odd-shaped page does
    // not make it drop.
    if (pointer && (dragging_ || confirmHitTestPointVisible(pointer->worldPos))) {
        if (!pointer->cursor) chooseCursor(*pointer);
        if (pointer->justDown) startCustomDrag(pointer->worldPos);
        if (pointer->down) {
            dragCurStagePos_ = pointer->worldPos;
            pointer->captureUntilNextFrameEnd(*this);
        }
    }
    // Losing the pointer ends the drag just like a release.
    if (dragging_ && (!pointer || !pointer->down)) endCustomDrag();
    if (pointer && pointer->justDoubleClicked) fire(whenDoubleClicked, pointer->worldPos);
}

void DeskItem::chooseCursor(Pointer& pointer) const {
    const auto inner = getInnerVisualAt(pointer.worldPos);
    // A link shows the hand until the drag is committed. The closed picture is asked only when
    // there is no open page at the point.
    const bool hand = inner ? isLink(inner.get()) && !(dragging_ && getDragIsCommitted(pointer.worldPos))
                            : getOuterVisualAt(pointer.worldPos) != nullptr;
    pointer.setCursor(hand ? Cursor::HAND : Cursor::ARROW);
}

bool DeskItem::makeStash(StashedBoothPaperState& paperState) const {
    using enum DeskItemState;
    // The remaining states are those of an item that is leaving, has left or has no state;
    // paperState is untouched for them.
    if (state_ != REVEALING && state_ != NORMAL && state_ != RETURNINGTODOCK) return false;
    paperState.state = state_;
    paperState.pos = pos.floored();
    paperState.placement = placement_;
    return true;
}

void DeskItem::restoreFromStash(const StashedBoothPaperState& paperState, std::optional<Point> mountPos) {
    constexpr double kCatchUpStep = 0.1;
    if (dockPoint_) wasDragged_ = true;
    if (paperState.state == DeskItemState::REVEALING || paperState.state == DeskItemState::RETURNINGTODOCK) {
        startRevealAnim(mountPos);
        // Skips the wait instead of replaying the arrival, then takes one step from there. The
        // stashed position and placement are not used on this path. With a carousel, a countdown
        // of 0 is also what makes an item from the slot count as floating.
        animCountdown_ = 0;
        animateReveal(kCatchUpStep);
        return;
    }
    state_ = DeskItemState::NORMAL;
    animCountdown_ = 0;
    waitingToSpitFromRight_ = false;
    pos = paperState.pos.floored();
    // The order matters: the carousel check and the clamping depend on the placement, and the clip
    // rectangles on the final position.
    if (paperState.placement) setPlacement(*paperState.placement);
    if (carousel_ && (isOnDesk() || isOnCounter())) carousel_->add(*this);
    clampPlacementPos();
    updateClipRects();
}

bool DeskItem::autoIsAnimating() const {
    // Both cases can still be in REVEALING, but they are waiting rather than moving, so they must
    // be ruled out before the state is looked at.
    if (isFloating() || waitingToSpitFromRight_) return false;
    return state_ == DeskItemState::REVEALING || animCountdown_ > 0;
}

}  // namespace kestrova
