/*
 * Computes layouts for given screens and compares rectangles and points with fixed numbers, then
 * moves papers through dock points. The platform kind picks the arrangement and the screen size
 * shapes the canvas, from which the other places follow. Desk and rack are given in the booth's
 * coordinates, so their lower edge is the booth's height and not the canvas's.
 */
#include "app/plat/Layout.h"

#include <gtest/gtest.h>

#include "support/app/PrintGeometry.h"

namespace kestrova {
namespace {

using enum PlatformKind;

Layout layoutOf(PlatformKind kind, int width, int height) {
    return Layout(Platform(kind, width, height));
}

TEST(Layout, CanvasFollowsTheScreenWithinItsBounds) {
    // Desktop keeps 570 by 320 even on an upright screen. A phone of 1080 by 2400 would be 202
    // wide at a height of 450; the width stops at 208 and the height grows to 208 * 2400 / 1080 =
    // 462. A square phone stops at the upper width of 380, and a size of 0 by 0 gives the same
    // canvas.
    const struct {
        PlatformKind kind;
        int screenW, screenH, width, height;
        const char* aspect;
    } cases[] = {
        {DESKTOP, 800, 1200, 570, 320, "LANDSCAPE"},         {TABLET, 1536, 2048, 384, 512, "PORTRAIT(3,4)"},
        {TABLET, 1200, 1920, 384, 614, "PORTRAIT(192,307)"}, {TABLET, 2048, 1536, 400, 512, "PORTRAIT(25,32)"},
        {PHONE, 1080, 1920, 252, 450, "PORTRAIT(14,25)"},    {PHONE, 1080, 2340, 208, 450, "PORTRAIT(104,225)"},
        {PHONE, 1080, 2400, 208, 462, "PORTRAIT(104,231)"},  {PHONE, 720, 1800, 208, 520, "PORTRAIT(2,5)"},
        {PHONE, 1080, 1080, 380, 450, "PORTRAIT(38,45)"},    {PHONE, 0, 0, 380, 450, "PORTRAIT(38,45)"},
    };
    for (const auto& c : cases) {
        const Layout layout = layoutOf(c.kind, c.screenW, c.screenH);
        // The aspect is the canvas size in lowest terms, such as 252 by 450 as 14 to 25.
        EXPECT_EQ(std::tuple(layout.kPixelWidth, layout.kPixelHeight, layout.aspect.toString()),
                  std::tuple(c.width, c.height, c.aspect));
        EXPECT_EQ(layout.subpixelCount, c.kind == PHONE ? 3 : 1);
    }
}

TEST(Layout, DesktopPutsTheDeskBesideTheWindow) {
    const Layout l = layoutOf(DESKTOP, 1920, 1080);
    EXPECT_EQ(l.booth, Rect(0, 103, 570, 217));
    EXPECT_EQ(l.desk, Rect(178, 0, 392, 217));
    // The left edge is the desk's; the other three lie 5000 beyond it, as in 178 + 5392 = 570 +
    // 5000.
    EXPECT_EQ(l.boothInner, Rect(178, -5000, 5392, 10217));
    EXPECT_EQ(l.boothInnerClip, Rect(180, 0, 5390, 217));
    EXPECT_EQ(l.give, Rect(39, 0, 100, 107));
    EXPECT_EQ(l.dockPoints.at("rules").home, Rect(113, 174, 26, 34));
    EXPECT_EQ(l.dockPoints.at("transcript").clamp, Rect(0, 0, 570, 178));
    EXPECT_EQ(l.detainButton, Point(105, 0));
    EXPECT_EQ(l.filer, Point(198, 217));
    EXPECT_FALSE(l.touch || l.rack || l.borderCamRectL);
}

TEST(Layout, TabletCentresItsFixturesAndDeepensItsCounter) {
    const Layout small = layoutOf(TABLET, 1536, 2048);
    EXPECT_EQ(small.booth, Rect(0, 95, 384, 417));
    EXPECT_EQ(small.desk, Rect(0, 174, 384, 243));
    EXPECT_EQ(small.dockPoints.at("transcript").clip, Rect(0, 95, 384, 79));
    EXPECT_EQ(small.stampBar, Point(384, 198));
    EXPECT_EQ(small.inspectableFace, Rect(150, 23, 80, 80));
    EXPECT_EQ(std::tuple(small.titleLogoTop, small.titleMenuCenterY, small.standardFooterButtonY),
              std::tuple(20, 396, 464));
    EXPECT_EQ(small.tranqRifleButtonY, 279);

    const Layout wide = layoutOf(TABLET, 2048, 1536);
    // Centred on a canvas 400 wide: 111 + 178 + 111.
    EXPECT_EQ(wide.wall, Rect(111, 0, 178, 107));
    EXPECT_EQ(wide.dockPoints.at("bulletin").home, Rect(363, 120, 21, 38));
    EXPECT_EQ(wide.shutterSwitch, Point(261, 4));

    const Layout tall = layoutOf(TABLET, 1000, 3000);
    // The taller canvas deepens the desk from 243 to 423.
    EXPECT_EQ(tall.desk, Rect(0, 194, 384, 423));
    EXPECT_EQ(tall.outerFloorMidY, 161);
    EXPECT_EQ(std::tuple(tall.titleLogoTop, tall.titleMenuCenterY, tall.standardFooterButtonY),
              std::tuple(90, 522, 652));
}

TEST(Layout, PhoneStacksCarouselAndRack) {
    const Layout l = layoutOf(PHONE, 1080, 1920);
    EXPECT_EQ(l.booth, Rect(0, 76, 252, 374));
    EXPECT_EQ(l.rack, Rect(0, 312, 252, 62));
    EXPECT_EQ(l.carousel, Rect(0, 105, 252, 187));
    EXPECT_EQ(l.stampDesk, Rect(0, 69, 252, 305));
    EXPECT_EQ(l.filer, Point(31, 312));
    // Lies 10 inside the rack above and below, and is centred: 32 + 188 + 32 = 252.
    EXPECT_EQ(l.inspectableCounter, Rect(32, 322, 188, 42));
    EXPECT_EQ(l.detainButton, Point(-35, 141));
    EXPECT_EQ(std::tuple(l.titleLogoTop, l.titleMenuCenterY, l.standardFooterButtonY), std::tuple(50, 316, 379));

    const Layout tall = layoutOf(PHONE, 1000, 3000);
    EXPECT_EQ(tall.portraitHeightStretchT, 1);
    EXPECT_EQ(std::tuple(tall.titleLogoTop, tall.titleMenuCenterY, tall.standardFooterButtonY),
              std::tuple(100, 400, 506));
}

TEST(Layout, PicturesShrinkOnlyWhenTheyDoNotFit) {
    const Layout l = layoutOf(DESKTOP, 1920, 1080);
    EXPECT_EQ(l.getFitScale(240, 160, 160), 1);
    // 150 / 160 would allow 0.94, but the scale drops to 2/3, so it moves in steps. In the next
    // case 600 is wider than the canvas of 570.
    EXPECT_EQ(l.getFitScale(240, 160, 150), 2.0 / 3);
    EXPECT_EQ(l.getFitScale(600, 100, 400), 2.0 / 3);
}

TEST(DockPoint, APaperFindsItsWayHomeFromAnywhereAndLandsOnce) {
    // The loop binds to a data member of the temporary layout, which keeps the whole layout alive
    // while it runs.
    for (const auto& [id, dock] : layoutOf(TABLET, 1536, 2048).dockPoints) {
        for (const Point start : {Point(200, 20), Point(200, 300), dock.toasterPos()}) {
            DockPointReturnHomeResult at{start.x, start.y};
            int landings = 0;
            // 200 frames of 1/60 second give the paper 3.3 seconds. dropVel is handed from step to
            // step, so its speed carries over.
            for (int frame = 0; frame < 200; ++frame) {
                const auto next = dock.returnHome(at.x, at.y, 1 / 60.0, at.dropVel, 50);
                // How far the paper is past its home, with the sign flipped for a dock entered
                // from below. It may move sideways only while this is negative, on the mouth's
                // side.
                const double depth = (at.y - dock.home.y) * (dock.entry == DockPointEntry::TOP ? 1 : -1);
                EXPECT_TRUE(next.x == at.x || depth < 0) << id << " slid through the console";
                at = next;
                // The count stays at 1 while the paper rests at home: landed marks the moment and
                // not the state.
                landings += at.landed;
            }
            EXPECT_EQ(Point(at.x, at.y), Point(dock.home.x, dock.home.y)) << id;
            EXPECT_EQ(landings, 1) << id;
        }
    }
}

TEST(DockPoint, ADraggedPaperSnapsToTheMouthAndStaysInside) {
    // clampDrag works on the paper's centre. At a size of 20 by 40 the lowest y is 180 - 20 = 160
    // and the smallest x is 10. An x of 104 lies over the mouth, which spans 100 to 120, so it
    // snaps to the middle, 110.
    const DockPoint top{DockPointEntry::TOP, Rect(100, 170, 20, 40), Rect(0, 0, 500, 180)};
    EXPECT_EQ(top.clampDrag({300, 50}), Point(300, 50));
    EXPECT_EQ(top.clampDrag({300, 400}), Point(300, 160));
    EXPECT_EQ(top.clampDrag({104, 175}), Point(110, 160));
    EXPECT_EQ(top.clampDrag({-50, -50}), Point(10, 20));

    // Entered from below, the dock limits the upper side instead: 95 + 20 = 115.
    const DockPoint bottom{DockPointEntry::BOTTOM, Rect(100, 65, 20, 40), Rect(0, 95, 500, 300)};
    EXPECT_EQ(bottom.clampDrag({300, 0}), Point(300, 115));
    EXPECT_EQ(bottom.clampDrag({118, 90}), Point(110, 115));
}

}  // namespace
}  // namespace kestrova
