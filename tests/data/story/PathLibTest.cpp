/*
 * Builds one small path table in memory and checks distances along a path, the naming and chaining
 * of nameless paths, random offsets and error texts. Tests make paths through path(), which passes
 * the fixture's own generator, so random draws in one call shift those of the next.
 */
#include "data/story/PathLib.h"

#include "app/Rand.h"
#include "data/Res.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

class PathLibTest : public testing::Test {
protected:
    Path path(std::string_view id) { return lib.createPath(rand, id); }

    const PathLib lib{Res({{"assets/data/Paths.xml", R"(<paths>
        <path id='road' next='NEXT'><p xy='0 0'/><p xy='3 4'/><p xy='3 4'/><p xy='3 10'/></path>
        <anim id='walk' suffix='-Walk' fps='8'/>
        <path><p xy='10 10' randomize='4 2'/></path>
        <path id='dance' anim='jig'/><path id='jump' snap='true'/><path next='NEXT'/></paths>)"}})};
    Rand rand{1};
};

TEST_F(PathLibTest, MeasuresAlongItsPoints) {
    Path road = path("road");
    EXPECT_EQ(road.length, 11);
    // The segments measure 5, 0 and 6, so distance 5 lands on the doubled point. Distance 20 is
    // past the end and stays on the last point.
    EXPECT_EQ(road.getOnPath(5), Point(3, 4));
    EXPECT_EQ(road.getOnPath(8), Point(3, 7));
    EXPECT_EQ(road.getOnPath(20), Point(3, 10));
    road.numStops = 4;
    // Stop 2 of 4 lies at 11 * 2 / 4 = 5.5, and stop 6 is held at the full length.
    EXPECT_EQ(road.getDistForStop(2), 5.5);
    EXPECT_EQ(road.getDistForStop(6), 11);
    EXPECT_EQ(road.anim.tileSuffixV, "-Walk");
    EXPECT_EQ(road.anim.fpsV, 8);
}

TEST_F(PathLibTest, ChainsNamelessPathsAndScattersEachTakeAnew) {
    // NEXT becomes the name of the following nameless path; the last one has none after it and
    // keeps the word.
    EXPECT_EQ(path("road").next, "auto-0");
    EXPECT_EQ(path("auto-1").next, "NEXT");
    // The copy repeats the fixture's draws, provided x is drawn before y.
    Rand twin = rand;
    for (int take = 0; take < 2; ++take) {
        const double x = 10 + 4 * (twin.random() - 0.5);
        const double y = 10 + 2 * (twin.random() - 0.5);
        EXPECT_EQ(path("auto-0").firstPoint(), Point(x, y));
    }
}

TEST_F(PathLibTest, NamesWhatCannotBeWalked) {
    EXPECT_THAT([&] { path("NEXT"); }, failsWith("Path not found: NEXT"));
    EXPECT_THAT([&] { path("dance"); }, failsWith("Anim not found for path: jig"));
    EXPECT_THAT([&] { path("jump"); }, failsWith("Path has snap without points: jump"));
    EXPECT_THAT([&] { path("auto-1").getOnPath(0); }, failsWith("Path has no points: auto-1"));
}

}  // namespace
}  // namespace kestrova
