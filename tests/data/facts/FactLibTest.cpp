/*
 * Checks how a FactLib built from one small XML document answers questions about papers, nations,
 * purposes, dates and faults. The fixture parses kFile afresh for each test and pairs the library
 * with a generator seeded with 1, so the random parts repeat from run to run. Expected strings,
 * counts and ranges come straight from the attributes in kFile, so an edit there can shift several
 * tests. The last test damages copies of the same text and checks that construction throws.
 */
#include "data/facts/FactLib.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using namespace testing;

// Small irregularities here carry tests: Sadrin has no cities, jobs is empty, two papers share the
// id Card, and some lists are split by two spaces. The damage table at the end replaces exact
// pieces of this text, so the misc element, the opening tag of Docket and the pattern ending in
// /name must keep their spelling.
constexpr const char* kFile = R"(<facts>
<nations><nation name="Kalvoria" cities="Ostrel;Varn"/><nation name="Vesk" cities="Zelkov"/><nation name="Sadrin"/></nations>
<durations><duration val="1" text="month" purposes="KINFOLK"/><duration val="6" text="half" purposes="WORK"/></durations>
<jobs/><districts><district val="Varn"/><district val="Mill"/></districts><vaccines/>
<purposes>
    <purpose val="KIN" nations="Vesk  Kalvoria"/>
    <purpose val="WORK" nations="Vesk" chance="3" rule="Permit" chooseforinvalid="no"/>
</purposes>
<autopapers><autopaper id="Card"/><autopaper id="Docket" purposes="WORK" rule="NeedDocket"/></autopapers>
<confiscations/>
<rulebook><page id="a"/><page id="b" rule="Permit"/><page id="c" confiscation="Vesk"/></rulebook>
<misc/>
<locs><loc id="Varn" val="Varnholt"/><loc id="Card" val="card"/><loc id="cite" val="Bad $fact on $paper"/>
    <loc id="missing" val="No $paper"/></locs>
<groups>
    <group id="Town[NATION]"><path val=".*/name" proxy="Card/Exists"/><path val="Rules/Towns[NATION]"/></group>
</groups>
<paper id="Rules" stay="day" noticeerrorLib="no">
    <fact id="Towns[NATIONS]" val="[NATIONS]: [ISSUINGCITIES]"/><fact id="Wards" val="[DISTRICTS]" noticeerrorLib="true"/>
</paper>
<paper id="Card"><fact id="Replaced"/></paper>
<paper id="Card">
    <fact id="Exists"/><fact id="Name"/><fact id="ExpirationDate" range="20 900"/>
    <fact id="Seal"><cite val="Forged" when="INVALID"/>
        <invalidate path="Card" when="NONE"/><invalidate path="Rules/Wards" whenNot="NONE" nation="Vesk"/></fact>
</paper>
<paper id="Docket"><fact id="NameOfFirm" cite="Always this"><cite val="Never this"/></fact>
    <fact id="ExpirationDate" range="1  2"/></paper>
</facts>)";

struct FactLibTest : Test {
    const FactLib lib{Xml::parseRoot(kFile)};
    Rand rand{1};
};

TEST_F(FactLibTest, ExpandsFactsOverNationsAndDistricts) {
    const FactSet rules = lib.getFacts("Rules");
    // Towns becomes one fact for each of the three nations, Sadrin included although it has no
    // cities, and Wards is the fourth.
    EXPECT_EQ(rules.size(), 4u);
    // Cities come out one to a line and pass through locs: Varn has an entry and reads Varnholt,
    // Ostrel has none and stays as it is.
    EXPECT_EQ(rules.getValueText("Rules/TownsKalvoria"), "Kalvoria: Ostrel\nVarnholt");
    EXPECT_EQ(rules.getValueText("Rules/Wards"), "Varnholt\nMill");
    // The "no" on the paper reaches its facts unless a fact sets its own value, as Wards does.
    EXPECT_FALSE(lib.getShouldNoticeError("Rules/TownsVesk"));
    EXPECT_TRUE(lib.getShouldNoticeError("Rules/Wards"));
    // A leading tilde does not hinder the lookup. The second Card element takes the place of the
    // first, so Replaced is gone.
    EXPECT_TRUE(lib.hasFact("~Card/Name"));
    EXPECT_FALSE(lib.hasFact("Card/Replaced"));
}

