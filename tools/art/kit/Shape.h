#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kestrova::art {

/// A place in pixels. It takes whole and fractional numbers alike, so that braces never narrow.
struct Pt {
    double x = 0, y = 0;

    constexpr Pt() = default;
    template <class X, class Y>
    constexpr Pt(X atX, Y atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    constexpr Pt operator+(Pt other) const { return {x + other.x, y + other.y}; }
    constexpr Pt operator-(Pt other) const { return {x - other.x, y - other.y}; }
    constexpr Pt operator*(double factor) const { return {x * factor, y * factor}; }
};
using Points = std::vector<Pt>;

/// A rectangle of whole pixels; `right()` and `bottom()` lie just outside it.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr int centreX() const { return x + w / 2; }
    constexpr int centreY() const { return y + h / 2; }
    constexpr bool has(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    constexpr Box inset(int by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    constexpr Box moved(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    bool operator==(const Box&) const = default;
};

/// A set of pixels anywhere on the plane. Build one with the functions below, combine with `|`, `&` and `-`, and give
/// it to a Canvas to be filled, outlined or shaded. Every operation returns a new shape.
class Shape {
public:
    using Test = std::function<bool(int x, int y)>;

    Shape() = default;
    /// The pixels of `area` that pass the test.
    Shape(Box area, const Test& test);

    bool has(int x, int y) const {
        return bounds_.has(x, y) && cells_[static_cast<std::size_t>((y - bounds_.y) * bounds_.w + x - bounds_.x)];
    }
    /// The smallest box around the pixels.
    Box bounds() const { return bounds_; }
    bool empty() const { return cells_.empty(); }
    int area() const;
    void forEach(const std::function<void(int x, int y)>& visit) const;

    Shape operator|(const Shape& other) const;
    Shape operator&(const Shape& other) const;
    Shape operator-(const Shape& other) const;
    Shape& operator|=(const Shape& other) { return *this = *this | other; }
    Shape& operator&=(const Shape& other) { return *this = *this & other; }
    Shape& operator-=(const Shape& other) { return *this = *this - other; }
    Shape where(const Test& test) const;

    Shape moved(int dx, int dy) const;
    /// Reflected in the column `axisX`; 9.5 is the line between columns 9 and 10.
    Shape mirrored(double axisX) const;
    /// Together with its reflection.
    Shape symmetric(double axisX) const;
    /// Each pixel becomes a block; the top-left corner of the bounds stays put.
    Shape scaled(int factorX, int factorY) const;
    /// Turned clockwise.
    Shape rotated(double degrees, Pt pivot) const;
    /// Copies at equal steps, the first where the shape is: rivets, rails, ruled lines.
    Shape repeated(int count, int dx, int dy) const;

    Shape grown(int by = 1) const;
    Shape shrunk(int by = 1) const;
    /// The pixels just outside.
    Shape outline(int width = 1) const;
    /// The outermost pixels inside.
    Shape border(int width = 1) const;
    /// The inside edge that faces (dx, dy): `rim(0, 2)` is the lowest two pixels of every column.
    Shape rim(int dx, int dy) const;

    /// An ordered dither of the shape; 0.5 is a chequerboard.
    Shape dithered(double density) const;
    /// A dither whose density runs from one side of the bounds to the other.
    Shape fadedDown(double topDensity, double bottomDensity) const;
    Shape fadedRight(double leftDensity, double rightDensity) const;
    /// Parallel lines, `period` apart along (stepX, stepY): (0, 1) gives rows, (1, 0) columns, (1, 1) hatching.
    Shape striped(int stepX, int stepY, int period, int width = 1) const;
    /// Single pixels at random.
    Shape speckled(double density, int seed) const;
    /// Patches about `cellWidth` by `cellHeight` in size that cover roughly `density` of the shape: stains, streaks.
    Shape blotched(double density, double cellWidth, double cellHeight, int seed) const;
    /// With bites up to `depth` pixels deep taken out of the edge: torn paper, rubble, worn ink.
    Shape frayed(int depth, int seed) const;

private:
    Box bounds_;
    std::vector<std::uint8_t> cells_;
};

Shape rect(int x, int y, int w, int h);
Shape rect(Box box);
Shape roundRect(int x, int y, int w, int h, int radius);
/// The ellipse that fills the box.
Shape ellipse(int x, int y, int w, int h);
Shape disc(Pt centre, double radius);
Shape ring(Pt centre, double radius, int width = 1);
/// Part of a ring, clockwise; 0 degrees is twelve o'clock.
Shape arc(Pt centre, double radius, double fromDegrees, double toDegrees, int width = 1);
Shape star(Pt centre, int rays, double outerRadius, double innerRadius);
/// Filled; the corners and the edges between them are included.
Shape polygon(const Points& corners);
/// Filled, with a smooth closed edge through the points. A point given twice makes a corner.
Shape blob(const Points& through);
Shape line(Pt from, Pt to, int width = 1);
Shape polyline(const Points& through, int width = 1);
/// A smooth open line through the points.
Shape curve(const Points& through, int width = 1);
/// A curve whose width runs from one value over a second to a third: a brow, a lock of hair, a branch.
Shape stroke(const Points& through, double startWidth, double middleWidth, double endWidth);
/// The cells of a text grid (see `Canvas::fromGrid`) other than '.', with the grid's corner at (0, 0).
Shape stencil(std::string_view grid);

/// The place `radius` from `centre`, clockwise from twelve o'clock.
Pt polar(Pt centre, double radius, double degrees);

}  // namespace kestrova::art
