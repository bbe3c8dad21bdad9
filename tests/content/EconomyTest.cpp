// What the story's prices ask of a player: the nights of all its days, lived at a steady pace.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/Db.h"
#include "play/night/Family.h"
#include "support/data/TestDb.h"
#include "support/play/DayFixture.h"

namespace kestrova {
namespace {

constexpr int kHousehold = 4;
constexpr int kNightlyKeep = 50;

struct Outcome {
    std::string endId;
    int numAlive = 0;
    int savings = 0;
};

/// Buys nothing that is offered, and when the tin runs short goes without coal first, then medicine, then food.
void economise(Budget& budget) {
    for (const auto kind : {LineKind::HEAT, LineKind::MEDICINE, LineKind::FOOD}) {
        for (const auto& line : budget.lines()) {
            if (budget.total() < 0 && line->kind.type == kind) line->enabled = false;
        }
    }
}

/// No gifts, fines or allowances for attacks: only the pay.
Outcome liveOn(int travelersADay, bool easyMode) {
    TestStory story(testDb());
    for (int dayId = 1;; ++dayId) {
        Day day(story.dayRun, dayId);
        day.numProcessedTravelersPaid = travelersADay;
        Family family(testDb(), story.stats, *story.state, day.getSummary(), easyMode);
        economise(family.budget());
        family.applyBudget();
        if (family.wantEndId()) return {*family.wantEndId(), family.getNumMembersAlive(), family.budget().total()};
    }
}

TEST(Economy, TenTravellersADayJustKeepTheFamilyAndSixDoInEasyMode) {
    for (const auto& [enough, easyMode] : {std::pair(10, false), std::pair(6, true)}) {
        SCOPED_TRACE(enough);
        const Outcome outcome = liveOn(enough, easyMode);
        EXPECT_EQ(outcome.endId, "service");
        EXPECT_EQ(outcome.numAlive, kHousehold);
        EXPECT_LT(outcome.savings, kNightlyKeep);
        EXPECT_LT(liveOn(enough - 2, easyMode).numAlive, kHousehold);
    }
}

}  // namespace
}  // namespace kestrova
