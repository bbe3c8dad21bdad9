/*
 * Blends frame-to-frame movement into a velocity while a touch drags, then decays that velocity
 * and adds it to a position after the release.
 */
#include "play/day/booth/desk/TouchDrag.h"

#include <cmath>

namespace kestrova {
namespace {

constexpr double kFramesPerSecond = 60;
constexpr double kVelSmoothing = 0.5;

}  // namespace

void TouchDrag::start(Point touch) {
    touch_ = touch;
    clearVel();
    clock_.start();
    touching_ = true;
}

void TouchDrag::update(Point touch) {
    clock_.update();
    vel_.lerpTo((touch - touch_) * kFramesPerSecond, kVelSmoothing);
    touch_ = touch;
}

Point TouchDrag::applyDecay(Point pos) {
    if (touching_) return pos;
    if (!hasVel()) {
        clearVel();
        return pos;
    }
    clock_.update();
    vel_ *= std::pow(decay_, decayPowFactor());
    return (pos + vel_ * clock_.dt()).rounded();
}

double TouchDrag::decayPowFactor() const {
    // With a dt of 1/30 the power is 2, so a decay of 0.75 becomes 0.5625.
    return clock_.dt() == 0 ? 1 : kFramesPerSecond * clock_.dt();
}

}  // namespace kestrova
