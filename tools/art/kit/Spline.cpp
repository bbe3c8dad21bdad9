/*
 * Turns a few points into a dense run of points along cubic Bézier pieces, one piece for each
 * neighbouring pair. The inner control points lie a third of the span along the headings at its
 * ends, so two pieces that meet run on in one direction.
 */
#include "kit/Spline.h"

#include <algorithm>
#include <cmath>

namespace kestrova::art {
namespace {

double length(Pt p) {
    return std::hypot(p.x, p.y);
}

/// The direction of travel at `at`, as a unit vector; none at a corner or an end.
Pt heading(Pt before, Pt at, Pt after) {
    const double back = length(at - before);
    const double ahead = length(after - at);
    // A zero distance comes from a point given twice, or from the clamped neighbour at an open
    // end.
    if (back == 0 || ahead == 0) return {};
    const Pt sum = (at - before) * (1 / back) + (after - at) * (1 / ahead);
    return length(sum) == 0 ? Pt{} : sum * (1 / length(sum));
}

}  // namespace

Points spline(const Points& through, bool closed) {
    const int count = static_cast<int>(through.size());
    if (count < 3) return through;
    const auto point = [&](int i) {
        // Adding count keeps i - 1 from going negative when a closed line wraps.
        return through[static_cast<std::size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };

    Points points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Pt from = point(i);
        const Pt to = point(i + 1);
        const double span = length(to - from);
        const Pt leaving = from + heading(point(i - 1), from, to) * (span / 3);
        const Pt arriving = to - heading(from, to, point(i + 2)) * (span / 3);
        // A span of 7 gives 4 steps, at t 0, 0.25, 0.5 and 0.75; the next piece supplies the end,
        // and a zero span adds nothing.
        const int steps = static_cast<int>(std::ceil(span / 2));
        for (int step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double s = 1 - t;
            points.push_back(from * (s * s * s) + leaving * (3 * s * s * t) + arriving * (3 * s * t * t) +
                             to * (t * t * t));
        }
    }
    points.push_back(closed ? through.front() : through.back());
    return points;
}

}  // namespace kestrova::art
