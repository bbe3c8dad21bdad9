/*
 * Parses, measures, rounds and combines points, rectangles and 2 x 3 matrices. Rectangles are
 * merged and intersected by working out the four edges first and turning them back into a position
 * and a size at the end. Matrix operations put the newest step last: rotation goes through the
 * general product with the new matrix on the left, while scaling and translation write out the
 * same product directly. Apart from the generator that random points draw from, there is no shared
 * state, so calls may come in any order.
 */
#include "app/Geometry.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

// Floors each axis on its own, before the callers add or compare them: (0, 0) and (1.9, 2.5) give
// (1, 2), so the sum is 3 and not the 4 that flooring 4.4 would give.
Point flooredGap(Point a, Point b) {
    return Point(std::abs(a.x - b.x), std::abs(a.y - b.y)).floored();
}

// Moves only the edge that the value lies beyond. The length must grow before `start` moves,
// because the growth is measured from the old start: start 10, length 5 and value 7 give length 8
// and start 7, with the far edge still at 15.
void encloseOnAxis(double& start, double& length, double value) {
    if (value < start) {
        length += start - value;
        start = value;
    } else if (value > start + length) {
        length = value - start;
    }
}

}  // namespace

Point Point::parse(std::string_view str, std::optional<Point> defaultVal) {
    const auto parts = StringUtil::split(str, " ");
    if (parts.size() != 2) return defaultVal.value_or(ZERO);
    return {Num::parseFloat(parts[0]), Num::parseFloat(parts[1])};
}

Point Point::random(Rand& rand) {
    const double first = rand.random();
    return {first, rand.random()};
}

double Point::len() const {
    return std::sqrt(lenSqr());
}

Point Point::normalized() const {
    const double length = len();
    // Without the test, 1 / 0 would be infinity and 0 times infinity NaN, in both coordinates.
    return length == 0 ? ZERO : *this * (1 / length);
}

Point Point::floored() const {
    return Point(Num::floorToInt(x), Num::floorToInt(y));
}

Point Point::rounded() const {
    return Point(Num::roundToInt(x), Num::roundToInt(y));
}

Point Point::transformed(const Affine& affine) const {
    return affine.transformPoint(*this);
}

double Point::distManhattan(Point a, Point b) {
    const Point gap = flooredGap(a, b);
    return gap.x + gap.y;
}

double Point::distManhattanMax(Point a, Point b) {
    const Point gap = flooredGap(a, b);
    return std::max(gap.x, gap.y);
}

double Point::distManhattanMin(Point a, Point b) {
    const Point gap = flooredGap(a, b);
    return std::min(gap.x, gap.y);
}

// Projects `p` onto the line and clamps the factor, so that a point past an end is measured to
// that end. With a = (0, 0), b = (10, 0) and p = (13, 4) the factor 130 / 100 becomes 1, and the
// distance to (10, 0) is 5.
double Point::distToSeg(Point a, Point b, Point p) {
    const double lengthSqr = distSqr(a, b);
    // When both ends coincide there is no direction to project on, and the division below would be
    // by zero.
    if (lengthSqr == 0) return dist(p, a);
    return dist(p, lerp(a, b, Num::clamp(dot(b - a, p - a) / lengthSqr, 0, 1)));
}

std::string Point::toString() const {
    return fmt::format("({},{})", x, y);
}

Rect Rect::parse(std::string_view str, std::optional<Rect> defaultVal) {
    const auto parts = StringUtil::splitAndTrim(str, " ");
    if (parts.size() != 4) return defaultVal.value_or(Rect(0, 0, 100, 100));
    return {Num::parseFloat(parts[0]), Num::parseFloat(parts[1]), Num::parseFloat(parts[2]), Num::parseFloat(parts[3])};
}

// Rounds down even below zero: x = -3 and w = 1 have their middle at -2.5, which gives -3.
int Rect::cx() const {
    return Num::floorToInt(x + w * 0.5);
}

int Rect::cy() const {
    return Num::floorToInt(y + h * 0.5);
}

Point Rect::center() const {
    return Point(cx(), cy());
}

int Rect::ix() const {
    return Num::toInt(x);
}

int Rect::iy() const {
    return Num::toInt(y);
}

int Rect::iw() const {
    return Num::toInt(w);
}

int Rect::ih() const {
    return Num::toInt(h);
}

// Clamping `p` to the edges gives the nearest point of the rectangle. This needs w and h not to be
// negative. For (0, 0, 10, 10) and (13, 14) that point is (10, 10) and the result 9 + 16 = 25.
double Rect::distSqrTo(Point p) const {
    return p.distSqrToXY(Num::clamp(p.x, x, r()), Num::clamp(p.y, y, b()));
}

