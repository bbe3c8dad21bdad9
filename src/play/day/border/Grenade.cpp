/*
 * Flies a tile along an arc: each step adds gravity to the downward speed and then moves the tile,
 * until it is hidden or its animation is stopped.
 */
#include "play/day/border/Grenade.h"

#include <utility>

namespace kestrova {
namespace {

constexpr double kFps = 3;
constexpr double kGravity = 50;
/// How far the ground lies below the thrower's hand.
constexpr double kDrop = 10;

}  // namespace

Grenade::Grenade(Atlas& atlas, const Clock& clock) : CustomTile(atlas, "Grenade", kFps), clock_(clock) {
    visible = false;
}

void Grenade::throwFrom(Point pos, Point vel) {
    startY_ = pos.y;
    vel_ = vel;
    setCenter(pos);
    loop = true;
    visible = true;
    init();
    restartAnim();
}

void Grenade::step() {
    if (!animated || !visible) return;
    const double dt = clock_.dt();
    const bool wasRising = vel_.y < 0;
    stepAnim(dt);
    vel_.y += kGravity * dt;
    setCenter(center() + vel_ * dt);

    // The callback is emptied before it is called, so it cannot be raised twice and may set a new
    // one itself.
    if (y > startY_ + kDrop && whenHit) std::exchange(whenHit, nullptr)(*this);
    if (wasRising && vel_.y >= 0 && whenDescend) std::exchange(whenDescend, nullptr)(*this);
}

}  // namespace kestrova
