/*
 * Turns the finger's travel into a damped offset. `drag` renews the hold in each held frame; once
 * that runs out, `update` shrinks the offset frame by frame to zero.
 */
#include "play/day/booth/carousel/CarouselNudge.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/ent/Pointer.h"

namespace kestrova {

void CarouselNudge::drag(const Pointer& pointer, bool applyVert) {
    constexpr double kTapDist = 4;
    constexpr double kDecayVDelay = 0.125;
    if (!active()) {
        draggingStartPos_ = pointer.worldPos;
        hasMovement_ = false;
    }
    // Moving the start along with the finger leaves no vertical pull, and keeps vertical travel
    // from counting as movement.
    if (!applyVert) draggingStartPos_.y = pointer.worldPos.y;

    const Point pull = pointer.worldPos - draggingStartPos_;
    offset.x = clampOffset(pull.x, inMin_, horizontal_.inMax, horizontal_.outMax);
    offset.y = clampOffset(std::max(0.0, pull.y), inMin_, vertical_.inMax, vertical_.outMax);
    hasMovement_ = hasMovement_ || Point::distManhattan(draggingStartPos_, pointer.worldPos) > kTapDist;
    decayVCountdown_ = kDecayVDelay;
    // Two, because the update between two drags takes one off, and the next drag must still find
    // the hold active.
    dragging_ = 2;
}

void CarouselNudge::update(double dt) {
    if (active()) {
        --dragging_;
        return;
    }
    offset.x *= horizontal_.decay;
    if (decayVCountdown_ > 0) {
        decayVCountdown_ = std::max(decayVCountdown_ - dt, 0.0);
    } else {
        offset.y *= vertical_.decay;
    }
    if (std::abs(offset.x) < 1) offset.x = 0;
    if (std::abs(offset.y) < 1) offset.y = 0;
}

// With limits 5, 100 and 30, a pull of -52.5 gives -15.
double CarouselNudge::clampOffset(double offset, double in0, double in1, double out1) {
    return std::copysign(Num::lerpScale(std::abs(offset), in0, in1, 0, out1), offset);
}

}  // namespace kestrova
