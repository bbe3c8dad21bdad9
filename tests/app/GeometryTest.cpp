/*
 * Pins down the edge rules of the plane geometry types: which borders belong to a rectangle, how
 * text is parsed and which way fractions are rounded. The transform test compares within a
 * tolerance, because sine and cosine round. The last test covers a holder that lends out its value
 * under a lock.
 */
#include "app/Geometry.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "app/Failure.h"
#include "app/Solo.h"
#include "support/app/Expect.h"
#include "support/app/PrintGeometry.h"

namespace kestrova {
namespace {

TEST(Rect, ContainsItsNearEdgesOnlyButIntersectsWhatItTouches) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.containsXY(0, 0));
    EXPECT_TRUE(rect.containsXY(9.99, 9.99));
    EXPECT_FALSE(rect.containsXY(10, 5));
    EXPECT_FALSE(rect.containsXY(5, 10));
    // A rectangle contains itself, although its far corner (10, 10) fails containsXY.
    EXPECT_TRUE(rect.containsRect(rect));
    EXPECT_TRUE(rect.intersects({10, 0, 5, 5}));
    EXPECT_FALSE(rect.intersects({10.1, 0, 5, 5}));
    EXPECT_EQ(rect.distSqrTo({13, -4}), 25);
}

TEST(Rect, CombinesWithOthers) {
    EXPECT_EQ(Rect(0, 0, 10, 10).intersect({4, 6, 20, 2}), Rect(4, 6, 6, 2));
    // Without an overlap the size is cut to 0 instead of going negative.
    EXPECT_EQ(Rect(0, 0, 10, 10).intersect({20, 20, 5, 5}), Rect(20, 20, 0, 0));
    EXPECT_EQ(Rect(0, 0, 2, 2).merge({-3, 5, 1, 1}), Rect(-3, 0, 5, 6));
    // A width of 0 or a negative height makes a rectangle empty, and merge ignores where it lies.
    EXPECT_EQ(Rect(50, 50, 0, 9).merge({1, 2, 3, 4}), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect(1, 2, 3, 4).merge({50, 50, 9, -1}), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect(0, 0, 2, 2).encloseXY(-1, 7), Rect(-1, 0, 3, 7));
}

TEST(Geometry, ParsingFallsBackOnTheWrongNumberOfParts) {
    EXPECT_EQ(Rect::parse("  1   2 3.5  -4 "), Rect(1, 2, 3.5, -4));
    EXPECT_EQ(Rect::parse("1 2 3"), Rect(0, 0, 100, 100));
    EXPECT_EQ(Rect::parse("", Rect(1, 1, 1, 1)), Rect(1, 1, 1, 1));
    EXPECT_EQ(Point::parse("1 2"), Point(1, 2));
    // The two spaces make three parts here, unlike in Rect::parse, so the fallback is used.
    EXPECT_EQ(Point::parse("1  2", Point(7, 7)), Point(7, 7));
    EXPECT_TRUE(std::isnan(Point::parse("3 x").y));
}

TEST(Geometry, RoundsNegativeValuesEachInItsOwnDirection) {
    EXPECT_EQ(Point(-0.5, 1.5).floored(), Point(-1, 1));
    EXPECT_EQ(Point(2.5, -2.5).rounded(), Point(3, -2));
    EXPECT_EQ(Rect(-5, 0, 5, 5).center(), Point(-3, 2));
    EXPECT_EQ(Rect(-1.7, 0, 1, 1).ix(), -1);
    // Each difference is cut to a whole number before the sum: 1 + 2, not 4.8.
    EXPECT_EQ(Point::distManhattan({0, 0}, {-1.9, 2.9}), 3);
}

TEST(Point, MeasuresDegenerateVectorsAndSegments) {
    EXPECT_EQ(Point().normalized(), Point());
    EXPECT_DOUBLE_EQ(Point(3, 4).normalized().y, 0.8);
    EXPECT_EQ(Point::distToSeg({1, 1}, {1, 1}, {4, 5}), 5);
    EXPECT_EQ(Point::distToSeg({0, 0}, {10, 0}, {5, 2}), 2);
    EXPECT_EQ(Point::distToSeg({0, 0}, {10, 0}, {13, 4}), 5);
}

TEST(Affine, ScalesThenRotatesThenTranslatesAndInverts) {
    const Affine affine = Affine::makeTRS(10, -3, std::numbers::pi / 2, 2, 1);
    // (1, 0) scales to (2, 0), turns to (0, 2) and moves to (10, -1).
    EXPECT_LT(affine.transformPoint({1, 0}).distTo({10, -1}), 1e-9);
    EXPECT_TRUE(Affine::mult(affine.inverted(), affine).matches({}, 1e-9));
    EXPECT_THROW(Affine::makeScale(0, 1).inverted(), Failure);
}

TEST(Solo, LendsItsValueToOneUserAtATime) {
    Solo<Point> work(Point(1, 2));
    EXPECT_FAILURE(work.unlock(), "Solo unlock() called while not locked: kestrova::Solo<kestrova::Point>");
    // The lock taken here is kept, so the next lock() fails, without disturbing the value.
    work.lock().x = 5;
    EXPECT_FAILURE(work.lock(), "Solo lock() called while already locked: kestrova::Solo<kestrova::Point>");
    work.unlock();
    EXPECT_EQ(work.lock(), Point(5, 2));
    EXPECT_TRUE(work.locked());
}

}  // namespace
}  // namespace kestrova
