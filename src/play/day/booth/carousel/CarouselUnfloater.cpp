/*
 * Turns a press on the wall into papers taken out of the window. react() captures a pointer that
 * goes down on a floating paper and renews the capture each frame, while takeAt() takes the
 * topmost one under it and adds a burst there. The time and place of the last take pace the next,
 * until the pointer is up or gone.
 */
#include "play/day/booth/carousel/CarouselUnfloater.h"

#include <ranges>

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "play/day/booth/carousel/TakeBursts.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {

CarouselUnfloater::CarouselUnfloater(Ent& parent, Ent& deskItemsParent)
    : Ent(parent), deskItemsParent_(deskItemsParent), takeBursts_(add<TakeBursts>()) {
    pos = env().layout.wall.xy();
}

DeskItem* CarouselUnfloater::getFloatingDeskItemAt(Point stagePos) const {
    // Goes backwards, because later children lie on top.
    for (const auto& child : std::views::reverse(deskItemsParent_.children())) {
        DeskItem* item = DeskItem::from(*child);
        if (item && item->isFloating() && item->autoTestHit(stagePos)) return item;
    }
    return nullptr;
}

void CarouselUnfloater::react(Input& input) {
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer || !pointer->down) {
        lastUnfloatTime_ = kLongAgo;
        return;
    }
    if (!pointer->isCapturing(*this) && !(pointer->justDown && getFloatingDeskItemAt(pointer->worldPos))) return;
    pointer->captureUntilNextFrameEnd(*this);
    takeAt(pointer->worldPos);
}

// A resting finger takes papers that lie on one another one at a time.
void CarouselUnfloater::takeAt(Point stagePos) {
    constexpr double kRepeatDelay = 0.5;
    constexpr double kRepeatDistSqr = 100;
    const double now = env().clock.time();
    // Both limits must hold to block a take. The distance is squared, so a finger that has moved
    // by (8, 8), which gives 128, takes again at once.
    if (now <= lastUnfloatTime_ + kRepeatDelay && stagePos.distSqrTo(lastUnfloatWorldPos_) <= kRepeatDistSqr) return;

    DeskItem* item = getFloatingDeskItemAt(stagePos);
    // A refused paper leaves the time unchanged, so the next frame may try again.
    if (!item || !item->unfloatIfPossible()) return;
    lastUnfloatTime_ = now;
    lastUnfloatWorldPos_ = stagePos;
    takeBursts_->add(item->worldRect().center().floored());
}

double CarouselUnfloater::width() const {
    return env().layout.wall.w;
}

double CarouselUnfloater::height() const {
    return env().layout.wall.h;
}

}  // namespace kestrova
