/*
 * Checks where autoplay puts papers away: which ones hang on the wall for a given day and route,
 * the exact place of each there, and where a paper parks on the counter instead. Each test sets up
 * a booth with named papers, builds an AutoEnv over its bootstrap and a tiny route, and asks it
 * about single items. The expected places are worked out from the stage's own layout and images,
 * so they follow when those change.
 */
#include <gtest/gtest.h>

#include "data/Db.h"
#include "data/formats/TabParser.h"
#include "support/test/BoothStage.h"
#include "test/autoplay/AutoEnv.h"

namespace kestrova {
namespace {

// Makes route 1 of a list that holds just this one, with the given nodes after it. A node's
// options are written as further indented lines, as in the HANG_ON_WALL cases.
AutoRoute routeWith(const std::string& nodes) {
    return AutoRoute(std::make_shared<const TabParser>("@\n\tstory 1 one\n" + nodes), 1, "one");
}

TEST(AutoEnvDesk, TheDayAndTheRouteDecideWhatHangsOnTheWall) {
    BoothStage stage({.papers = {"SonDrawing", "FamilyPhoto", "PlaqueOne", "Bulletin"}});
    // The last two columns say whether the drawing and the photo hang. By default the drawing is
    // up on day 28 and gone from 29, and the photo goes up on 31, with neither on the wall in
    // between. HANG_ON_WALL, bare or with "always", puts up both whatever the day, but with "safe"
    // day 29 stays as it is by default.
    const struct {
        std::string nodes;
        int day;
        bool drawing;
        bool photo;
    } cases[] = {
        {"default", 28, true, false},
        {"default", 29, false, false},
        {"default", 30, false, false},
        {"default", 31, false, true},
        {"default\n\tHANG_ON_WALL safe", 29, false, false},
        {"default\n\tHANG_ON_WALL", 29, true, true},
        {"default\n\tHANG_ON_WALL always", 31, true, true},
    };
    for (const auto& [nodes, day, drawing, photo] : cases) {
        stage.bootstrap.storyState()->setDayId(day);
        // The stage is shared by all cases, so the day is set first and the env is then made anew
        // for the case's route.
        const AutoEnv env(stage.bootstrap, routeWith(nodes));
        EXPECT_EQ(env.getDeskItemParkingSpotIsOnWall(stage.item("SonDrawing")), drawing) << nodes << " " << day;
        EXPECT_EQ(env.getDeskItemParkingSpotIsOnWall(stage.item("FamilyPhoto")), photo) << nodes << " " << day;
        // The plaque hangs and the bulletin does not in every case, so neither the day nor the
        // route option may affect them.
        EXPECT_TRUE(env.getDeskItemParkingSpotIsOnWall(stage.item("PlaqueOne"))) << nodes << " " << day;
        EXPECT_FALSE(env.getDeskItemParkingSpotIsOnWall(stage.item("Bulletin"))) << nodes << " " << day;
    }
}

TEST(AutoEnvDesk, MountedPapersHangSideBySideFromTheWallsCornerOnEveryLayout) {
    for (const PlatformKind kind : kAllPlatformKinds) {
        BoothStage stage({.kind = kind, .papers = {"SonDrawing", "FamilyPhoto", "PlaqueOne", "PlaqueTwo"}});
        const AutoEnv env(stage.bootstrap, routeWith("default\n\tHANG_ON_WALL"));
        const Db& db = stage.bootstrap.db();
        // Takes the size from the paper's definition, so it also works for a paper that was not
        // asked for on this stage, such as the pennant.
        const auto mountSize = [&](const char* id) {
            return db.paperDefLib.find(id)->getMountImage(db.res)->rect().size();
        };
        const Point pennant = mountSize("Kalhammers");
        const Point drawing = mountSize("SonDrawing");
        const Point photo = mountSize("FamilyPhoto");
        const Layout& layout = stage.layout();
        // The wall's y counts from the top of the booth, so the booth's own y is added. The 4 is
        // the margin on both axes.
        const Point corner(layout.wall.x + 4, layout.booth.y + layout.wall.y + 4);
        // The plaques form the third column, past the pennant and the wider of drawing and photo,
        // with a gap of 4 after each. For widths of 30, 40 and 50 the second column would start at
        // 34 and the third at 30 + 50 + 8 = 88.
        const double plaquesX = pennant.x + std::max(drawing.x, photo.x) + 8;

        const struct {
            const char* id;
            Point offset;
        } cases[] = {
            {"SonDrawing", {pennant.x + 4, 0}},
            {"FamilyPhoto", {pennant.x + 4, drawing.y + 4}},
            {"PlaqueOne", {plaquesX, 0}},
            {"PlaqueTwo", {plaquesX, mountSize("PlaqueOne").y + 4}},
        };
        for (const auto& [id, offset] : cases) {
            const AutoEnv::ParkingSpot spot = env.getDeskItemParkingSpot(stage.item(id));
            EXPECT_EQ(spot.placement, DeskItemPlacement::MOUNT) << id;
            EXPECT_EQ(spot.rect, Rect(corner.x + offset.x, corner.y + offset.y, mountSize(id).x, mountSize(id).y))
                << toString(kind) << " " << id;
        }
    }
}

TEST(AutoEnvDesk, APaperParksAtTheEndOfTheCounterOnItsOwnSideOrOnTheFarOne) {
    for (const PlatformKind kind : {PlatformKind::DESKTOP, PlatformKind::TABLET}) {
        BoothStage stage({.kind = kind, .papers = {"FamilyPhoto"}});
        const AutoEnv env(stage.bootstrap, routeWith("default"));
        const DeskItem& item = stage.item("FamilyPhoto");
        // The counter is for a paper that has neither a place on the wall nor a dock point, so
        // both are ruled out before the spot is checked.
        ASSERT_FALSE(env.getDeskItemParkingSpotIsOnWall(item));
        ASSERT_FALSE(item.hasDockPoint());
        const Layout& layout = stage.layout();
        const Point size = item.autoGetSizeForPlacement(DeskItemPlacement::OUTER);
        // The paper's own side is decided by its centre against the centre of the counter.
        const bool leftOfMiddle = item.worldRect().cx() < layout.counter.cx();
        const double leftX = layout.boothOuterClamp.x;
        // A spot is given by its left edge, so the paper's width comes off to make its right edge
        // meet the end: with the end at 300 and a width of 40, x is 260.
        const double rightX = layout.boothOuterClamp.r() - size.x;

        for (const bool switchSides : {false, true}) {
            const AutoEnv::ParkingSpot spot = env.getDeskItemParkingSpot(item, switchSides);
            EXPECT_EQ(spot.placement, DeskItemPlacement::OUTER);
            // The inequality flips the side when switching: a paper on the left gets leftX
            // normally and rightX when switched, and one on the right the reverse. Vertically the
            // paper is centred on the middle line of the outer floor.
            EXPECT_EQ(spot.rect, Rect(leftOfMiddle != switchSides ? leftX : rightX,
                                      layout.booth.y + layout.outerFloorMidY - size.y * 0.5, size.x, size.y))
                << toString(kind) << " switched " << switchSides;
        }
    }
}

}  // namespace
}  // namespace kestrova
