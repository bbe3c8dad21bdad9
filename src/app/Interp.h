#pragma once

#include <variant>

#include "app/Geometry.h"

namespace kestrova {

/// What an animated property holds: a number, a flag or a point.
class AnimValue {
public:
    AnimValue(double number = 0) : value_(number) {}
    AnimValue(int number) : value_(static_cast<double>(number)) {}
    AnimValue(bool flag) : value_(flag) {}
    AnimValue(Point point) : value_(point) {}
    AnimValue(const void*) = delete;

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isPoint() const { return std::holds_alternative<Point>(value_); }

    /// Numbers and flags convert into each other; a point and anything else do not, and throw.
    double number() const;
    bool flag() const { return number() != 0; }
    Point point() const;

private:
    std::variant<double, bool, Point> value_;
};

/// An end value and the curve along which a state travels to it: `Interp::POW(40, 2).seg(0, 0.5)`.
class Interp {
public:
    /// Jumps when the transition reaches `t`.
    static Interp STEP(AnimValue b, double t) { return {b, Curve::Step, t}; }
    static Interp LINEAR(AnimValue b) { return {b, Curve::Linear}; }
    static Interp POW(AnimValue b, double p) { return {b, Curve::Pow, p}; }
    static Interp INVPOW(AnimValue b, double p) { return {b, Curve::InvPow, p}; }
    static Interp SMOOTHSTEP(AnimValue b, double e0 = 0, double e1 = 1) { return {b, Curve::SmoothStep, e0, e1}; }
    static Interp SMOOTHERSTEP(AnimValue b, double e0 = 0, double e1 = 1) { return {b, Curve::SmootherStep, e0, e1}; }
    /// Arrives early and falls back `count` times, the first time by `perc` of the way.
    static Interp BOUNCEBACK(AnimValue b, double perc, int count) {
        return {b, Curve::BounceBack, perc, static_cast<double>(count)};
    }
    /// Alternates between the opposite of the flag `b` and `b`, `count` times.
    static Interp FLASH(AnimValue b, double count) { return {b, Curve::Flash, count}; }
    /// Rises from 0 to 1 at `mid` and falls to 0 again, whatever the start and end values.
    static Interp RISEFALL(AnimValue b, double mid) { return {b, Curve::RiseFall, mid}; }

    /// Numbers and points move in a straight line; flags switch half way.
    static AnimValue lerp(const AnimValue& a, const AnimValue& b, double t);

    /// The same curve, confined to a part of the transition.
    [[nodiscard]] Interp seg(double segmentT0, double segmentT1) const;

    const AnimValue& endValue() const { return b_; }
    /// The value at `interp` of the transition, having started from `a`.
    AnimValue get(const AnimValue& a, double interp) const;

private:
    enum class Curve { Step, Linear, Pow, InvPow, SmoothStep, SmootherStep, BounceBack, Flash, RiseFall };

    Interp(AnimValue b, Curve curve, double first = 0, double second = 0)
        : b_(b), curve_(curve), first_(first), second_(second) {}

    AnimValue b_;
    Curve curve_;
    /// The curve's parameters, in the order in which its factory takes them.
    double first_;
    double second_;
    double segmentT0_ = 0;
    double segmentT1_ = 1;
};

}  // namespace kestrova
