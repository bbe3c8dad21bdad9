/*
 * Moves a held paper by adding the pointer's travel since the press to the place the paper had
 * then, and limits the result to two rectangles. While the pointer is on the paper, each react
 * call renews the carousel's claim on it and may pass the pointer on for link taps. The drag ends
 * when the pointer is lifted or no longer found.
 */
#include "play/day/booth/desk/DeskItemDragHelper.h"

#include <algorithm>
#include <utility>

#include "app/ent/Input.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {

DeskItemDragHelper::DeskItemDragHelper(Ent& hostEnt, const Rect& innerBounds, const Rect& outerBounds,
                                       bool passthroughClicks)
    : hostEnt_(hostEnt), innerBounds_(innerBounds), outerBounds_(outerBounds), passthroughClicks_(passthroughClicks) {}

void DeskItemDragHelper::react(Input& input, DeskItem& item, bool movementEnabled, bool showInnerShadowIfPointerOver) {
    Pointer* pointer = input.getPointerOver(hostEnt_, item.worldRect(), item.onlyPointerId());
    // During a drag the test for clear pixels is skipped, so a hole in an oddly shaped paper
    // cannot drop it.
    if (pointer && (dragging_ || item.confirmHitTestPointVisible(pointer->worldPos))) {
        pointer->swipe.claim();
        if (pointer->justDown) {
            dragging_ = true;
            draggingPointerStartPos_ = pointer->worldPos;
            draggingDeskItemStartPos_ = item.pos;
            item.playSound(DeskItem::Sound::DragStart);
        }
        if (pointer->down && dragging_) {
            pointer->captureUntilNextFrameEnd(hostEnt_);
            // With the paper at (100, 50), the press at (120, 60) and the pointer now at (150,
            // 55), the paper goes to (130, 45).
            const Point wanted = draggingDeskItemStartPos_ + pointer->worldPos - draggingPointerStartPos_;
            if (movementEnabled) item.pos = constrain(wanted, {item.innerWidth(), item.innerHeight()});
        }
        item.carouselSetControlledForOneFrame(showInnerShadowIfPointerOver);
        if (passthroughClicks_) item.carouselReactPointer(*pointer);
        // The return comes after carouselReactPointer, which has to see the release too before the
        // drag is ended below.
        if (pointer->down) return;
    }
    if (std::exchange(dragging_, false)) item.playSound(DeskItem::Sound::DragStop);
}

// The upper limits come last, so that they win for a paper too large for the bounds.
Point DeskItemDragHelper::constrain(Point pos, Point size) const {
    // With outer x from 0 to 400, inner x from 100 to 300 and a paper 80 wide, x ranges from 20 to
    // 300.
    pos.x = std::max({pos.x, outerBounds_.x, innerBounds_.x - size.x});
    pos.y = std::max({pos.y, outerBounds_.y, innerBounds_.y - size.y});
    pos.x = std::min({pos.x, outerBounds_.r() - size.x, innerBounds_.r()});
    pos.y = std::min({pos.y, outerBounds_.b() - size.y, innerBounds_.b()});
    return pos.floored();
}

}  // namespace kestrova