TEST_F(FactLibTest, CitesByTheFirstRuleThatFits) {
    // Seal has a cite for INVALID only, so NONE falls back to the general "cite" text with $fact
    // and $paper filled in. A value of NO picks the "missing" text instead. The cite attribute of
    // NameOfFirm comes before its nested cite element.
    const struct {
        const char *path, *value, *text;
    } cases[] = {
        {"Card/Seal", "INVALID", "Forged"},      {"Card/Seal", "NONE", "Bad Seal on card"},
        {"Card/Exists", "NO", "No card"},        {"Docket/NameOfFirm", "x", "Always this"},
        {"Rules/TownsVesk", "", "Vesk: Zelkov"}, {"Card/Nothing", "", "UNKNOWN"},
    };
    for (const auto& [path, value, text] : cases) EXPECT_EQ(lib.getCiteText(path, value), text);
}

TEST_F(FactLibTest, OneWrongFactSpoilsOthersByValueAndNation) {
    // The first invalidate names no nation and so holds for Sadrin too, but needs NONE. The second
    // needs Vesk and any value except NONE.
    EXPECT_TRUE(lib.getFactInvalidatesPath("Card/Seal", "NONE", "Sadrin", "Card"));
    EXPECT_FALSE(lib.getFactInvalidatesPath("Card/Seal", "INVALID", "Sadrin", "Card"));
    EXPECT_TRUE(lib.getFactInvalidatesPath("Card/Seal", "INVALID", "Vesk", "Rules/Wards"));
    EXPECT_FALSE(lib.getFactInvalidatesPath("Card/Seal", "NONE", "Vesk", "Rules/Wards"));
    EXPECT_FALSE(lib.getFactInvalidatesPath("Card/Seal", "INVALID", "Sadrin", "Rules/Wards"));
}

TEST_F(FactLibTest, ALongLivedPaperOutlastsTheStay) {
    const RandState before = rand.getState();
    // Rules has no ExpirationDate fact, so the date comes back unchanged and no random number is
    // drawn.
    EXPECT_EQ(lib.generatePaperExpirationDate(rand, "Rules", 1000, 6), 1000);
    EXPECT_EQ(rand.getState(), before);
    for (int i = 0; i < 100; ++i) {
        // The floor fits 31 days per unit of stay plus 5: 1000 + 6 * 31 + 5 = 1191. The ceiling is
        // 1000 plus the 900 from the range.
        EXPECT_THAT(lib.generatePaperExpirationDate(rand, "Card", 1000, 6), AllOf(Ge(1191), Lt(1900)));
        // With a stay of 40 the floor, 1000 + 40 * 31 + 5 = 2245, lies beyond 1900, so the window
        // becomes the 60 days from there.
        EXPECT_THAT(lib.generatePaperExpirationDate(rand, "Card", 1000, 40), AllOf(Ge(2245), Lt(2305)));
        EXPECT_THAT(lib.generatePaperExpirationDate(rand, "Docket", 1000, 6), AllOf(Ge(1010), Lt(1030)));
    }
}

TEST_F(FactLibTest, GroupsExpandPatternsAndTheNation) {
    // Asking for Sadrin first shows that one nation's expansion does not leak into the next call.
    lib.getFactGroups("Sadrin");
    const FactGroup group = lib.getFactGroups("Vesk").at(0);
    EXPECT_EQ(group.id, "TownVesk");
    // The pattern ignores case and may match just the start of a fact id, which is how it finds
    // both Name and NameOfFirm. The proxy Card/Exists belongs to the group but forms no pair.
    EXPECT_THAT(group.autoGetCorrelationPairs("Rules/TownsVesk"),
                UnorderedElementsAre(CorrelationPair{"Rules/TownsVesk", "Card/Name"},
                                     CorrelationPair{"Rules/TownsVesk", "Docket/NameOfFirm"}));
    EXPECT_TRUE(group.hasPath("Card/Exists"));
    EXPECT_EQ(group.getProxiedPath("Docket/NameOfFirm"), "Card/Exists");
    EXPECT_EQ(group.getProxiedPath("Elsewhere"), "Elsewhere");
}

