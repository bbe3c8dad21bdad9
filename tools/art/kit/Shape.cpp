/*
 * Keeps a set of pixels as a tight box and one byte for each pixel of that box, row by row. Many
 * operations name a box that is sure to hold the result and a test for one pixel; the constructor
 * runs the test over the box and trims it. Union writes the cells directly, and moving changes
 * only the box. Outlines, dithers and frayed edges are put together from these.
 */
#include "kit/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Noise.h"

namespace kestrova::art {
namespace {

Box around(Box a, Box b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

double between(double from, double to, int step, int steps) {
    // The last step is `steps - 1`, so it reaches `to`: five rows from 0 to 1 get 0, 0.25, 0.5,
    // 0.75 and 1. A single step gives `from` without dividing by zero.
    return from + (to - from) * step / std::max(1, steps - 1);
}

}  // namespace

Shape::Shape(Box area, const Test& test) {
    if (area.w <= 0 || area.h <= 0) return;
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(area.w * area.h));
    int left = area.w, top = area.h, right = -1, bottom = -1;
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            if (!test(area.x + x, area.y + y)) continue;
            cells[static_cast<std::size_t>(y * area.w + x)] = 1;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return;
    bounds_ = {area.x + left, area.y + top, right - left + 1, bottom - top + 1};
    cells_.reserve(static_cast<std::size_t>(bounds_.w * bounds_.h));
    for (int y = top; y <= bottom; ++y) {
        const auto row = cells.begin() + y * area.w + left;
        cells_.insert(cells_.end(), row, row + bounds_.w);
    }
}

int Shape::area() const {
    return static_cast<int>(std::ranges::count(cells_, 1));
}

void Shape::forEach(const std::function<void(int, int)>& visit) const {
    const std::uint8_t* cell = cells_.data();
    for (int y = bounds_.y; y < bounds_.bottom(); ++y) {
        for (int x = bounds_.x; x < bounds_.right(); ++x) {
            if (*cell++) visit(x, y);
        }
    }
}

Shape Shape::operator|(const Shape& other) const {
    // An empty shape has a zero box, which would otherwise stretch the union to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    Shape both;
    both.bounds_ = around(bounds_, other.bounds_);
    both.cells_.resize(static_cast<std::size_t>(both.bounds_.w * both.bounds_.h));
    for (const Shape* part : {this, &other}) {
        const Box box = part->bounds_.moved(-both.bounds_.x, -both.bounds_.y);
        const std::uint8_t* from = part->cells_.data();
        for (int y = box.y; y < box.bottom(); ++y) {
            std::uint8_t* to = both.cells_.data() + y * both.bounds_.w + box.x;
            for (int x = 0; x < box.w; ++x) *to++ |= *from++;
        }
    }
    return both;
}

Shape Shape::operator&(const Shape& other) const {
    const Shape& smaller = cells_.size() < other.cells_.size() ? *this : other;
    return {smaller.bounds_, [&](int x, int y) { return has(x, y) && other.has(x, y); }};
}

Shape Shape::operator-(const Shape& other) const {
    return {bounds_, [&](int x, int y) { return has(x, y) && !other.has(x, y); }};
}

Shape Shape::where(const Test& test) const {
    return {bounds_, [&](int x, int y) { return has(x, y) && test(x, y); }};
}

Shape Shape::moved(int dx, int dy) const {
    Shape copy = *this;
    if (!empty()) copy.bounds_ = bounds_.moved(dx, dy);
    return copy;
}

Shape Shape::mirrored(double axisX) const {
    // Column x lands on `sum - x`. With an axis of 9.5 the sum is 19, and columns 3 to 6 land on
    // 16 to 13.
    const int sum = nearest(2 * axisX);
    return {{sum - bounds_.right() + 1, bounds_.y, bounds_.w, bounds_.h},
            [&](int x, int y) { return has(sum - x, y); }};
}

Shape Shape::symmetric(double axisX) const {
    return *this | mirrored(axisX);
}

Shape Shape::scaled(int factorX, int factorY) const {
    const Box box = bounds_;
    return {{box.x, box.y, box.w * factorX, box.h * factorY},
            [&](int x, int y) { return has(box.x + (x - box.x) / factorX, box.y + (y - box.y) / factorY); }};
}

Shape Shape::rotated(double degrees, Pt pivot) const {
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    const Pt middle = Pt{bounds_.centreX(), bounds_.centreY()} - pivot;
    const Box landing{nearest(pivot.x + middle.x * cosine - middle.y * sine),
                      nearest(pivot.y + middle.x * sine + middle.y * cosine), 1, 1};
    // Works backwards: each pixel of the target area is turned back to its source, which avoids
    // the holes that rounding forwards would leave. The area reaches half the diagonal plus 3 for
    // rounding from the turned centre, so 8 pixels each way for a 6 by 8 shape.
    return {landing.inset(-nearest(std::hypot(bounds_.w, bounds_.h) / 2) - 3), [&](int x, int y) {
                const Pt p = Pt{x, y} - pivot;
                return has(nearest(pivot.x + p.x * cosine + p.y * sine), nearest(pivot.y - p.x * sine + p.y * cosine));
            }};
}

Shape Shape::repeated(int count, int dx, int dy) const {
    Shape copies;
    for (int i = 0; i < count; ++i) copies |= moved(i * dx, i * dy);
    return copies;
}

// Growing and shrinking take the diagonal neighbours in at every second step, which keeps round things round.
Shape Shape::grown(int by) const {
    Shape shape = *this;
    for (int step = 0; step < by; ++step) {
        const Shape wide = shape | shape.moved(-1, 0) | shape.moved(1, 0);
        // Even steps take in the four direct neighbours, odd steps all eight. A single pixel grown
        // by 2 becomes a 5 by 5 square without its corners.
        const Shape& upright = step % 2 == 1 ? wide : shape;
        shape = wide | upright.moved(0, -1) | upright.moved(0, 1);
    }
    return shape;
}

Shape Shape::shrunk(int by) const {
    // Grows the background into the shape, from holes as well. The frame one pixel beyond the
    // bounds supplies background even around a full rectangle, which otherwise would not shrink.
    return *this - (rect(bounds_.inset(-1)) - *this).grown(by);
}

Shape Shape::outline(int width) const {
    return grown(width) - *this;
}

Shape Shape::border(int width) const {
    return *this - shrunk(width);
}

Shape Shape::rim(int dx, int dy) const {
    // A pixel stays when the place (dx, dy) away from it is outside. For (0, 2), rows 0 to 9 minus
    // rows -2 to 7 leave 8 and 9.
    return *this - moved(-dx, -dy);
}

Shape Shape::dithered(double density) const {
    return where([&](int x, int y) { return ditherAt(x, y, density); });
}

Shape Shape::fadedDown(double topDensity, double bottomDensity) const {
    return where(
        [&](int x, int y) { return ditherAt(x, y, between(topDensity, bottomDensity, y - bounds_.y, bounds_.h)); });
}

Shape Shape::fadedRight(double leftDensity, double rightDensity) const {
    return where(
        [&](int x, int y) { return ditherAt(x, y, between(leftDensity, rightDensity, x - bounds_.x, bounds_.w)); });
}

Shape Shape::striped(int stepX, int stepY, int period, int width) const {
    // The second remainder brings negative positions into range: with period 4, -1 first gives -1,
    // then 3. The period must be above 0.
    return where([&](int x, int y) { return ((x * stepX + y * stepY) % period + period) % period < width; });
}

Shape Shape::speckled(double density, int seed) const {
    return where([&](int x, int y) { return noise(x, y, seed) < density; });
}

Shape Shape::blotched(double density, double cellWidth, double cellHeight, int seed) const {
    // Smooth noise crowds around one half, so the threshold has to as well.
    const double lean = 2 * std::clamp(density, 0.0, 1.0) - 1;
    // Densities of 0, 0.5 and 1 give thresholds of 0, 0.5 and 1, but 0.75 gives only about 0.66,
    // nearer the middle where the noise is thickest.
    const double threshold = 0.5 + 0.31 * lean + 0.19 * std::pow(lean, 5);
    return where([&](int x, int y) {
        const double grain = (noise(x, y, seed + 1) - 0.5) * 0.06;
        return smoothNoise(x, y, cellWidth, cellHeight, seed) + grain < threshold;
    });
}

Shape Shape::frayed(int depth, int seed) const {
    Shape kept = *this;
    for (int layer = 1; layer <= depth; ++layer) {
        // The limit rises with depth, for a depth of 3 from 0.35 over 0.5 to 0.65, so the
        // outermost pixels go most easily. Each border is measured on the original shape, not on
        // what is left of it.
        const double limit = 0.2 + 0.6 * layer / (depth + 1);
        kept -= border(layer).where([&](int x, int y) { return smoothNoise(x, y, 2.5, 2.5, seed) > limit; });
    }
    return kept;
}

}  // namespace kestrova::art
