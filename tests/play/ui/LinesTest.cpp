/*
 * Checks where the dots of DiagramLine and DottedLine fall, either from the list of dots or by
 * rendering to a small image and comparing it as letters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/ui/DiagramLine.h"
#include "play/ui/DottedLine.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Sketch rendered(Visual& visual, int width, int height, Point at = {}) {
    Image image(width, height);
    visual.renderToImage(image, at);
    return sketchOf(image);
}

std::string dotsThrough(std::initializer_list<Point> points, double radius) {
    DiagramLine line(Color::RED.toUInt(), radius);
    for (Point point : points) line.addPoint(point);
    std::string text;
    for (Point dot : line.buildDots()) text += dot.toString();
    return text;
}

TEST(DiagramLine, RoundsACornerButCutsOneGivenTwice) {
    // Dots come every 2 along the line, so the end at 9 gets none.
    EXPECT_EQ(dotsThrough({{0, 0}, {9, 0}}, 10), "(0,0)(2,0)(4,0)(6,0)(8,0)");
    // The bend starts one radius before the corner, at (10,0), and ends one radius after it, at
    // (20,10).
    EXPECT_THAT(dotsThrough({{0, 0}, {20, 0}, {20, 20}}, 10),
                HasSubstr("(10,0)(12,0)(14,1)(16,2)(18,4)(19,6)(20,8)(20,10)"));
    EXPECT_THAT(dotsThrough({{0, 0}, {20, 0}, {20, 20}}, 4), HasSubstr("(18,0)(19,2)(20,4)"));
    // With the corner doubled, the line leaves (10,0) straight for (20,20), 2 down for each 1
    // across.
    EXPECT_THAT(dotsThrough({{0, 0}, {20, 0}, {20, 0}, {20, 20}}, 10), HasSubstr("(10,0)(11,2)(12,4)"));
}

TEST(DiagramLine, IsDrawnOutFromItsFirstPoint) {
    DiagramLine line(Color::RED.toUInt());
    line.addPoint({10, 0});
    line.addPoint({0, 0});
    line.visibleT = 0.5;
    // Half of the length is 5, which from x = 10 leaves room for the dots at 10, 8 and 6.
    EXPECT_THAT(rendered(line, 11, 1), ElementsAre("......r.r.r"));
    line.visibleT = 1;
    line.setColor(Color::BLUE);
    EXPECT_THAT(rendered(line, 11, 1), ElementsAre("b.b.b.b.b.b"));
    line.clearPoints();
    EXPECT_THAT(rendered(line, 11, 1), ElementsAre("..........."));
}

TEST(DottedLine, KeepsItsDotsOnEvenCoordinatesAcrossTiles) {
    DottedLine line(Color::RED.toUInt());
    line.set({32, 0}, {-3, 0});
    // Shifted by 4, the dots at 2 to 34 are the line's -2 to 30: the odd end moves inwards to an
    // even place, and the larger end, 32, gets no dot.
    EXPECT_THAT(rendered(line, 38, 1, {4, 0}), ElementsAre("..r.r.r.r.r.r.r.r.r.r.r.r.r.r.r.r.r..."));
    line.set({0, 1}, {0, 4});
    EXPECT_THAT(rendered(line, 1, 5), ElementsAre(".", ".", "r", ".", "."));
}

}  // namespace
}  // namespace kestrova
