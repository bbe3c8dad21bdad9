/*
 * Plays the real game under autoplay, one host frame at a time, and checks the player's steps,
 * keys, reports and answers about the screen. A fixture test calls start() first, which builds a
 * route list and a game, and then moves on with hostFrame() or runUntil(). A host frame may hold
 * no update, one or many, depending on slow mode and fast-forward. The player exists only while a
 * playthrough runs, so player() and env() must not be used once autoPlayer() is null.
 */
#include "test/autoplay/AutoGame.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ent/Drawer.h"
#include "app/ent/HostState.h"
#include "app/ent/QuadIter.h"
#include "app/vis/SoftwareRenderer.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/ui/Button.h"
#include "support/app/FailsWith.h"
#include "support/app/PrintGeometry.h"
#include "support/test/RouteLab.h"
#include "test/autoplay/CaptureWorker.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AutoGameTest : public testing::Test {
protected:
    /// The plan selects route 1 unless it says otherwise.
    void start(const std::string& plan, const std::string& nodes = "default",
               PlatformKind kind = PlatformKind::DESKTOP) {
        // The old game goes before the lab it was built on is replaced, which matters to tests
        // that start several times.
        game.reset();
        lab = std::make_unique<RouteLab>("@\n\tstory 1 one\n\tendless 2 timed course1\n" + nodes);
        // The default route is appended, so a routes section in the test's own plan comes first
        // and is the one that counts.
        game = std::make_unique<AutoGame>(lab->params(kind), AutoPlan().setFromFile(plan + "\nroutes\n\t1"));
    }

    /// Gives the number of updates that the game got in it.
    std::int64_t hostFrame(std::optional<Key> key = std::nullopt) {
        // The host state is fresh in each frame, so a key is down for this frame alone and a call
        // without a key releases it.
        HostState state;
        if (key) state.keyDowns[*key] = true;
        hostInput.update(state);
        const std::int64_t before = game->updateCount();
        game->update(hostInput);
        return game->updateCount() - before;
    }

    // Tests the condition before each frame, so one that already holds costs no time, and a
    // condition may also collect what it sees along the way.
    template <class Condition>
    void runUntil(const Condition& condition) {
        while (!condition()) {
            // The limit counts updates of the game, not host frames. A failed assertion leaves
            // only this helper, not the test that called it.
            ASSERT_LT(game->updateCount(), 100'000) << testing::PrintToString(player().status());
            hostFrame();
        }
    }

    // The plan needs a pause of its own, or this runs on to the limit.
    void runToPause() {
        runUntil([&] { return player().paused(); });
    }

    // Draws the game as it stands and reads one pixel, without updating it.
    Pixel pixelAt(int x, int y) {
        SoftwareRenderer renderer(game->width(), game->height());
        renderer.renderFromQuadIter(game->draw());
        return renderer.image()->get(x, y);
    }

    AutoPlayer& player() { return *game->autoPlayer(); }
    AutoEnv& env() { return player().env; }

    // Declared before the game so that it is destroyed after it, while the game may still need the
    // directory.
    std::unique_ptr<RouteLab> lab;
    std::unique_ptr<AutoGame> game;
    Input hostInput{Rect(0, 0, 570, 320)};
};

TEST_F(AutoGameTest, FastForwardEndsWhereThePlanSaysAndShowsTheStep) {
    start("ffw\n\tday 2 trav 3 pause\nfacts\n\tGame/Planted 7");
    // Fast-forward fills the frame up to its cap. At the end of the test, with the target reached,
    // a frame is back to a single update.
    EXPECT_EQ(hostFrame(), AutoGame::kMaxUpdatesPerFrame);
    runToPause();
    EXPECT_EQ(env().getTravelerNum(), 3);
    EXPECT_THAT(player().status(), ElementsAre("one (1)", "2 / ProcessDay_WaitForTraveler", "PAUSED"));
    // The plan's facts section is written into the story, here as a number.
    EXPECT_EQ(env().getStoryState()->facts.getValueInt("Game/Planted"), 7);
    EXPECT_EQ(hostFrame(), 1);
}

