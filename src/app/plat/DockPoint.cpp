/*
 * Computes where a paper goes when it is dragged near its dock or returns to it. inward() gives
 * the sign that mirrors the y axis for docks entered from below. returnHome() keeps no state: the
 * caller passes the returned position and dropVel back in at the next step, until landed is set.
 * It works on the paper's corner, clampDrag() on its centre.
 */
#include "app/plat/DockPoint.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"

namespace kestrova {
namespace {

constexpr double kToasterRise = 6;
constexpr double kReturnSpeed = 500;
constexpr double kAlignedWithin = 0.001;
constexpr double kSnapWithin = 0.1;

/// The direction along y in which a paper slides into the dock.
double inward(DockPointEntry entry) {
    return entry == DockPointEntry::TOP ? 1 : -1;
}

double slideToward(double x, double target, double step) {
    if (x < target - kSnapWithin) return std::min(x + step, target);
    if (x > target + kSnapWithin) return std::max(x - step, target);
    return target;
}

}  // namespace

Point DockPoint::toasterPos() const {
    return {home.x, home.y - inward(entry) * kToasterRise};
}

DockPointReturnHomeResult DockPoint::returnHome(double x, double y, double dt, double dropVel, double dropAccel) const {
    const double in = inward(entry);
    const double step = kReturnSpeed * dt;
    const auto depth = [&] { return (y - home.y) * in; };
    bool landed = false;

    if (depth() > 0) {
        y -= in * step;
        // Stops one unit short on the entry side, so that the drop still has a way to go and can
        // report the landing. With TOP, home.y 100, y 105 and dt 0.02 the step is 10, so y would
        // be 95 and becomes 99.
        if (depth() <= 0) y = home.y - in;
    } else if (std::abs(x - home.x) > kAlignedWithin) {
        x = slideToward(x, home.x, step);
    } else if (depth() < 0) {
        dropVel += dropAccel;
        // At least one unit a step, so that a drop from rest gets there.
        y += in * std::max(1.0, dropVel * dt);
        landed = depth() >= 0;
        if (landed) y = home.y;
    }
    return {x, y, landed, dropVel};
}

Point DockPoint::clampDrag(Point center) const {
    const double halfW = home.w / 2;
    const double halfH = home.h / 2;
    const bool fromTop = entry == DockPointEntry::TOP;
    const bool pastEdge = fromTop ? center.y + halfH > clamp.y + clamp.h : center.y - halfH < clamp.y;
    const bool overMouth = center.x >= home.x && center.x <= home.x + home.w;

    if (pastEdge && !overMouth) {
        center.y = fromTop ? clamp.y + clamp.h - halfH : clamp.y + halfH;
    } else if (pastEdge) {
        const double midX = std::floor(home.x + halfW);
        const double midY = std::floor(home.y + halfH);
        // Taken before center.x is moved to the middle, which would make the offset vanish.
        const double lift = halfH * Num::lerpScale(std::abs(center.x - midX) / halfW, 0.5, 1, 0, 1);
        center.x = midX;
        center.y = fromTop ? std::min(center.y, midY - lift) : std::max(center.y, midY + lift);
    }
    // In a clamp smaller than the dock the right and bottom edges win, as min() comes last.
    center.x = std::min(clamp.x + clamp.w - halfW, std::max(clamp.x + halfW, center.x));
    center.y = std::min(clamp.y + clamp.h - halfH, std::max(clamp.y + halfH, center.y));
    return center;
}

}  // namespace kestrova
