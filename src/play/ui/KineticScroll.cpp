/*
 * Turns finger positions into new scroll values and keeps a speed, so that the content carries on
 * after release. A drag measures the speed and stamps the frame number; `update` leaves the value
 * alone while that stamp is fresh, and afterwards coasts, slows down and pulls back into range.
 */
#include "play/ui/KineticScroll.h"

#include <cmath>

#include "app/Num.h"

namespace kestrova {
namespace {

/// Speeds are tuned for this frame rate.
constexpr double kNominalFps = 60;
constexpr double kMaxDragStep = 100;
constexpr double kOverscrollDamping = 0.1;
constexpr double kSpringBackShare = 0.2;
constexpr double kMaxOverscroll = 100;
/// This close to an end, the value goes the rest of the way at once.
constexpr double kSnapDist = 1;

}  // namespace

KineticScroll::KineticScroll(const Clock& clock, bool horizontal, double decay)
    : clock_(clock), horizontal_(horizontal), decay_(decay) {}

double KineticScroll::drag(Point p, double scroll, double min, double max) {
    // A first touch has no earlier position to compare with, so its step is 0, which also stops
    // any coasting.
    const bool justDown = !touching();
    const double position = horizontal_ ? p.x : p.y;
    const double delta = justDown ? 0 : Num::clamp(touch_ - position, -kMaxDragStep, kMaxDragStep);
    speed_ = delta * kNominalFps;
    touch_ = position;
    lastTouchFrame_ = clock_.frameCount();

    const double followed = scroll + delta;
    const double inRange = Num::clamp(followed, min, max);
    const double overshoot = followed - inRange;
    if (justDown || std::abs(overshoot) < kSnapDist) return inRange;
    // Same signs mean an outward pull. With a max of 100 and a scroll of 110, a delta of 20 gives
    // 112, but -5 gives 105 in full.
    const bool pullingFurtherOut = overshoot * delta > 0;
    return pullingFurtherOut ? scroll + delta * kOverscrollDamping : followed;
}

double KineticScroll::update(double scroll, double min, double max) {
    if (touching()) return scroll;

    const double dt = clock_.dt();
    const double coasted = scroll + speed_ * dt;
    const double inRange = Num::clamp(coasted, min, max);
    const double overshoot = coasted - inRange;
    if (overshoot == 0) {
        // A frame of 1/30 s applies the decay twice.
        speed_ *= std::pow(decay_, dt == 0 ? 1 : kNominalFps * dt);
        return coasted;
    }
    if (std::abs(overshoot) < kSnapDist) {
        speed_ = 0;
        return inRange;
    }
    speed_ *= decay_ * decay_;
    return Num::clamp(coasted - overshoot * kSpringBackShare, inRange - kMaxOverscroll, inRange + kMaxOverscroll);
}

}  // namespace kestrova