TEST_F(FactLibTest, PurposesFollowNationRuleAndWeight) {
    int numWork = 0;
    for (int i = 0; i < 2000; ++i) {
        // The rule Permit is met because it occurs inside "NeedPermit;".
        numWork += lib.getRandomPurpose(rand, "Vesk", "NeedPermit;") == "WORK";
        // The final true asks for a purpose fit for an invalid case, which WORK declines with
        // chooseforinvalid.
        ASSERT_EQ(lib.getRandomPurpose(rand, "Vesk", "NeedPermit;", true), "KIN");
        ASSERT_EQ(lib.getRandomPurpose(rand, "Vesk", "Other;"), "KIN");
    }
    // WORK weighs 3 against the default 1 of KIN, so 3/4 of 2000 draws are expected. The standard
    // deviation is about 19, which makes 80 a wide margin.
    EXPECT_NEAR(numWork, 1500, 80);
    EXPECT_EQ(lib.getRandomPurpose(rand, "Sadrin", ""), std::nullopt);
    // KIN matches the duration whose purposes read KINFOLK, as part of the word is enough.
    EXPECT_EQ(lib.getRandomDuration(rand, "KIN"), "1");
    EXPECT_THAT(lib.getAutoPaperIds("WORK", "NeedDocket;"), ElementsAre("Card", "Docket"));
    EXPECT_THAT(lib.getAutoPaperIds("KIN", "NeedDocket;"), ElementsAre("Card"));
    // Page a has no condition, b needs the Permit rule and c a confiscation for Vesk. Each page
    // shown adds its id and a dash.
    EXPECT_EQ(lib.getRulebookPageMask("NeedPermit;", std::nullopt), "a-b-");
    EXPECT_EQ(lib.getRulebookPageMask("", "Vesk"), "a-c-");
}

TEST_F(FactLibTest, AccessListsHoldTheHomeNationExactlyWhenAsked) {
    for (int i = 0; i < 50; ++i) {
        EXPECT_THAT(lib.getRandomAccessNations(rand, true, 2), AllOf(SizeIs(2), Contains("Kalvoria")));
        // Asking for four yields two, since only two nations remain without Kalvoria.
        EXPECT_THAT(lib.getRandomAccessNations(rand, false, 4), UnorderedElementsAre("Vesk", "Sadrin"));
    }
}

TEST_F(FactLibTest, FaultsNameTheirCulprit) {
    EXPECT_THAT([&] { lib.getRandomNationality(rand, "FUN"); }, failsWith("Unknown purpose: FUN"));
    EXPECT_THAT([&] { lib.getRandomJob(rand); }, failsWith("no job"));
    EXPECT_THAT([&] { lib.getRandomIssuingCity(rand, "Sadrin"); }, failsWith("Sadrin"));

    // Each replacement leaves well-formed XML, so parsing succeeds and the error comes from the
    // FactLib constructor.
    const std::tuple<const char*, const char*, const char*> damage[] = {
        {"<misc/>", "", "facts is missing element misc"},
        {"<paper id=\"Docket\">", "<paper>", "paper is missing attribute id"},
        {".*/name", "*(", "*("},
    };
    for (const auto& [from, to, message] : damage) {
        const Xml root = Xml::parseRoot(StringUtil::replace(kFile, from, to));
        EXPECT_THAT([&] { FactLib{root}; }, failsWith(message));
    }
}

}  // namespace
}  // namespace kestrova
