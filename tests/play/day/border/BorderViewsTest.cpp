/*
 * Checks the views around the border: panning by finger, the camera monitors and the scoreboard of
 * an endless run. The pan and camera tests use a BorderStage and compare positions or whole
 * pictures before and after an input. The scoreboard tests make an Endless run with makeRun() and
 * advance it by its own update or within a day screen. Positions are compared in layout pixels, so
 * the size of the test device does not matter to them.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "BorderStage.h"
#include "app/Failure.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/border/BorderCam.h"
#include "play/day/border/EndlessScoreboard.h"
#include "support/test/Fingers.h"

namespace kestrova {
namespace {

TEST(BorderPan, ItFollowsTheFingerAndAFlickBouncesOffTheEdge) {
    BorderStage stage(8, kTabletScreen);
    const BorderPan& pan = stage.border().borderPan();
    // The pan runs from 0 to the width by which the border exceeds the screen.
    const double range = stage.env().layout.border.w - stage.env().layout.kPixelWidth;
    Fingers fingers(stage, Fingers::kHandheldFps);
    fingers.drag({300, 30}, {-40, 0});
    // The pan grows as the finger goes left: a drag of -40 gives about 40.
    EXPECT_NEAR(pan.x(), 40, 1);

    fingers.touch({300, 30});
    fingers.move({-80, 0}, 4);
    fingers.lift();
    std::vector<double> track;
    for (int i = 0; i < 90; ++i) {
        // After the finger is lifted, the pan is recorded once per hold for 90 rounds, so that the
        // whole bounce is in the track.
        fingers.hold();
        track.push_back(pan.x());
    }
    // The search for the lowest value starts where the pan first touches the edge, because the
    // values before it are lower anyway. From there it may drop back by exactly 10 and must end on
    // the edge again.
    const auto atEdge = std::ranges::find(track, range);
    ASSERT_NE(atEdge, track.end());
    EXPECT_EQ(*std::min_element(atEdge, track.end()), range - 10);
    EXPECT_EQ(track.back(), range);
}

TEST(BorderPan, AScreenThatShowsEverythingNeverScrolls) {
    for (const TestScreen& screen : {kDesktopScreen, kWidePhoneScreen}) {
        BorderStage stage(10, screen);
        // Here a false result is the good one: the border must stay at 0 for the full time, even
        // with the boss to follow.
        EXPECT_FALSE(stage.waitUntil([&] { return stage.border().x() != 0; }, 6)) << "following the boss";
        stage.border().panToSide(false);
        EXPECT_FALSE(stage.waitUntil([&] { return stage.border().x() != 0; }, 1));
    }
}

TEST(BorderCam, APressPansThereBehindNoiseThatStaysOnTheMonitor) {
    BorderStage stage(8, kTabletScreen);
    stage.wait(10);
    const auto cams = stage.findAll<BorderCam>();
    ASSERT_EQ(cams.size(), 2u);
    const Rect monitor = cams[1]->worldRect();
    const auto before = stage.picture();

    stage.click(monitor.center());
    // Taken straight after the click, while the noise is on the monitor and before the pan can
    // change the rest of the picture.
    const auto during = stage.picture();
    // A margin of 4 around the monitor is compared as well, so that noise spilling over its edge
    // is caught.
    const Rect surround = monitor.expanded(4, 4);
    int changedInside = 0;
    for (int y = surround.iy(); y < surround.b(); ++y) {
        for (int x = surround.ix(); x < surround.r(); ++x) {
            // The picture may be larger than the layout, so one pixel is read for each layout
            // pixel. At a zoom of 3, the point 10, 5 is read at 30, 15.
            const int zoom = before->width() / stage.env().layout.kPixelWidth;
            if (before->get(x * zoom, y * zoom) == during->get(x * zoom, y * zoom)) continue;
            ASSERT_TRUE(monitor.containsXY(x, y));
            ++changedInside;
        }
    }
    // Without this, a monitor that shows no noise at all would pass the loop above.
    EXPECT_GT(changedInside, 1000);
    stage.wait(2);
    // The border's right edge now meets the screen's, so the second camera leads to the right end.
    EXPECT_EQ(stage.border().x() + stage.env().layout.border.w, stage.env().layout.kPixelWidth);
    stage.shot("cams");
}

TEST(BorderCam, ThePaletteGoesByBlueAndMustHoldFourColours) {
    // The values sit on both sides of each limit: blue below 0x40 takes the first color, below
    // 0x60 the second, below 0x80 the third, and from 0x80 the last. Alpha 1 is still recolored,
    // while a fully transparent pixel stays as it is, even with full blue.
    Image image(7, 1, {0xFF00003F, 0xFF000040, 0xFF00005F, 0xFF000060, 0xFF00007F, 0x01000080, 0x00FFFFFF});
    BorderCamRenderer::applyPalette(image, {10, 11, 12, 13});
    EXPECT_TRUE(std::ranges::equal(image.pixels(), std::vector<Pixel>{10, 11, 11, 12, 12, 13, 0x00FFFFFF}));

    const Res res({{"assets/BorderCamPalette.png", Image(30, 1).toPng()}});
    EXPECT_THROW(BorderCamRenderer::readPalette(res), Failure);
}

std::shared_ptr<Endless> makeRun(Stage& stage, std::string_view styleId) {
    return std::make_shared<Endless>(stage.env().speaker, stage.bootstrap.boothEnvRun().alltimeStats,
                                     stage.env().gameTransition, EndlessId(stage.env().db.endlessLib, styleId, ""), 1);
}

TEST(EndlessScoreboard, AGainBlinksAndThenTheLatestTotalShows) {
    Stage stage;
    const auto run = makeRun(stage, "timed");
    auto board = stage.root().add<EndlessScoreboard>(run);
    // Collects the different texts shown while the time passes, so a blink appears as an empty
    // string beside the number. The right edge must stay at 177 however wide the text is.
    const auto play = [&](double seconds) {
        std::set<std::string> totals;
        for (double t = 0; t < seconds; t += 0.05) {
            run->update();
            stage.frame();
            totals.insert(board->totalText().text());
            EXPECT_EQ(board->totalText().x() + board->totalText().width(), 177);
        }
        return totals;
    };
    run->start();
    run->handleAction("process");
    const int gain = run->score;
    play(1);
    run->handleAction("process");
    // The second gain comes while the board is still busy with the first and starts the blinking
    // anew. For 1.8 seconds only that gain and the blank may show; 0.4 seconds later the total
    // stands there.
    EXPECT_EQ(play(1.8), (std::set<std::string>{"", EndlessScoreboard::toSignedString(run->score - gain)}));
    play(0.4);
    EXPECT_EQ(board->totalText().text(), std::to_string(run->score));
    EXPECT_FALSE(board->extraText().visible);

    // This leaves 61.9 seconds, and a little less after the short play. The clock must round down
    // to 01:01 and not up to 01:02.
    run->clock.setTime(run->style.timeLimit - 61.9);
    play(0.1);
    EXPECT_EQ(board->clockText().text(), "01:01");

    // The exchange empties the local pointer, so the test itself does not keep the board alive
    // after its removal. The run must then have lost its callback to the board.
    std::exchange(board, nullptr)->removeFromParent();
    stage.wait(0.1);
    EXPECT_FALSE(run->whenNotifyScoreboard) << "the run outlives its screen";
}

TEST(EndlessScoreboard, OnlyOnAPhoneDoesItStayPutWhileTheBorderPans) {
    for (const TestScreen& screen : {kTabletScreen, kNarrowPhoneScreen}) {
        Stage stage(TestDevice(screen.kind, screen.width, screen.height));
        stage.bootstrap.startStory(StoryState::ForEndless{});
        const auto run = makeRun(stage, "endurance");
        const auto day = std::make_shared<Day>(stage.bootstrap.dayRun(), run->course.dayId, run);
        Border& border = stage.root().add<DayScreen>(stage.bootstrap.boothEnvRun(), day)->border();
        stage.wait(8);
        stage.shot(screen / "endless");
        const double before = stage.find<EndlessScoreboard>()->worldPos().x;
        border.panToSide(false);
        stage.wait(2);
        // Both sides are truth values: on the phone the position must be unchanged, and on the
        // tablet it must have changed.
        EXPECT_EQ(stage.find<EndlessScoreboard>()->worldPos().x == before, screen.kind == PlatformKind::PHONE);
    }
}

}  // namespace
}  // namespace kestrova