// Day 1000 is far off, so only the key can end fast-forward here.
TEST_F(AutoGameTest, ThePauseKeyHoldsThePlayerReddensTheBandAndEndsFastForward) {
    start("ffw\n\tday 1000");
    hostFrame();
    // Red is bits 16 to 23 of the pixel: 0xFFAA3010 gives 0xAA, which is 170. The point lies on
    // the progress band.
    const auto redness = [&] { return static_cast<int>(pixelAt(21, 1) >> 16 & 0xFF); };
    const int running = redness();

    EXPECT_EQ(hostFrame(Key::AUTOPLAY_PAUSE), 1);
    EXPECT_GT(redness(), running + 40);
    const auto status = player().status();
    // The game still gets its updates in these frames; only the player stands still, so its status
    // must not move.
    for (int i = 0; i < 600; ++i) hostFrame();
    EXPECT_EQ(player().status(), status);

    // The second press lets the player go on but does not bring fast-forward back: the next frame
    // has one update, and the traveller number then has to rise.
    hostFrame(Key::AUTOPLAY_PAUSE);
    EXPECT_EQ(hostFrame(), 1);
    const int travelerNum = env().getTravelerNum();
    runUntil([&] { return env().getTravelerNum() > travelerNum; });
}

TEST_F(AutoGameTest, TheAbortKeyFailsEvenAnEndlessRouteAndLeavesTheGameToThePerson) {
    start("routes\n\t2\nffw\n\tday 1000");
    hostFrame();
    hostFrame(Key::AUTOPLAY_ABORT);
    EXPECT_EQ(game->playthroughs()[0].status, PlaythroughStatus::ERROR);
    EXPECT_EQ(game->autoPlayer(), nullptr);
    // The endless route has no ending number, so the log says so in its place.
    EXPECT_THAT(*lab->read("auto.log"), HasSubstr("timed-course1 (endless) -> ERROR\nFinished in "));
    // The game goes on without a player, at normal speed although the plan asked for fast-forward.
    EXPECT_EQ(hostFrame(), 1);
}

TEST_F(AutoGameTest, AClickThatTheEndOfATimedCourseOvertakesIsDroppedButOneMissingFromItsScreenFails) {
    start("routes\n\t2");
    // The look at the booth has queued the click on it.
    runUntil([&] {
        // Waits for the gap in which the click is due but not yet made: the step is to call a
        // traveller, the hand is free, the button is there and the course still runs.
        const auto& step = player().cur();
        return step && std::holds_alternative<player_step::ProcessDay_CallNextTraveler>(*step) &&
               !player().autoInput.running() && env().hasButton("outer-booth") && env().getDay()->endless->running;
    });
    // The step names the screen that is showing, so the missing button cannot be put down to a
    // change of screen and has to fail.
    const basic_step::ClickButton missing{"nowhere", env().getCurGameScreen()};
    EXPECT_THAT([&] { runStepBasic(missing, env(), player().autoInput); }, failsWith("No button to click: nowhere"));

    // The player is held, as the fade holds it, while the course's time runs out and its result comes up.
    hostFrame(Key::AUTOPLAY_PAUSE);
    env().getDay()->endless->end();
    // Waits for the fade as well, so that the player is let go only when the result is fully up.
    runUntil([&] {
        return env().getCurGameScreenClass() == ScreenClass::EndlessScreen && !game->game().screenFlash().isFading();
    });
    // The player wakes on the result screen with a click meant for the booth. Failing on it would
    // make the playthrough an ERROR, so the click has to be dropped.
    hostFrame(Key::AUTOPLAY_PAUSE);
    runUntil([&] { return !game->autoPlayer(); });
    EXPECT_EQ(game->playthroughs()[0].status, PlaythroughStatus::COMPLETEDOK);
}

