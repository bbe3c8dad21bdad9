#pragma once

#include <optional>
#include <string>
#include <string_view>

// Positions, sizes and transforms in game pixels, with y growing downward. All three types are plain values. An
// operation named by a verb changes its object and returns it, so that calls chain; one named by a participle returns a
// changed copy.

namespace kestrova {

class Rand;
struct Affine;

/// A point or a vector.
struct Point {
    double x = 0;
    double y = 0;

    static const Point ZERO;

    constexpr Point() = default;
    constexpr Point(double x, double y) : x(x), y(y) {}

    /// Reads "x y", split at every single space. Any other number of parts gives `defaultVal`, or else (0, 0); a part
    /// that is no number gives NaN.
    static Point parse(std::string_view str, std::optional<Point> defaultVal = std::nullopt);
    /// A point of the unit square; x is drawn first.
    static Point random(Rand& rand);

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator+(Point p) const { return {x + p.x, y + p.y}; }
    constexpr Point operator-(Point p) const { return {x - p.x, y - p.y}; }
    constexpr Point operator*(Point p) const { return {x * p.x, y * p.y}; }
    constexpr Point operator*(double f) const { return {x * f, y * f}; }
    constexpr Point& operator+=(Point p) { return *this = *this + p; }
    constexpr Point& operator-=(Point p) { return *this = *this - p; }
    constexpr Point& operator*=(Point p) { return *this = *this * p; }
    constexpr Point& operator*=(double f) { return *this = *this * f; }

    constexpr Point& setXY(double newX, double newY) { return *this = {newX, newY}; }
    constexpr Point& addXY(double dx, double dy) { return *this += {dx, dy}; }
    constexpr Point& subXY(double dx, double dy) { return *this -= {dx, dy}; }
    constexpr Point& lerpTo(Point b, double t) { return *this = lerp(*this, b, t); }
    constexpr Point& lerpToXY(double bx, double by, double t) { return lerpTo({bx, by}, t); }

    double len() const;
    constexpr double lenSqr() const { return x * x + y * y; }

    /// A point of length 0 stays (0, 0).
    Point normalized() const;
    Point floored() const;
    /// Halves go toward positive infinity: -2.5 gives -2.
    Point rounded() const;
    Point transformed(const Affine& affine) const;
    Point& normalize() { return *this = normalized(); }
    Point& floor() { return *this = floored(); }
    Point& round() { return *this = rounded(); }
    Point& transform(const Affine& affine) { return *this = transformed(affine); }

    constexpr double distSqrTo(Point p) const { return (*this - p).lenSqr(); }
    constexpr double distSqrToXY(double px, double py) const { return distSqrTo({px, py}); }
    double distTo(Point p) const { return (*this - p).len(); }
    double distToXY(double px, double py) const { return distTo({px, py}); }

    static constexpr Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
    /// Like `lerp`, with a factor for each axis.
    static constexpr Point lerp2(Point a, Point b, Point t) { return a + (b - a) * t; }
    static constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    static constexpr double distSqr(Point a, Point b) { return a.distSqrTo(b); }
    static double dist(Point a, Point b) { return a.distTo(b); }
    /// The sum, the larger and the smaller of the two distances along the axes, each floored first.
    static double distManhattan(Point a, Point b);
    static double distManhattanMax(Point a, Point b);
    static double distManhattanMin(Point a, Point b);
    /// The distance from `p` to the segment between `a` and `b`.
    static double distToSeg(Point a, Point b, Point p);

    std::string toString() const;
};

inline constexpr Point Point::ZERO{};

/// An axis-aligned rectangle. It contains its left and top edges but not its right and bottom ones.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : x(x), y(y), w(w), h(h) {}

