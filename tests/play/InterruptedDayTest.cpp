// A handheld's system may end the game at any moment. These tests play part of a day, and then do that.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Failure.h"
#include "data/formats/TabParser.h"
#include "play/day/Day.h"
#include "play/day/Traveler.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/Paper.h"
#include "play/screen/DayScreen.h"
#include "play/screen/UnstashOverlay.h"
#include "support/test/BoothStage.h"
#include "support/test/GameDriver.h"
#include "test/autoplay/AutoPlayer.h"

namespace kestrova {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr int kDay = 4;
// An amount other than zero, so savings that got lost in the restart would show up in takings().
constexpr int kSavings = 35;
constexpr std::string_view kCareful = "default";
// The indented block is added below the default route, so the player stamps against the right
// decision and then hands everything back.
constexpr std::string_view kCareless = "default\n\t*\n\t\tstamp WRONG\n\t\tgiveall";

class InterruptedDay : public testing::TestWithParam<PlatformKind> {
protected:
    /// Three right decisions, then wrong ones until they cost money.
    void SetUp() override {
        game.transition().skipToDay(kDay);
        ASSERT_TRUE(game.waitForScreen<DayScreen>());
        game.bootstrap().storyState()->facts.setValueInt("Night/Savings", kSavings);
        // The booth must be ready before the automated player starts, because playUntil() counts a
        // missing booth as a failure.
        ASSERT_TRUE(game.waitUntil([&] { return booth().readyForNextTraveler(); }));
        playUntil(kCareful, [&] { return day().numProcessedTravelersPaid == 3 && booth().readyForNextTraveler(); });
        // Mistakes cost nothing at first. Waiting for a penalty therefore leaves two free warnings
        // and one charged citation, the three that the first test counts.
        playUntil(kCareless, [&] { return day().penaltyCost() > 0 && booth().readyForNextTraveler(); });
    }

    // Builds a fresh automated player, which knows nothing of earlier calls, and feeds its input
    // to the game one update at a time. The condition is tested before each update, so nothing is
    // played if it holds already. After more than 20,000 updates, or without a booth, it throws
    // with the player's last status.
    void playUntil(std::string_view routeNodes, const std::function<bool()>& condition) {
        const AutoRoute route(std::make_shared<TabParser>(routeNodes), 1, "test");
        AutoPlayer player(game.bootstrap(), game.game().screenFlash(), route, AutoPlan());
        player.setSteps({player_step::ProcessDay_CallNextTraveler{}});
        Input idle(Rect(0, 0, game.game().width(), game.game().height()));
        for (int update = 0; !condition(); ++update) {
            if (update > 20'000 || !player.env.hasBooth()) throw Failure("Stuck at " + player.status().back());
            game.update(player.stepAndGetInput(idle));
        }
    }

    // Looked up anew on each call, so it also finds the booth that exists after a restart. A
    // reference kept from before the kill would dangle.
    Booth& booth() { return game.screen<DayScreen>()->booth(); }
    Day& day() { return booth().day(); }

    /// Each with the page that it shows.
    std::set<std::string> papers() {
        std::set<std::string> found;
        for (const auto& paper : booth().papers()) {
            found.insert(fmt::format("{} page {}", paper->idWithIndex, paper->page()));
        }
        return found;
    }

    // One tuple, so a single comparison covers the day, the savings in the story's facts, the
    // travellers paid and made, the penalties and the bribes.
    auto takings() {
        const Summary summary = day().getSummary();
        const int savings = day().storyState().facts.getValueInt("Night/Savings");
        return std::tuple(summary.id, savings, summary.numProcessedTravelersPaid, summary.numMadeTravelers,
                          summary.penaltyCost, summary.bribeMoney);
    }

    GameDriver game{GetParam()};
};

// The desktop is left out, since only the handheld layouts resume a day in the middle.
INSTANTIATE_TEST_SUITE_P(, InterruptedDay, testing::Values(PlatformKind::TABLET, PlatformKind::PHONE), layoutName);

TEST_P(InterruptedDay, ResumesUnderTheOverlayWithTheSameMoneyPapersAndCitations) {
    game.wait(10);
    // These are copies, as the kill destroys the day and the booth they come from.
    const auto takingsBefore = takings();
    const auto papersBefore = papers();
    const auto citationsBefore = day().citations;
    ASSERT_THAT(papersBefore, Contains(StartsWith("Citation")).Times(3));
    game.shot("interrupted-before");

    game.killAndRestart();
    ASSERT_TRUE(game.screen<DayScreen>());
    game.wait(5);
    game.shot("interrupted-overlay");
    ASSERT_TRUE(game.find<UnstashOverlay>());
    // The day is already restored behind the overlay, before the player has chosen to resume.
    EXPECT_EQ(takings(), takingsBefore);
    EXPECT_EQ(papers(), papersBefore);
    EXPECT_EQ(day().citations, citationsBefore);

    game.clickButton("stash-resume");
    game.wait(10);
    game.shot("interrupted-after");
    EXPECT_FALSE(game.find<UnstashOverlay>());
    // Compared a second time, because resuming must not apply the stash twice or drop anything
    // from it.
    EXPECT_EQ(takings(), takingsBefore);
    EXPECT_EQ(papers(), papersBefore);

    // The warnings are used up, so the next mistake is charged.
    playUntil(kCareless, [&] { return day().numCitations() == 4; });
    EXPECT_EQ(day().citations.back().type, CitationType::PENALTY);
}

TEST_P(InterruptedDay, ATravellerWhoWasAtTheWindowIsStillToCome) {
    game.wait(10);
    const auto takingsBefore = takings();
    const auto papersBefore = papers();
    // A passport on the desk means that the visit has begun but not ended.
    playUntil(kCareful, [&] { return booth().autoFindPaper("Passport") != nullptr; });
    const std::string travelerId = booth().boothEnv().traveler->specId;

    game.killAndRestart();
    game.wait(1);
    game.clickButton("stash-resume");
    // The half-finished visit leaves no trace: money and papers are those from before the
    // traveller was called.
    EXPECT_EQ(takings(), takingsBefore);
    EXPECT_EQ(papers(), papersBefore);
    playUntil(kCareful, [&] { return booth().autoFindPaper("Passport") != nullptr; });
    EXPECT_EQ(booth().boothEnv().traveler->specId, travelerId);
}

}  // namespace
}  // namespace kestrova