TEST(ProgressVisuals, EveryRouteNumberAndStatusLineLiesOnTheBandOnEveryLayout) {
    std::string routeList = "@\n";
    // 32 routes fill the band with numbers, which is where the layouts are tightest.
    for (int num = 1; num <= 32; ++num) routeList += fmt::format("\tstory {} r\n", num);
    const RouteLab lab(routeList + "default");
    for (const PlatformKind kind : {PlatformKind::DESKTOP, PlatformKind::TABLET, PlatformKind::PHONE}) {
        AutoGame game(lab.params(kind), AutoPlan().setFromFile("routes\n\tall"));
        ProgressVisuals visuals(game.game().bootstrap(), game.playthroughs());
        Drawer drawer;
        visuals.draw(drawer, 0, game.autoPlayer());
        QuadIter quads;
        quads.begin(drawer);
        // The band's own fill comes first.
        const Quad band = quads.next();
        ASSERT_TRUE(band.valid);
        EXPECT_GE(band.px, 0) << toString(kind);
        EXPECT_LE(band.pr, game.width()) << toString(kind);
        int numQuads = 0;
        while (quads.hasNext()) {
            const Quad& quad = quads.next();
            if (!quad.valid) continue;
            ++numQuads;
            // px and pr are the left and right edges of a quad, py and pb its top and bottom.
            // Touching the band's edge is allowed.
            EXPECT_TRUE(band.px <= quad.px && quad.pr <= band.pr && band.py <= quad.py && quad.pb <= band.pb)
                << toString(kind) << " " << quad.toString();
        }
        // There must be more than one quad for each route number, or the containment check could
        // pass on a nearly empty band.
        EXPECT_GT(numQuads, 32) << toString(kind);
    }
}

// Frame 10, the eleventh, brings the first update. Frames 11 and 12 bring none, and frame 13
// brings one because TAB goes down. TAB stays down in frames 14 and 15, and holding it does not
// count as new input.
TEST_F(AutoGameTest, SlowModeUpdatesInEveryEleventhFrameOrOnRealInput) {
    start("slow");
    std::string updates;
    for (int frame = 0; frame < 16; ++frame) {
        updates += std::to_string(hostFrame(frame >= 13 ? std::optional(Key::TAB) : std::nullopt));
    }
    EXPECT_EQ(updates, "0000000000100100");
}

TEST_F(AutoGameTest, AGameThatFallsBackToTheTitleEndsThePlaythrough) {
    start("");
    runUntil([&] { return player().status().back().ends_with("ProcessDay_WaitForTraveler"); });
    // No step of the player asked for the title, so getting there ends the playthrough as an error
    // and not as an ending.
    game->game().bootstrap().gameTransition.flashToTitle(1);
    runUntil([&] { return !game->autoPlayer(); });
    EXPECT_EQ(game->playthroughs()[0].status, PlaythroughStatus::ERROR);
}

TEST_F(AutoGameTest, WithStashEachSnapshotIsResumed) {
    start("stash");
    std::set<int> resumedAfter;
    runUntil([&] {
        // The set is filled as a side effect of the condition, which runs before each frame.
        // Travellers other than 1 to 3 may turn up in it too, hence the superset check.
        if (env().hasButton("stash-resume")) resumedAfter.insert(env().getTravelerNum());
        return env().getTravelerNum() == 4;
    });
    EXPECT_THAT(resumedAfter, testing::IsSupersetOf({1, 2, 3}));
}

TEST_F(AutoGameTest, AVisitorWhoComesUncalledWhileTheDeskIsTidiedIsSeenTo) {
    // The surveyor leaves a bomb behind, and the sergeant runs in to open it without being called. Holding the player
    // while he comes stands for a tidy-up that takes as long.
    start("skip 15", "default\n\tPRISON_GUARD_15\n"
                     "\t\tclick TimeBomb timebomb-screw0\n\t\tclick TimeBomb timebomb-screw1\n"
                     "\t\tclick TimeBomb timebomb-screw2\n\t\tclick TimeBomb timebomb-screw3\n"
                     "\t\tclick TimeBomb timebomb-wire0\n\t\tclick TimeBomb timebomb-wire1\n"
                     "\t\tclick TimeBomb timebomb-wire2\n\t\tclick TimeBomb timebomb-wire3\n");
    // Waits for the tidy-up after the surveyor, between two gestures. The status gives day and
    // step in its second line and what is being done within the step at the end of its third.
    runUntil([&] {
        const std::vector<std::string> status = player().status();
        return status.size() == 3 && status[1] == "15 / ProcessDay_ProcessTraveler(SURVEYOR_15)" &&
               status[2].ends_with("/ FinishEmptyBooth") && !player().autoInput.running();
    });
    hostFrame(Key::AUTOPLAY_PAUSE);
    // The player is held and calls nobody, so the sergeant can appear only if the game sends him.
    runUntil([&] { return env().getTravelerId() == "PRISON_GUARD_15"; });
    hostFrame(Key::AUTOPLAY_PAUSE);

    // He leaves once the bomb is disarmed. Blown up, the game goes to the title, which ends the playthrough.
    runUntil([&] { return !game->autoPlayer() || env().getTravelerId() == "PUPIL_15"; });
    // The wait also ends when the player is gone, so this tells the pupil's arrival from a
    // playthrough that ended early.
    EXPECT_EQ(game->playthroughs()[0].status, PlaythroughStatus::RUNNING);
}

