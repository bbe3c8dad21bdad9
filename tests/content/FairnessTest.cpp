// Whatever the booth holds against a traveller, an inspector who looks must be able to show.

#include <algorithm>
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "content/Shift.h"
#include "data/script/OpHelper.h"
#include "play/day/Traveler.h"

namespace kestrova::content {
namespace {

using testing::IsEmpty;

/// Questions every discrepancy in sight and uses the tools that this offers, until nothing new turns up.
void investigate(Shift& shift) {
    // Grows by one pair a round, so the loop ends once the pairs in sight have all been asked
    // about.
    std::vector<CorrelationPair> asked;
    while (!shift.engine.wantLeaveEarly) {
        // Fetched anew each round, because an answer or a tool can bring up new pairs or remove
        // old ones. The local copy also keeps `next` valid until its paths have been taken.
        const std::vector<CorrelationPair> pairs = shift.env().autoGetInspectableErrorPairs();
        const auto next =
            std::ranges::find_if(pairs, [&](const auto& pair) { return !std::ranges::count(asked, pair); });
        if (next == pairs.end()) return;
        asked.push_back(*next);

        const std::array paths{next->left, next->right};
        // A failed ASSERT leaves only this function. The caller goes on with the traveller as it
        // is.
        ASSERT_EQ(shift.env().getFactRelationship(paths[0], paths[1]).kind, FactRelationship::Kind::DISAGREE)
            << next->toString();
        ASSERT_TRUE(OpHelper::getRunOps(shift.env().getOpForInvalidFactPaths(paths), "Interrogate"))
            << next->toString();
        shift.engine.interrogateFactPaths(paths);
        shift.settle();
        shift.useTools();
    }
}

// A traveller without errors must not offer a single pair, or the player would be led to accuse
// the innocent. One with errors may be cleared by the investigation. If errors remain, there must
// still be a pair to point at and a citation text other than the one for a clear entry.
void expectProvable(Shift& shift) {
    SCOPED_TRACE(shift.env().traveler->getDescription());
    if (!shift.env().hasErrors()) {
        EXPECT_TRUE(shift.env().autoGetInspectableErrorPairs().empty());
        return;
    }
    investigate(shift);
    if (!shift.env().hasErrors()) return;
    EXPECT_FALSE(shift.env().autoGetInspectableErrorPairs().empty());
    EXPECT_NE(shift.env().getCiteText(), shift.env().run.db.lang.text("env_clearforentry"));
    if (shift.day.hasFeature(Feature::DENIAL_REASON)) {
        EXPECT_TRUE(shift.engine.getEnabled(EngineAction::DENIALREASON));
    }
}

// Starts from the ids of the known errors and strikes out those that turn up, so an error that no
// traveller ever carries fails the test as well.
TEST(Fairness, EveryFaultOfTheQueueCanBeShownAndEveryErrorOccurs) {
    constexpr int kTravelersADay = 120;
    Edition edition;
    std::set<std::string> unmet;
    for (const ErrorPtr& error : edition.db.errorLib.debugGetErrors()) unmet.insert(error->id);
    // It stands in for the error of whichever poster is drawn.
    unmet.erase("Traveler-Criminal");

    for (Column column : allColumns(edition.db)) {
        SCOPED_TRACE(column.name());
        Shift shift(edition, column);
        // HasFailure stays true once anything has failed, so later columns then receive nobody.
        // The list of unmet errors may be long in that case merely because the run was cut short.
        for (int i = 0; i < kTravelersADay && !HasFailure(); ++i) {
            // Every fourth traveller, beginning with the first, is a STRANGER: 30 of 120 in each
            // column.
            shift.receive(i % 4 ? "FAULTY" : "STRANGER");
            // Noted before the investigation, which can clear errors away.
            for (const ErrorPtr& error : shift.env().appliedErrors()) unmet.erase(error->id);
            expectProvable(shift);
        }
    }
    EXPECT_THAT(unmet, IsEmpty());
}

TEST(Fairness, DoubtsAreLaidToRestAndFaultsAreNot) {
    struct Case {
        const char* traveler;
        int day;
        // Whether the errors that the traveller arrives with are gone after the questions and
        // tools. FORGETFUL on day 3 starts with errors and ends with none, while LAPSED on day 2
        // keeps some.
        bool admissibleOnceInvestigated;
    };
    Edition edition;
    for (const Case& test : std::vector<Case>{{"OUTSIDER", 1, false},
                                              {"LAPSED", 2, false},
                                              {"FORGETFUL", 3, true},
                                              {"FALSE_TOWN", 5, false},
                                              {"FORGER", 7, false},
                                              {"RESPELLED", 8, true},
                                              {"FUGITIVE", 11, false},
                                              {"SMUGGLER", 13, false},
                                              {"PUMP_HAND", 15, true},
                                              {"MOURNER", 17, false},
                                              {"BARGEMAN", 22, false},
                                              {"NEIGHBOUR", 25, false}}) {
        SCOPED_TRACE(test.traveler);
        // A new shift for each case, so no traveller is affected by the one before.
        Shift shift(edition, {test.day});
        shift.receive(test.traveler);
        EXPECT_TRUE(shift.env().hasErrors());
        investigate(shift);
        EXPECT_EQ(shift.env().hasErrors(), !test.admissibleOnceInvestigated);
    }
}

// If all true dates of birth fell on one day, a forged one would give itself away.
TEST(Fairness, BirthdaysAreSpreadOverTheYear) {
    Edition edition;
    Shift shift(edition, {1});
    std::set<std::string> birthdays;
    for (int i = 0; i < 20; ++i) {
        shift.receive("STRANGER");
        // std::size counts the closing null of the literal and gives 5, which skips a four-digit
        // year and the character after it. What is left is the month and day. A text shorter than
        // five characters would throw.
        birthdays.insert(shift.env().getFactValueText("Passport/BirthDate").substr(std::size("1982")));
    }
    // At least 13 different days out of 20, which leaves room for a few chance repeats.
    EXPECT_GT(birthdays.size(), 12u);
}

TEST(Fairness, EveryRuleInForceIsInTheBook) {
    Edition edition;
    for (Column column : allColumns(edition.db)) {
        Shift shift(edition, column);
        for (const auto& [slot, rule] : shift.day.rules) {
            EXPECT_TRUE(shift.env().autoCanInspectFactPath("Rules/" + rule)) << column.name() << ": " << rule;
        }
    }
}

TEST(Fairness, ADayThatOnlyABomberEndsKeepsOfferingAnAdmissibleOne) {
    Edition edition;
    for (Column column : allColumns(edition.db)) {
        Shift shift(edition, column);
        if (!shift.day.hasFeature(Feature::SUICIDE_BOMBER)) continue;
        // The last traveller listed for such a day must carry the bomb and yet have papers without
        // errors, so that refusing on their account is not the right answer.
        shift.receive(std::string(shift.day.travelerIds.back()));
        EXPECT_TRUE(shift.env().traveler->hasBomb()) << column.name();
        EXPECT_FALSE(shift.env().hasErrors()) << column.name();
    }
}

}  // namespace
}  // namespace kestrova::content
