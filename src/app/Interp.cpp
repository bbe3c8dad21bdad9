/*
 * Computes an animated value at a given progress. The progress is first mapped onto the segment as
 * 0 to 1, then bent by the curve, and most curves finally mix the start and end values with it.
 */
#include "app/Interp.h"

#include <cmath>

#include "app/Failure.h"
#include "app/Num.h"

namespace kestrova {
namespace {

/// From here on a flashing value stays put, so that rounding cannot leave it on the wrong side.
constexpr double kFlashSettled = 0.999;

}  // namespace

double AnimValue::number() const {
    if (isPoint()) throw Failure("An animated point was used as a number");
    return isNumber() ? std::get<double>(value_) : std::get<bool>(value_);
}

Point AnimValue::point() const {
    if (!isPoint()) throw Failure("An animated number was used as a point");
    return std::get<Point>(value_);
}

AnimValue Interp::lerp(const AnimValue& a, const AnimValue& b, double t) {
    // One number is enough to make both sides count as numbers, a flag as 0 or 1; a point beside a
    // number throws.
    if (a.isNumber() || b.isNumber()) return Num::lerp(a.number(), b.number(), t);
    if (a.isPoint()) return Point::lerp(a.point(), b.point(), t);
    return t >= 0.5 ? b : a;
}

// Replaces an earlier segment and does not nest inside it.
Interp Interp::seg(double segmentT0, double segmentT1) const {
    Interp confined = *this;
    confined.segmentT0_ = segmentT0;
    confined.segmentT1_ = segmentT1;
    return confined;
}

AnimValue Interp::get(const AnimValue& a, double interp) const {
    // Testing the end first keeps a segment of no length from dividing by zero: with both ends at
    // 0.5, progress 0.5 gives 1.
    const double s = interp >= segmentT1_   ? 1
                     : interp <= segmentT0_ ? 0
                                            : (interp - segmentT0_) / (segmentT1_ - segmentT0_);
    switch (curve_) {
        case Curve::Step: return s < first_ ? a : b_;
        case Curve::Linear: return lerp(a, b_, s);
        case Curve::Pow: return lerp(a, b_, std::pow(s, first_));
        case Curve::InvPow: return lerp(a, b_, Num::invpow(s, first_));
        case Curve::SmoothStep: return lerp(a, b_, Num::smoothstep(first_, second_, s));
        case Curve::SmootherStep: return lerp(a, b_, Num::smootherstep(first_, second_, s));
        case Curve::BounceBack: return lerp(a, b_, Num::bounceBack(Num::toInt(second_), first_, 0, 1, s));
        // With a count of 3, s = 0.1 gives 0.3 and shows the opposite, while s = 0.2 gives 0.6 and
        // shows `b_`.
        case Curve::Flash: return s < kFlashSettled && std::fmod(s * first_, 1) < 0.5 ? AnimValue(!b_.flag()) : b_;
        case Curve::RiseFall: return s < first_ ? s / first_ : 1 - (s - first_) / (1 - first_);
    }
    return b_;
}

}  // namespace kestrova
