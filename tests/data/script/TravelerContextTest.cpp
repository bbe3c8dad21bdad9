/*
 * Runs small traveller scripts against a tiny world and inspects the finished specification. A
 * script sets variables, adds papers and branches on facts, after which the world supplies the
 * nation, city, duration and papers left open. The fixture's generator and its story and day facts
 * persist across calls within a test, so facts set between two runs steer the second.
 */
#include "data/script/TravelerContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Rand.h"
#include "app/Xml.h"
#include "data/facts/FactSet.h"
#include "data/facts/WorldDef.h"
#include "data/script/TravelerLib.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

struct TravelerContextTest : testing::Test {
    /// Runs the script "A".
    TravelerSpec make(std::string_view scripts) {
        // Library and context last for this call alone. Each call parses the script again and
        // shares nothing with the last one but the generator and the facts.
        const TravelerLib lib(TabParser(scripts).root);
        return TravelerContext(lib, world, storyFacts, dayFacts).makeTravelerSpec(rand, "A");
    }

    // Each open question has one possible answer here, which makes random choices predictable:
    // Vesk alone serves WORK, Zelkov is its sole city, and WORK has a single duration. Both
    // automatic papers belong to WORK.
    const WorldDef world{Xml::parseRoot(R"(<facts>
        <nations><nation name="Kalvoria" cities="Ostrel"/><nation name="Vesk" cities="Zelkov"/></nations>
        <durations><duration val="2" text="t" purposes="WORK"/></durations>
        <jobs><job val="Diver"/></jobs><districts><district val="Mill"/></districts><vaccines/>
        <purposes><purpose val="WORK" nations="Vesk"/></purposes>
        <autopapers><autopaper id="P" purposes="WORK"/><autopaper id="Q" purposes="WORK"/></autopapers>
        <confiscations/><rulebook/><misc/><locs/></facts>)")};
    FactSet storyFacts;
    FactSet dayFacts;
    Rand rand{5};
};

TEST_F(TravelerContextTest, TheWorldFillsInWhatTheScriptLeavesOpen) {
    const TravelerSpec worker = make("A\n\t= purpose WORK\n\t+ X\n\t+ Y\n\t+ Z\n\t- Y");
    EXPECT_EQ(worker.var("nation"), "Vesk");
    EXPECT_EQ(worker.var("issuingCity"), "Zelkov");
    EXPECT_EQ(worker.var("duration"), "2");
    EXPECT_EQ(worker.var("genderForced"), std::nullopt);
    // The list runs backwards: the script adds X and Z, with Y taken out again, then the world
    // adds P and Q.
    EXPECT_THAT(worker.initialPaperIds, ElementsAre("Q", "P", "Z", "X"));

    const TravelerSpec fixed =
        make("A\n\t= nation Vesk\n\t= purpose random\n\t= gender F\n\t= issuingCity Old-Tarn\n\t+ Q");
    EXPECT_EQ(fixed.var("purpose"), "WORK");
    // A dash stands for a space, and a city the world does not know is accepted when the script
    // names it.
    EXPECT_EQ(fixed.var("issuingCity"), "Old Tarn");
    EXPECT_EQ(fixed.var("genderForced"), "YES");
    // The script already added Q, so the automatic papers contribute P and do not double it.
    EXPECT_THAT(fixed.initialPaperIds, ElementsAre("P", "Q"));

    EXPECT_THAT(make("A\n\t= purpose WORK\n\tMANUALPAPERS").initialPaperIds, ElementsAre());

    const TravelerSpec grouped = make("A\n\t= purpose WORK\n\t( Twins\n\t\tPassport/Name\n\t\tPermit/Name");
    ASSERT_EQ(grouped.customFactGroups.size(), 1u);
    EXPECT_EQ(grouped.customFactGroups[0].id, "Twins");
    EXPECT_TRUE(grouped.customFactGroups[0].hasPath("Permit/Name"));
    EXPECT_EQ(grouped.customFactGroups[0].paths.size(), 2u);
}

// The three scripts express the same odds, 3 to 1, as a suffix, as a table and as a condition. Of
// 1000 runs 750 are expected, and 50 is more than three standard deviations.
TEST_F(TravelerContextTest, ChoicesFollowTheirWeights) {
    for (const char* script :
         {"A\n\t= v \"a b:3\" c", "A\n\t= v\n\t\tx 3 a b\n\t\tx 1 c", "A\n\t? RANDOM100 < 75\n\t\t= v \"a b\""}) {
        int count = 0;
        for (int i = 0; i < 1000; ++i) count += make(script).var("v") == "a b";
        EXPECT_NEAR(count, 750, 50) << script;
    }
}

TEST_F(TravelerContextTest, OnlyAnErrorDrawnAmongSeveralCountsAsRandom) {
    EXPECT_FALSE(make("A\n\t= error a").errorWasSetRandomly());
    // A later single value does not undo the random mark. An empty setting or an error block of
    // the traveller's own does, as the next two lines show.
    EXPECT_TRUE(make("A\n\t= error a b\n\t= error c").errorWasSetRandomly());
    EXPECT_FALSE(make("A\n\t= error a b\n\t= error").errorWasSetRandomly());
    EXPECT_FALSE(make("A\n\t= error a b\n\t* Own\n\t\t! P/x").errorWasSetRandomly());
}

TEST_F(TravelerContextTest, ConditionsBreaksAndFallbacksSteerTheScript) {
    constexpr const char* kScripts = R"(
A
	MANUALPAPERS
	= mood sour
	INCLUDE B
	+ Last
B
	? Game/Met == yes && mood == SOUR
		+ Letter
		BREAK
	? Day/Id > 3
		= fallback C
C
	MANUALPAPERS
	+ Other
)";
    // Neither fact is set yet, so both conditions fail and the script reaches its end.
    EXPECT_THAT(make(kScripts).initialPaperIds, ElementsAre("Last"));
    dayFacts.setValueInt("Day/Id", 4);
    // The fallback replaces the traveller altogether: the id becomes C and nothing from A remains,
    // not even Last.
    EXPECT_EQ(make(kScripts).id, "C");
    EXPECT_THAT(make(kScripts).initialPaperIds, ElementsAre("Other"));
    storyFacts.setValueText("Game/Met", "YES");
    // The break ends the including script as well, so Last is missing, and it comes before the
    // fallback that day 4 would otherwise trigger. Values compare without regard to case.
    EXPECT_THAT(make(kScripts).initialPaperIds, ElementsAre("Letter"));
    EXPECT_THAT(TravelerLib(TabParser(kScripts).root).getAllConditionalSolutions(),
                ElementsAre("Game/Met = yes", "Day/Id = 4"));
}

TEST_F(TravelerContextTest, FaultyScriptsNameTheirCulprit) {
    // Two of these would recurse without end if they were not caught: a block that includes itself
    // and one that falls back on itself.
    const std::pair<const char*, const char*> cases[] = {
        {"B", "Traveler not found: A"},
        {"A\n\tINCLUDE B", "Included traveler not found: B"},
        {"A\n\tdance now", "Unknown block node: dance now"},
        {"A\n\t= v\n\t\tx 0 a", "Invalid choice: x 0 a"},
        {"A\n\t= v a:lots", "Invalid choice: a:lots"},
        {"A\n\t? Traveler/Approval == x", "Invalid TravelerContext lhs: Traveler/Approval"},
        {"A\n\t? Day/Id", "Invalid conditional: "},
        {"A\n\tINCLUDE A", "includes itself: A"},
        {"A\n\t= fallback A", "falls back on itself: A"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { make(script); }, failsWith(message));
    }
}

}  // namespace
}  // namespace kestrova
