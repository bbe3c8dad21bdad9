// The functions of Shape.h that make shapes.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Shape.h"
#include "kit/Spline.h"
#include "kit/TextGrid.h"

namespace kestrova::art {
namespace {

// A whole-numbered step of a path; the comparison lets `trace` drop repeats.
struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
};

// Halves go up on both sides of zero, 2.5 to 3 and -1.5 to -1, so a figure keeps its form when it
// is moved across the origin.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

Box boxAround(const Points& points, double margin) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Pt::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Pt::y);
    // Leaves a spare pixel on every side for rounding. For x from 2 to 5 without a margin, the box
    // starts at 1 and is 6 wide, covering 1 to 6.
    const int x = nearest(left.x - margin) - 1;
    const int y = nearest(top.y - margin) - 1;
    return {x, y, nearest(right.x + margin) + 2 - x, nearest(bottom.y + margin) + 2 - y};
}

/// Collects pixels within a known box.
class Plot {
public:
    explicit Plot(Box box) : box_(box), cells_(static_cast<std::size_t>(box.w * box.h)) {}

    void set(int x, int y) {
        // Pixels outside the box are dropped silently, so a box made too small would cut the
        // figure off.
        if (box_.has(x, y)) cells_[index(x, y)] = 1;
    }

    /// A round pen of the given width.
    void dab(Pt at, double width) {
        set(nearest(at.x), nearest(at.y));
        // The nearest pixel is already set, so even a pen too thin to reach any pixel's middle
        // leaves an unbroken line.
        const double radius = width / 2;
        for (int y = nearest(at.y - radius); y <= nearest(at.y + radius); ++y) {
            for (int x = nearest(at.x - radius); x <= nearest(at.x + radius); ++x) {
                if (std::hypot(x - at.x, y - at.y) <= radius) set(x, y);
            }
        }
    }

    Shape shape() const {
        return {box_, [this](int x, int y) { return cells_[index(x, y)] != 0; }};
    }

private:
    // The box may start at negative coordinates, so its corner is taken off first. There is no
    // range check here; `set` makes its own.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>((y - box_.y) * box_.w + x - box_.x); }

    Box box_;
    std::vector<std::uint8_t> cells_;
};

/// The pixels along the points. A smooth line is sampled finely and loses the elbows that would make it look doubled.
std::vector<Pixel> trace(const Points& points, bool smooth) {
    std::vector<Pixel> path;
    const auto visit = [&](Pt at) {
        const Pixel next{nearest(at.x), nearest(at.y)};
        // Fine sampling hits the same pixel several times in a row, and it should count once.
        if (!path.empty() && path.back() == next) return;
        if (smooth && path.size() >= 2) {
            const Pixel earlier = path[path.size() - 2];
            // After (0, 0) and (1, 0), a step to (1, 1) makes (1, 0) an elbow: its neighbours
            // already touch diagonally, so it is taken out.
            if (std::abs(earlier.x - next.x) == 1 && std::abs(earlier.y - next.y) == 1) path.pop_back();
        }
        path.push_back(next);
    };
    // Straight lines start and end on whole pixels, so each step moves exactly one pixel along the
    // longer axis.
    const auto snap = [&](Pt p) { return smooth ? p : Pt{nearest(p.x), nearest(p.y)}; };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Pt from = snap(points[i]);
        // The last point is paired with itself. Its single step of no length is what draws the
        // end, since every other stretch stops just short of its own.
        const Pt way = snap(points[std::min(i + 1, points.size() - 1)]) - from;
        // A way of (6, 2) takes 6 steps, or 18 if smooth. At least one step keeps repeated points
        // from dividing by zero.
        const int steps = std::max(1, nearest(std::max(std::abs(way.x), std::abs(way.y)) * (smooth ? 3 : 1)));
        for (int step = 0; step < steps; ++step) visit(from + way * (static_cast<double>(step) / steps));
    }
    return path;
}

Shape drawPath(const Points& points, int width, bool smooth) {
    Plot plot(boxAround(points, width));
    // An even pen must sit between pixels. With width 2, pixel (3, 3) moves the pen to (3.5, 3.5),
    // and the radius of 1 covers exactly 3 and 4 each way.
    const double offCentre = width % 2 == 0 ? 0.5 : 0;
    for (Pixel pixel : trace(points, smooth)) plot.dab({pixel.x + offCentre, pixel.y + offCentre}, width);
    return plot.shape();
}

// Fills row by row between pairs of crossings, so parts that the outline encloses twice stay
// empty.
Shape interior(const Points& corners) {
    const Box box = boxAround(corners, 0);
    Plot plot(box);
    std::vector<double> crossings;
    for (int y = box.y; y < box.bottom(); ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Pt a = corners[i];
            const Pt b = corners[(i + 1) % corners.size()];
            // An edge counts only if one end is at or above the row and the other below it. A
            // corner where the outline passes through the row is thus counted once, and level
            // edges are skipped, which also keeps the division from zero.
            if ((a.y <= y) != (b.y <= y)) crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        // Crossings at 2.3 and 6 fill pixels 3 to 6.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = static_cast<int>(std::ceil(crossings[i])); x <= crossings[i + 1]; ++x) plot.set(x, y);
        }
    }
    return plot.shape();
}

}  // namespace