    /// Reads "x y w h". Any other number of parts gives `defaultVal`, or else (0, 0, 100, 100); a part that is no
    /// number gives NaN.
    static Rect parse(std::string_view str, std::optional<Rect> defaultVal = std::nullopt);
    static constexpr Rect bounds(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool valid() const { return w > 0 && h > 0; }

    /// The right and bottom edges. Setting one resizes the rectangle.
    constexpr double r() const { return x + w; }
    constexpr double b() const { return y + h; }
    constexpr void setR(double right) { w = right - x; }
    constexpr void setB(double bottom) { h = bottom - y; }

    constexpr Point xy() const { return {x, y}; }
    constexpr Point tr() const { return {r(), y}; }
    constexpr Point br() const { return {r(), b()}; }
    constexpr Point bl() const { return {x, b()}; }
    constexpr Point size() const { return {w, h}; }

    /// The centre, floored to a whole pixel.
    int cx() const;
    int cy() const;
    Point center() const;

    /// The fields, truncated toward zero.
    int ix() const;
    int iy() const;
    int iw() const;
    int ih() const;

    constexpr bool containsXY(double px, double py) const { return x <= px && px < r() && y <= py && py < b(); }
    constexpr bool contains(Point p) const { return containsXY(p.x, p.y); }
    constexpr bool containsWithExpansionXY(double px, double py, double expand) const {
        return x - expand <= px && px < r() + expand && y - expand <= py && py < b() + expand;
    }
    /// Edges may coincide.
    constexpr bool containsRect(const Rect& o) const { return o.x >= x && o.r() <= r() && o.y >= y && o.b() <= b(); }
    /// Rectangles that only touch do intersect.
    constexpr bool intersects(const Rect& o) const { return o.x <= r() && x <= o.r() && o.y <= b() && y <= o.b(); }
    /// 0 for a point inside.
    double distSqrTo(Point p) const;

    constexpr Rect& setXYWH(double newX, double newY, double newW, double newH) {
        return *this = {newX, newY, newW, newH};
    }
    constexpr Rect& offsetXY(double dx, double dy) { return setXYWH(x + dx, y + dy, w, h); }
    constexpr Rect& offset(Point by) { return offsetXY(by.x, by.y); }
    /// Grows by the amount on each side.
    constexpr Rect& expandXY(double dx, double dy) { return setXYWH(x - dx, y - dy, w + 2 * dx, h + 2 * dy); }
    constexpr Rect& expand(Point amount) { return expandXY(amount.x, amount.y); }
    /// Scales the position as well as the size.
    constexpr Rect& scale1(double s) { return setXYWH(x * s, y * s, w * s, h * s); }
    /// Grows just enough to reach the point.
    Rect& encloseXY(double px, double py);
    Rect& enclose(Point p) { return encloseXY(p.x, p.y); }
    /// Becomes the bounding box of both. A rectangle that is not valid counts for nothing.
    Rect& merge(const Rect& other);
    /// Becomes the overlap, whose width or height is 0 when there is none.
    Rect& intersect(const Rect& other);

    /// Lets `change(Point&)` move the top-left corner.
    template <class Change>
    Rect& apply(Change&& change) {
        Point corner = xy();
        change(corner);
        return setXYWH(corner.x, corner.y, w, h);
    }

    constexpr Rect translated(Point by) const { return Rect(*this).offset(by); }
    constexpr Rect expanded(double dx, double dy) const { return Rect(*this).expandXY(dx, dy); }

    std::string toString() const;
};

/// A 2 x 3 matrix, the identity by default. A positive angle turns clockwise on the screen. Each changing operation
/// applies after what the matrix did before.
struct Affine {
    double m00 = 1, m01 = 0, m02 = 0;
    double m10 = 0, m11 = 1, m12 = 0;

    static constexpr Affine makeTranslation(double tx, double ty) { return {1, 0, tx, 0, 1, ty}; }
    static constexpr Affine makeScale(double sx, double sy) { return {sx, 0, 0, 0, sy, 0}; }
    static Affine makeRotation(double radians);
    static Affine makeTRS(double tx = 0, double ty = 0, double radians = 0, double sx = 1, double sy = 1);
    /// The matrix that applies `b` first, then `a`.
    static Affine mult(const Affine& a, const Affine& b);

    constexpr bool operator==(const Affine&) const = default;
    /// Whether every element differs by less than `eps`.
    bool matches(const Affine& other, double eps = 0.01) const;

    constexpr Point transformPoint(Point p) const { return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12}; }
    /// The smallest and the largest coordinates of the transformed corners of (0, 0, width, height).
    struct Extent {
        Point min, max;
    };
    Extent extentOf(double width, double height) const;

    Affine& setIdentity() { return *this = {}; }
    Affine& translate(double tx, double ty);
    Affine& rotate(double radians);
    Affine& scale(double sx, double sy);
    Affine& preMult(const Affine& parent) { return *this = mult(parent, *this); }
    /// Scales, then rotates, then translates.
    Affine& trs(double tx = 0, double ty = 0, double radians = 0, double sx = 1, double sy = 1);

    /// Both throw when the determinant is 0.
    Affine inverted() const;
    Affine& invert() { return *this = inverted(); }

    std::string toString() const;
};

}  // namespace kestrova