TEST_F(AutoGameTest, ItCanBeSentThroughEveryEnding) {
    start("");
    // Replaces whatever the route had lined up, so that the player goes through the endings alone.
    player().setSteps({player_step::RunAllEnds{}});
    std::set<int> endNums;
    runUntil([&] {
        // The player is checked first because it disappears with the end of the playthrough. A set
        // counts an ending once, so its size must match the number of endings.
        if (game->autoPlayer() && player().endReport()) endNums.insert(player().endReport()->endNum);
        return !game->autoPlayer();
    });
    EXPECT_EQ(std::ssize(endNums), AutoRoute::kNumEndings);
}

TEST_F(AutoGameTest, ACaptureWorkerFilmsTheRun) {
    start("");
    player().captureWorker = std::make_unique<CaptureWorker>(570, 320, lab->saveDir(), "/usr/bin/ffmpeg");
    runUntil([&] { return env().getCurGameScreenClass() == ScreenClass::LoadScreen; });
    // The worker goes with the game, and the film is read only after that, when it has been
    // finished.
    game.reset();
    EXPECT_GT(lab->read("capture.mov").value().size(), 10'000u);
}

TEST_F(AutoGameTest, TheNightsWishesComeFromTheRoute) {
    // This is night 1, so ODD asks for food and EVEN leaves heat out. Medicine is wished for but
    // not among the lines to check. In the last case NIGHT_1 takes the place of NIGHT, so the food
    // asked for there no longer counts.
    const struct {
        std::string nodes;
        std::vector<LineKind> wanted;
    } cases[] = {
        {"default", {LineKind::HEAT}},
        {"default\n\tNIGHT\n\t\tFOOD ODD\n\t\tHEAT EVEN\n\t\tMEDICINE YES", {LineKind::FOOD}},
        {"default\n\tNIGHT\n\t\tFOOD YES\n\tNIGHT_1\n\t\t\"A bed\" YES\n\t\tHEAT NO", {{LineKind::CUSTOM, "A bed"}}},
    };
    for (const auto& [nodes, wanted] : cases) {
        start("ffw\n\tscreen NightScreen pause", nodes);
        runToPause();
        EXPECT_EQ(env().getWantCheckedBudgetLineKinds(), wanted) << nodes;
    }
}

TEST_F(AutoGameTest, ClicksOnALinkLandOnDifferentPointsInsideIt) {
    start("");
    runUntil([&] { return player().status().back().ends_with("ExploreInitialPapers"); });
    const DeskItem* bulletin = env().findDeskItemWithId("Bulletin");
    std::set<std::pair<double, double>> points;
    // Nine calls give eight different points, so one of them comes round again.
    for (int i = 0; i < 9; ++i) {
        const Point point = env().getDeskItemLinkCenter(bulletin, "#next").value();
        points.emplace(point.x, point.y);
        // The point is turned back into the visual beneath it, which has to carry a link itself;
        // lying near one is not enough.
        EXPECT_TRUE(bulletin->testHasLink(bulletin->getInnerVisualAt(point)->name)) << point.toString();
    }
    EXPECT_EQ(points.size(), 8u);
}

TEST_F(AutoGameTest, TheSentryNotesAStackOutOfOrderOnce) {
    start("", RouteLab::kIntoDebt, PlatformKind::PHONE);
    std::vector<DeskItem*> stack;
    runUntil([&] {
        // The list is gathered anew before each frame, keeping only papers in the tight stack,
        // until there are two to put out of order and the booth is idle.
        stack = env().getAllDeskItems();
        std::erase_if(stack, [&](const DeskItem* item) { return !env().carousel()->isInTightStack(*item); });
        return stack.size() >= 2 && !env().isBoothWaitingOnSomething();
    });
    // The stack must be in order at first, or the error counted below might not come from the
    // swap.
    ASSERT_FALSE(env().hasSentryError());

    // Moves the first paper behind its siblings, so the order of the children no longer fits the
    // stack. Two looks at the same fault must leave one entry.
    stack.front()->parent()->orderChildToEnd(*stack.front());
    env().runSentry();
    env().runSentry();
    EXPECT_EQ(env().getEndReport().sentryErrors.size(), 1u);
    EXPECT_THAT(player().status().back(), testing::ContainsRegex("^one . Day 1 . Trav #.*Tightstack wrong order"));
}

TEST_F(AutoGameTest, TheEndReportGivesEachFactOneLineInPathOrder) {
    start("");
    runUntil([&] { return env().getStoryState() != nullptr; });
    FactSet& facts = env().getStoryState()->facts;
    // The later path is set first, so the sorted result cannot come from the order of insertion. A
    // line break of any kind becomes one bar: the CR LF in the second text counts once, not twice.
    facts.setValueText("Zz/Letter", "dear\nsir");
    facts.setValueText("Aa/Letter", "yours\r\ntruly\rme");
    const std::vector<std::string> lines = env().getEndReport().factLines;
    EXPECT_TRUE(std::ranges::is_sorted(lines));
    EXPECT_EQ(lines.front(), "Aa/Letter = yours | truly | me");
    EXPECT_EQ(lines.back(), "Zz/Letter = dear | sir");
}

TEST_F(AutoGameTest, AShotLandsNeitherByTheRightEdgeNorBelowTheBorderNorOnThePauseButton) {
    for (const PlatformKind kind : {PlatformKind::DESKTOP, PlatformKind::TABLET, PlatformKind::PHONE}) {
        start("ffw\n\tscreen DayScreen pause", "default", kind);
        runToPause();
        const Layout& layout = game->game().bootstrap().layout;
        // The outermost 20 pixels on the right are off limits, so right - 21 is the last column
        // allowed. The row bottom - 1 is the last one above the limit.
        const double right = layout.kPixelWidth;
        const double bottom = layout.border.b();
        const struct {
            Point point;
            bool clickable;
        } cases[] = {
            {{0, bottom - 1}, true},
            {{right - 21, bottom - 1}, true},
            {{right - 20, bottom - 1}, false},
            {{-1, bottom - 1}, false},
            {{10, bottom}, false},
            {{10, -1}, false},
            {{right - 21, bottom}, false},
        };
        for (const auto& [point, clickable] : cases) {
            EXPECT_EQ(env().getSnipePosIsClickable(point), clickable) << toString(kind) << " " << point.toString();
        }
        // A button within the right margin is refused by the margin anyway and would prove
        // nothing. Otherwise its corner must be refused and the pixel to its left allowed, which
        // pins the refusal on the button.
        if (const Button* pause = env().findButton("pause"); pause && pause->worldRect().x < right - 20) {
            const Rect rect = pause->worldRect();
            EXPECT_FALSE(env().getSnipePosIsClickable(rect.xy())) << toString(kind);
            EXPECT_TRUE(env().getSnipePosIsClickable(rect.xy() - Point(1, 0))) << toString(kind);
        }
    }
}

// No frame has been run yet, so there is no booth to ask about. Drags come back empty and
// yes-or-no questions give no.
TEST_F(AutoGameTest, WithoutABoothEveryQueryHasAQuietAnswer) {
    start("", "default", PlatformKind::PHONE);
    PageExploreHistory history;
    for (const auto& drag :
         {env().getNextExploreDrag(history), env().getNextDeskItemCleanupDrag(), env().getNextPoisonDrag(),
          env().getNextInspectDrag({"A", "B"}), env().getNextSnipeDrag(true), env().getNextConfiscateDrag(),
          env().getStampBarToggleDrag(true)}) {
        EXPECT_FALSE(drag);
    }
    EXPECT_FALSE(env().isBusyWithBorder() || env().canSnipe() || env().isBoothWaitingOnSomething());
    EXPECT_EQ(env().getEndReport().endNum, 0);
    // Confirming a screen is a demand, not a question, so it throws where the queries stay quiet.
    EXPECT_THAT([&] { env().confirmOnGameScreen(ScreenClass::DayScreen); }, failsWith("Expected DayScreen"));
}

}  // namespace
}  // namespace kestrova
