/*
 * Plays days at the border from the outside and checks both what the screen shows and what the day
 * counts. A test builds a BorderStage for a day, drives it with call(), dismiss(), button clicks
 * or direct calls into the booth, and lets time pass with waits. It then reads state names, the
 * paths and feet of figures, sounds or counters. The waitFor helpers throw on a timeout, so a
 * state that never comes ends the test there, while waitUntil only returns false and needs an
 * EXPECT around it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "BorderStage.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/tutor/Tutor.h"
#include "play/stash/Stash.h"
#include "play/ui/Button.h"
#include "support/app/AllocationCounter.h"

namespace kestrova {
namespace {

using enum StampApprovalKind;

class BorderOnScreen : public testing::TestWithParam<TestScreen> {};
INSTANTIATE_TEST_SUITE_P(, BorderOnScreen, testing::Values(kDesktopScreen, kTabletScreen, kNarrowPhoneScreen),
                         screenName);

TEST_P(BorderOnScreen, TravelersAreCalledAndWalkOnOrBack) {
    // The queue names one traveler, yet the loop calls twice and two made travelers are expected,
    // so the day has to go on past the end of its list.
    BorderStage stage(8, GetParam(), BorderStage::queue({"CITIZEN"}));
    for (const auto& [verdict, pathId] : {std::pair{APPROVED, "exit-right"}, {DENIED, "exit-left"}}) {
        stage.call();
        EXPECT_EQ(stage.border().stateName(), "inspecting");
        stage.dismiss(verdict);
        // The reference is taken while the figure is still on its exit path. The checks below then
        // follow the same figure after its path has changed, when a lookup by path would no longer
        // find it.
        const Person& walker = stage.personOn(pathId);
        stage.wait(3);
        stage.shot(GetParam() / pathId);
        EXPECT_EQ(walker.faceLeft(), verdict == DENIED);
        EXPECT_TRUE(stage.waitUntil([&] { return walker.pathId() == "leaving-free"; }));
    }
    EXPECT_EQ(stage.day().numMadeTravelers, 2);
}

TEST_P(BorderOnScreen, TheBossComesByCarAndTrafficResumesBehindHim) {
    BorderStage stage(10, GetParam());
    stage.waitFor("waiting-for-chat");
    stage.wait(2);
    stage.shot(GetParam() / "boss");
    stage.waitForBooth("working");
    EXPECT_FALSE(stage.border().trafficEnabled());
    // The boss's visit gets 120 seconds instead of the default 60.
    stage.waitFor("ready-to-call", 120);
    // Traffic may come back later than the ready-to-call state, so it is waited for and not read
    // at once.
    EXPECT_TRUE(stage.waitUntil([&] { return stage.border().trafficEnabled(); }));
    EXPECT_TRUE(stage.person("bosscar").isOffscreen());
}

TEST(BorderDay, TheGuardsComeInForATalkAndGoBackToTheirPosts) {
    for (const auto& [dayId, index] : {std::pair{5, 1}, {7, 4}}) {
        SCOPED_TRACE(dayId);
        BorderStage stage(dayId);
        // On day 5 a traveler has to be called before guard 1 comes in; on day 7 guard 4 comes
        // without a call.
        if (index == 1) stage.call();
        stage.waitForBooth("working");
        const Person& guard = stage.border().guard(index);
        EXPECT_TRUE(stage.border().tutorGetOuterBoothButton().worldRect().contains(guard.center()));

        stage.waitFor("ready-to-call", 120);
        stage.wait(15);
        // The foot is read before the restore and compared after it. A guard still short of the
        // place where a restore puts him would make the two points differ.
        const Point reached = guard.foot();
        stage.border().restoreFromStash({});
        EXPECT_EQ(reached, guard.foot());
        // A last call shows that the border still takes travelers after the talk and the restore.
        stage.call();
    }
}

// There is no call() here: the booth must reach its working state by itself, with the border
// already inspecting.
TEST(BorderDay, TheSecretPoliceAreAtTheWindowUncalled) {
    BorderStage stage(12);
    stage.waitForBooth("working");
    EXPECT_EQ(stage.border().stateName(), "inspecting");
}

TEST(BorderDay, TheSergeantComesForTheTimeBombUncalledAndGoesBackToHisPost) {
    BorderStage stage(15, kDesktopScreen, BorderStage::queue({"SURVEYOR_15", "PRISON_GUARD_15", "CITIZEN"}));
    const Person& sergeant = stage.border().guard(1);
    // The guard gets 15 seconds to settle, because this exact point is compared again at the end.
    stage.wait(15);
    const Point post = sergeant.foot();
    stage.call();
    stage.waitFor("waiting-for-chat");
    for (int i = 0; i < 4; ++i) {
        stage.wait(1);
        stage.shot(fmt::format("timebomb-{}", i));
    }
    stage.waitForBooth("working", 10);
    // One call has been made but two travelers are counted, so the second came uncalled. The call
    // at the end brings the third.
    EXPECT_EQ(stage.day().numMadeTravelers, 2);

    stage.wait(8);
    // Wires 0 to 3 are cut directly through the engine, so no pointer work on the bomb is needed.
    for (int wire = 0; wire < 4; ++wire) stage.booth().engine().handleTimeBombCutWire(wire);
    stage.waitFor("ready-to-call", 60);
    EXPECT_TRUE(stage.waitUntil([&] { return sergeant.foot() == post; }, 30));
    stage.shot("timebomb-after");
    stage.call();
    EXPECT_EQ(stage.day().numMadeTravelers, 3);
}

TEST(BorderDay, ADetentionIsCountedOnceAndTheGuardsReturn) {
    for (const bool resisting : {false, true}) {
        SCOPED_TRACE(resisting);
        BorderStage stage(8, kDesktopScreen, BorderStage::queue({"CITIZEN"}));
        stage.call();
        stage.wait(8);
        const Point posts[] = {stage.border().guard(0).foot(), stage.border().guard(1).foot()};
        // The engine is told directly whether the traveler resists and that detaining is allowed,
        // so neither depends on his papers. The wait that follows comes before the click on the
        // button.
        stage.booth().engine().setWantResist(resisting);
        stage.booth().engine().setEnabled(EngineAction::DETAIN, true);
        stage.wait(1.5);
        stage.clickButton("drop-detain");
        // Six pictures two seconds apart cover the first 12 seconds of the arrest.
        for (int i = 0; i < 6; ++i) {
            stage.wait(2);
            stage.shot(fmt::format("detention-{}-{}", resisting, i));
        }
        stage.waitFor("ready-to-call");
        stage.wait(20);
        // One detention must count as one in both rounds, with and without resistance.
        EXPECT_EQ(stage.day().numDetains, 1);
        EXPECT_EQ(stage.border().guard(0).foot(), posts[0]);
        EXPECT_EQ(stage.border().guard(1).foot(), posts[1]);
        EXPECT_TRUE(stage.person("leaving").isOffscreen());
    }
}

TEST(BorderDay, EveryOtherWayOutGivesItsWalkerBack) {
    for (const auto& [dayId, direction] : {std::pair{8, "left-killer"}, {8, "right-marit"}, {27, "right-marit"}}) {
        SCOPED_TRACE(direction);
        BorderStage stage(dayId);
        stage.wait(8);
        // The border's reaction is started straight from the booth's callback, without a traveler
        // being inspected first.
        stage.booth().whenTravelerLeaves(direction);
        const Person& walker = stage.person("leaving");
        stage.wait(10);
        stage.shot(fmt::format("{}-{}", direction, dayId));
        // On a day with a friendly guard the walker must have come within 8 of guard 4 after ten
        // seconds; on other days only his release is checked.
        if (stage.day().hasFriendlyGuard()) {
            EXPECT_LT(walker.getDistTo(stage.border().guard(4)), 8);
        }
        // The path leaving-free marks a figure that has finished its walk.
        EXPECT_TRUE(stage.waitUntil([&] { return walker.pathId() == "leaving-free"; }));
    }
}

TEST(BorderDay, TheHornSendsTheLineHomeAndTheLoudspeakerCallsNoMore) {
    BorderStage stage(2, kDesktopScreen, [](Day& day) {
        // queue() returns a function, which is applied here at once so that the same arrangement
        // can also shorten the day. 0.2 minutes are 12 seconds, well within the 40-second wait
        // below.
        BorderStage::queue({"CITIZEN"})(day);
        day.durationInMinutes = 0.2;
    });
    stage.call();
    stage.clickButton("outer-booth");
    stage.clickButton("outer-booth");
    // call() makes the first announcement and the next click the second. The click right after
    // that adds none, which leaves the count at 2.
    EXPECT_EQ(stage.sounds("speech-announce"), 2) << "an announcement is not repeated while it shows";

    stage.wait(40);
    EXPECT_EQ(stage.sounds("border-foghorn"), 1);
    for (const auto& person : stage.border().waitingLine().people()) EXPECT_TRUE(person->isOffscreen());
    // The traveler who was at the window when the horn went can still be dealt with, and the day
    // ends only after him.
    stage.dismiss(APPROVED);
    stage.clickButton("outer-booth");
    EXPECT_NE(stage.border().stateName(), "calling-next");
    EXPECT_EQ(stage.waitForOutcome(), "night");
}

TEST(BorderDay, NothingThatComesLateUndoesTheEndOfTheDay) {
    // Each event is tried in both states on a fresh stage, which makes six runs. An event must
    // neither change the state within three seconds nor keep the night from coming.
    const std::function<void(BorderStage&)> lateThings[] = {
        [](BorderStage& stage) { stage.booth().whenTravelerLeaves("left-timebomber"); },
        [](BorderStage& stage) { stage.booth().whenTravelerLeaves("left-guard"); },
        [](BorderStage& stage) { stage.border().waitingLine().people().back()->setPath("enter-left"); },
    };
    for (const auto& happen : lateThings) {
        for (const char* state : {"poisoning", "waiting-to-fade-to-night"}) {
            BorderStage stage(8);
            stage.waitFor("ready-to-call");
            stage.booth().whenTravelerLeaves("right-poisoned");
            stage.waitFor(state);
            happen(stage);
            stage.wait(3);
            EXPECT_EQ(stage.border().stateName(), state);
            EXPECT_EQ(stage.waitForOutcome(), "night");
        }
    }
}

TEST(BorderDay, APauseHoldsTheFiguresForOneUpdate) {
    BorderStage stage(8);
    stage.wait(1);
    const Point before = stage.border().guard(2).foot();
    // The first frame after the pause leaves the guard where he was and the second moves him.
    // Guard 2 has to be walking at this moment, or the last check would fail.
    stage.border().pauseForOneFrame();
    stage.frame();
    EXPECT_EQ(stage.border().guard(2).foot(), before);
    stage.frame();
    EXPECT_NE(stage.border().guard(2).foot(), before);
}

TEST(BorderDay, AQuietFrameAllocatesNothing) {
    BorderStage stage(26);
    stage.person("traffic").setPath("leaving-free");
    stage.wait(15);
    // The counter is made after the wait, so the allocations of building and settling the scene
    // stay out of it. Only border updates run while it counts.
    const AllocationCounter allocations;
    for (int i = 0; i < 200; ++i) stage.border().update();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(DayScreen, AResumedFirstDayKeepsItsPanAndDropsTheTutorial) {
    BorderStage played(1, kNarrowPhoneScreen);
    ASSERT_NE(played.screen->tutor(), nullptr);
    // The played stage runs no frame between this and makeStash(), so the stash must hold the new
    // pan straight away.
    played.border().panToSide(false);
    StashedGame stash(PlatformKind::PHONE, StashedGameScreen::DAY);

    BorderStage resumed(1, kNarrowPhoneScreen);
    // A stash without a day screen is refused, and the same screen must still accept a complete
    // one afterwards.
    EXPECT_FALSE(resumed.screen->restoreFromStash(stash));
    stash.dayScreen = played.screen->makeStash();
    ASSERT_TRUE(resumed.screen->restoreFromStash(stash));
    resumed.wait(8);
    EXPECT_FALSE(resumed.screen->tutor()->active());
    EXPECT_EQ(resumed.border().stateName(), "ready-to-call");
    EXPECT_EQ(resumed.border().worldRect().r(), 208);

    // The tutor belongs to the phone here: the same first day on a tablet has none.
    EXPECT_EQ(BorderStage(1, kTabletScreen).screen->tutor(), nullptr);
}

}  // namespace
}  // namespace kestrova