Shape rect(int x, int y, int w, int h) {
    return rect({x, y, w, h});
}

Shape rect(Box box) {
    return {box, [](int, int) { return true; }};
}

Shape roundRect(int x, int y, int w, int h, int radius) {
    return {{x, y, w, h}, [=](int px, int py) {
                // `dx` and `dy` tell how far the pixel lies beyond the nearest corner's centre,
                // and are 0 along the straight parts. In a 10 by 10 box with radius 3, (0, 0)
                // gives 9 + 9 = 18, over the limit of 11.4, while (2, 0) gives 1 + 9 = 10 and is
                // kept.
                const int dx = std::max({0, x + radius - px, px - (x + w - 1 - radius)});
                const int dy = std::max({0, y + radius - py, py - (y + h - 1 - radius)});
                return dx * dx + dy * dy <= radius * radius + radius * 0.8;
            }};
}

Shape ellipse(int x, int y, int w, int h) {
    return {{x, y, w, h}, [=](int px, int py) {
                // Doubling the distance from the middle keeps it whole for even and odd sizes
                // alike. With w = 4, the first column gives -3 / 3.75 = -0.8, so a 4 by 4 ellipse
                // loses just its corners.
                const double u = (2 * (px - x) + 1 - w) / (w - 0.25);
                const double v = (2 * (py - y) + 1 - h) / (h - 0.25);
                return u * u + v * v <= 1;
            }};
}

Shape disc(Pt centre, double radius) {
    return {boxAround({centre}, radius),
            [=](int x, int y) { return std::hypot(x - centre.x, y - centre.y) <= radius + 0.35; }};
}

Shape ring(Pt centre, double radius, int width) {
    return width == 1 ? disc(centre, radius).border() : disc(centre, radius) - disc(centre, radius - width);
}

Shape arc(Pt centre, double radius, double fromDegrees, double toDegrees, int width) {
    const auto wrap = [](double degrees) { return degrees - 360 * std::floor(degrees / 360); };
    // Only a backward range is wrapped, so 0 to 360 remains a full circle. From 350 to 10 becomes
    // a sweep of 20, and a pixel at 5 degrees lies 15 into it.
    const double sweep = toDegrees >= fromDegrees ? toDegrees - fromDegrees : wrap(toDegrees - fromDegrees);
    return ring(centre, radius, width).where([&](int x, int y) {
        return wrap(std::atan2(x - centre.x, centre.y - y) * 180 / std::numbers::pi - fromDegrees) <= sweep;
    });
}

Shape star(Pt centre, int rays, double outerRadius, double innerRadius) {
    Points corners;
    for (int i = 0; i < 2 * rays; ++i) {
        // Outer and inner corners alternate, starting straight up. Five rays put a corner every 36
        // degrees.
        corners.push_back(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / rays));
    }
    return polygon(corners);
}

Shape polygon(const Points& corners) {
    if (corners.empty()) return {};
    Points edge = corners;
    edge.push_back(corners.front());
    // `interior` misses the lowest row of corners because of its one-sided test, so the outline is
    // drawn as well. The first corner was repeated to close it.
    return interior(corners) | polyline(edge);
}

Shape blob(const Points& through) {
    const Points edge = spline(through, true);
    return interior(edge) | drawPath(edge, 1, true);
}

Shape line(Pt from, Pt to, int width) {
    return polyline({from, to}, width);
}

Shape polyline(const Points& through, int width) {
    return drawPath(through, width, false);
}

Shape curve(const Points& through, int width) {
    return drawPath(spline(through, false), width, true);
}

Shape stroke(const Points& through, double startWidth, double middleWidth, double endWidth) {
    const Points spine = spline(through, false);
    const std::vector<Pixel> path = trace(spine, true);
    Plot plot(boxAround(spine, std::max({startWidth, middleWidth, endWidth})));
    for (std::size_t i = 0; i < path.size(); ++i) {
        // `t` runs from 0 to 2 along the path: of 11 pixels, the sixth has t = 1 and the full
        // middle width. The `max` covers a path of a single pixel.
        const double t = 2.0 * static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(1, path.size() - 1));
        const double width = t < 1 ? std::lerp(startWidth, middleWidth, t) : std::lerp(middleWidth, endWidth, t - 1);
        // Off centre, the pen grows one side at a time and so has even widths too.
        plot.dab({path[i].x + 0.2, path[i].y + 0.3}, width);
    }
    return plot.shape();
}

Shape stencil(std::string_view grid) {
    const std::vector<std::string_view> rows = gridRows(grid);
    return {{0, 0, gridWidth(rows), static_cast<int>(rows.size())}, [&](int x, int y) {
                const std::string_view row = rows[static_cast<std::size_t>(y)];
                const auto column = static_cast<std::size_t>(x);
                // The length is tested before the row is read, so rows shorter than the widest
                // count as empty at their end.
                return column < row.size() && row[column] != '.' && row[column] != ' ';
            }};
}

Pt polar(Pt centre, double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    // Degrees run clockwise from straight up, as in `arc`, and y grows downwards, hence the minus.
    // From (10, 10), radius 5 at 90 degrees gives (15, 10).
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

}  // namespace kestrova::art
