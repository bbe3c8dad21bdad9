/*
 * Turns a list of points into dots one pixel in size and shows the first part of them. `buildDots`
 * walks the points in order, with straight runs and rounded corners that each continue from the
 * last dot placed. `buildTiles` makes a tile of each dot when the points or the radius have
 * changed, and otherwise just colours the tiles anew.
 */
#include "play/ui/DiagramLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Num.h"

namespace kestrova {
namespace {

// Needs at least one dot in the list to compare with. Along a row from 0 to 5 it keeps 0, 2 and 4,
// and the end at 5 is dropped for touching 4.
void addDotUnlessTouching(std::vector<Point>& dots, Point p) {
    const Point dot = p.rounded();
    if (Point::distManhattanMax(dot, dots.back()) > 1) dots.push_back(dot);
}

void addDottedTo(std::vector<Point>& dots, Point to) {
    const Point from = dots.back();
    const Point span = to - from;
    // Rounded up, so that no step is longer than a pixel. A run of no length has no steps, and the
    // division is never reached.
    const int steps = Num::ceilToInt(span.len());
    for (int i = 0; i < steps; ++i) addDotUnlessTouching(dots, from + Point(span.x * i / steps, span.y * i / steps));
    addDotUnlessTouching(dots, to);
}

/// Runs up to the corner and turns it in a quarter circle, which ends on the way to `after`.
void addCorner(std::vector<Point>& dots, Point before, Point corner, Point after, double maxRadius) {
    const double lengthIn = before.distTo(corner);
    const double lengthOut = corner.distTo(after);
    // The second of two equal points has no direction to arrive from, so it adds nothing.
    if (lengthIn == 0) return;

    // Held to the length of both sides, so that the arc fits on them. Where the next point equals
    // the corner, the line stops at the start of the arc and goes on straight from there, which
    // cuts the corner.
    const double radius = std::min({maxRadius, lengthIn, lengthOut == 0 ? lengthIn : lengthOut});
    const Point dirIn = (corner - before).normalized();
    const Point arcStart = before + dirIn * (lengthIn - radius);
    addDottedTo(dots, arcStart);
    if (lengthOut == 0) return;

    const Point dirOut = (after - corner).normalized();
    // A radius of 10 gives 20 steps over an arc of about 15.7 pixels, close enough together to
    // leave no gaps. The last step, at a right angle, lands on the way out, one radius past the
    // corner.
    const int steps = Num::toInt(2 * radius);
    for (int i = 1; i <= steps; ++i) {
        const double angle = static_cast<double>(i) / steps * std::numbers::pi / 2;
        addDotUnlessTouching(dots,
                             arcStart + dirIn * radius * std::sin(angle) + dirOut * radius * (1 - std::cos(angle)));
    }
}

}  // namespace

DiagramLine::DiagramLine(Pixel color, double cornerRadius)
    : color_(Color::fromUInt(color)), cornerRadius_(cornerRadius) {}

void DiagramLine::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    needsRebuild_ = true;
}

void DiagramLine::clearPoints() {
    points_.clear();
    needsRebuild_ = true;
}

void DiagramLine::addPoint(Point p) {
    points_.push_back(p.floored());
    needsRebuild_ = true;
}

std::vector<Point> DiagramLine::buildDots() const {
    if (points_.empty()) return {};
    std::vector<Point> dots{points_.front()};
    // The first and last points are ends and not corners, so the loop leaves them out.
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        addCorner(dots, points_[i - 1], points_[i], points_[i + 1], cornerRadius_);
    }
    addDottedTo(dots, points_.back());
    return dots;
}

void DiagramLine::buildTiles() {
    if (points_.size() < 2) {
        tileCount = 0;
        return;
    }
    if (needsRebuild_) {
        const std::vector<Point> dots = buildDots();
        allocateTiles(static_cast<int>(dots.size()));
        for (int i = 0; i < tileCount; ++i) tiles[i].setSolid({dots[i].x, dots[i].y, 1, 1}, color_);
        needsRebuild_ = false;
    }
    // Runs in every call, which is why a new colour or `visibleT` needs no rebuild. With 41 dots
    // and a `visibleT` of 0.5, the first 20 show and the rest get alpha 0.
    const int shown = Num::floorToInt(visibleT * tileCount);
    for (int i = 0; i < tileCount; ++i) tiles[i].color = i < shown ? color_ : color_.withA(0);
}

}  // namespace kestrova
