/*
 * Plays endless runs under two made-up scoring styles and checks the notifications sent during a
 * run and the result handed over at its end. The fixture fixes the frame time, collects
 * notifications in `told`, and catches the closing transition in `results`. A test calls start()
 * with a style, lets time pass with wait(), and feeds in actions directly or through a real booth.
 */
#include "play/day/Endless.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/play/SmallWorld.h"

namespace kestrova {
namespace {

using Kind = Endless::Notification::Kind;

struct EndlessTest : testing::Test {
    EndlessTest() {
        // A quarter of a second per frame is what makes four updates a second in wait(). The
        // setting is shared by the whole program, so the destructor puts it back to zero.
        Clock::fixedFrameDelta = 0.25;
        world.story.transition.whenCalled = [this](const GameTransitionKind& kind) {
            results.push_back(std::get<transition::FadeToEndlessResult>(kind).endlessResult);
        };
    }
    ~EndlessTest() override { Clock::fixedFrameDelta = 0; }

    void start(std::string_view styleId) {
        endless = world.story.makeEndless(styleId);
        // Hooked up before start(), so that nothing sent while starting is missed.
        endless->whenNotifyScoreboard = [this](const Endless::Notification& note) { told.push_back(note); };
        endless->start();
        endless->update();
    }
    void wait(int seconds) {
        for (int frame = 0; frame < seconds * 4; ++frame) endless->update();
    }

    SmallWorld world{{.files = {{"Endlesses.xml", R"(<endlesses>
        <style id="timed" name="T" desc="" leaderboard="T" icon="i" button="b" bulletin="" time="60">
            <process score="+1"/><mistake time="-20"/></style>
        <style id="peak" name="P" desc="" leaderboard="P" icon="i" button="b" bulletin="" reportscoremax="true">
            <process score="+10" delta="+5"/><mistake score="-50"/></style>
        <course id="a" name="A" day="1" button="b" leaderboard="A"/><course id="b" name="B" day="2" button="b" leaderboard="B"/>
        </endlesses>)"}}}};
    std::shared_ptr<Endless> endless;
    std::vector<Endless::Notification> told;
    std::vector<EndlessResult> results;
};

TEST_F(EndlessTest, AScoreBelowZeroEndsTheRunWhichReportsItsPeak) {
    start("peak");
    wait(100);
    // The reward grows by 5 each time: 10 + 15 + 20 = 45. "detain" has no entry in this style and
    // sends nothing. The mistake takes 50, leaving -5, which ends the run, so the last "process"
    // no longer counts.
    for (const char* action : {"process", "detain", "process", "process", "mistake", "process"})
        endless->handleAction(action);
    const std::vector<Endless::Notification> expected{
        {Kind::ADD_SCORE, 10}, {Kind::ADD_SCORE, 15}, {Kind::ADD_SCORE, 20}, {Kind::ADD_SCORE, -50}, {Kind::END_GAME}};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(world.story.device.audio->count("border-foghorn"), 1);

    wait(4);
    // The end is announced at once, but the result follows only after a delay of more than four
    // seconds.
    EXPECT_TRUE(results.empty());
    wait(10);
    ASSERT_EQ(results.size(), 1u);
    // The style reports its maximum, so the 45 reached before the mistake counts and not the final
    // -5.
    EXPECT_EQ(results[0].score, 45);
    EXPECT_THAT(results[0].getDescription(world.db.lang), testing::HasSubstr("01:45"));
}

TEST_F(EndlessTest, TheBoothsVerdictsScoreAndAMistakeBringsTheEndForward) {
    start("timed");
    Day day(world.story.dayRun, 1, endless);
    TestBooth booth(world.story, day);
    // Approving the first traveler is right and scores a point. Denying the second is a mistake
    // and costs 20 seconds.
    for (StampApprovalKind stamp : {StampApprovalKind::APPROVED, StampApprovalKind::DENIED}) {
        booth.admit();
        booth.stampAndReturn("Passport", stamp);
        booth.dismiss();
    }
    EXPECT_FALSE(day.canStash());

    // The mistake cuts the 60 seconds to 40. The waits add up to 46, so a result by then proves
    // that the end was brought forward.
    wait(40);
    EXPECT_EQ(told, (std::vector<Endless::Notification>{{Kind::ADD_SCORE, 1}, {Kind::LOSE_TIME, -20}}));
    wait(6);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].score, 1);
}

}  // namespace
}  // namespace kestrova