// The old area counts even when its size is 0: a default rectangle that encloses (5, 5) becomes
// (0, 0, 5, 5). A point that sets the right or bottom edge lies on it, so `containsXY` is still
// false for it.
Rect& Rect::encloseXY(double px, double py) {
    encloseOnAxis(x, w, px);
    encloseOnAxis(y, h, py);
    return *this;
}

Rect& Rect::merge(const Rect& other) {
    if (!other.valid()) return *this;
    // Takes over the other rectangle whole; otherwise the position of an empty one would stretch
    // the box, for a default one to (0, 0).
    if (!valid()) return *this = other;
    return *this =
               bounds(std::min(x, other.x), std::min(y, other.y), std::max(r(), other.r()), std::max(b(), other.b()));
}

Rect& Rect::intersect(const Rect& other) {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Never lets the right edge fall left of `left`, so the width cannot be negative: 0 to 10
    // against 20 to 30 gives width 0 at x = 20.
    const double right = std::max(left, std::min(r(), other.r()));
    const double bottom = std::max(top, std::min(b(), other.b()));
    return *this = bounds(left, top, right, bottom);
}

std::string Rect::toString() const {
    return fmt::format("({},{} {}x{})", x, y, w, h);
}

Affine Affine::makeRotation(double radians) {
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, -sin, 0, sin, cos, 0};
}

Affine Affine::makeTRS(double tx, double ty, double radians, double sx, double sy) {
    return Affine().trs(tx, ty, radians, sx, sy);
}

// The translation of `b` passes through the scaling and rotation of `a` before that of `a` is
// added. Doubling after a move by 3 moves by 6; doubling before it moves by 3.
Affine Affine::mult(const Affine& a, const Affine& b) {
    return {.m00 = a.m00 * b.m00 + a.m01 * b.m10,
            .m01 = a.m00 * b.m01 + a.m01 * b.m11,
            .m02 = a.m02 + a.m00 * b.m02 + a.m01 * b.m12,
            .m10 = a.m10 * b.m00 + a.m11 * b.m10,
            .m11 = a.m10 * b.m01 + a.m11 * b.m11,
            .m12 = a.m12 + a.m10 * b.m02 + a.m11 * b.m12};
}

// The comparison is strict, so an `eps` of 0 matches nothing, not even the matrix itself.
bool Affine::matches(const Affine& other, double eps) const {
    auto near = [eps](double a, double b) { return std::abs(a - b) < eps; };
    return near(m00, other.m00) && near(m01, other.m01) && near(m02, other.m02) && near(m10, other.m10) &&
           near(m11, other.m11) && near(m12, other.m12);
}

Affine::Extent Affine::extentOf(double width, double height) const {
    const Point origin = transformPoint(Point::ZERO);
    // Starts from a transformed corner and not from zeros, which would pull (0, 0) into the box of
    // a translated matrix. All four corners count, since a rotation or a negative scale can make
    // any of them the outermost.
    Extent extent{origin, origin};
    for (Point corner : {Point(width, 0), Point(0, height), Point(width, height)}) {
        const Point p = transformPoint(corner);
        extent.min = {std::min(extent.min.x, p.x), std::min(extent.min.y, p.y)};
        extent.max = {std::max(extent.max.x, p.x), std::max(extent.max.y, p.y)};
    }
    return extent;
}

Affine& Affine::translate(double tx, double ty) {
    m02 += tx;
    m12 += ty;
    return *this;
}

Affine& Affine::rotate(double radians) {
    return preMult(makeRotation(radians));
}

// Scales the translation too, because the scaling comes after it.
Affine& Affine::scale(double sx, double sy) {
    return *this = {m00 * sx, m01 * sx, m02 * sx, m10 * sy, m11 * sy, m12 * sy};
}

Affine& Affine::trs(double tx, double ty, double radians, double sx, double sy) {
    return scale(sx, sy).rotate(radians).translate(tx, ty);
}

Affine Affine::inverted() const {
    const double determinant = m00 * m11 - m01 * m10;
    // Only an exact 0 is refused, as from a scale of 0 on one axis; a tiny determinant passes and
    // gives huge elements.
    if (determinant == 0) throw Failure("Can't invert matrix (zero determinant): " + toString());
    const double e = 1 / determinant;
    return {m11 * e, -m01 * e, e * (m01 * m12 - m11 * m02), -m10 * e, m00 * e, -e * (m00 * m12 - m10 * m02)};
}

std::string Affine::toString() const {
    return fmt::format("[{},{},{}  {},{},{} ]", m00, m01, m02, m10, m11, m12);
}

}  // namespace kestrova
