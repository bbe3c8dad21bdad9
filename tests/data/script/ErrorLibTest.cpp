/*
 * Filters scripted errors by pattern and by traveller, then draws from them. The library parses
 * the script, and a context of papers, data and ignored groups decides which errors fit. The maker
 * picks among the matches and remembers recent groups, so its results depend on earlier calls to
 * the same maker.
 */
#include "data/script/ErrorLib.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/Rand.h"
#include "data/script/ErrorMaker.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

std::vector<std::string> idsOf(const std::vector<ErrorPtr>& errors) {
    std::vector<std::string> ids;
    for (const ErrorPtr& error : errors) ids.push_back(error->id);
    return ids;
}

TEST(ErrorLib, OffersTheErrorsThatFitTheTraveler) {
    const ErrorLib lib(std::string_view(R"(
*Needs
	\ $1
Card-Hidden $Needs Card
Pass-Date $Needs Pass
Pass-Late
	\ FILTER has ADDITIONAL
Pass-Loose
	\ two tokens
ALWAYS-Vesk
	\ NATION == vesk || NATION == Sadrin
)"));
    ErrorContext context{{"Pass"}, {{"NATION", "Vesk"}, {"FILTER", ""}}};
    // Card-Hidden matches the pattern, but the traveller has no Card. Pass-Late waits for a filter
    // entry that is added further down. Pass-Date matches twice and is listed once.
    EXPECT_THAT(idsOf(lib.getErrorsForContext("hidden pass- -date", context)), ElementsAre("Pass-Date", "Pass-Loose"));
    EXPECT_THAT(idsOf(lib.getAlwaysErrorsForContext(context)), ElementsAre("ALWAYS-Vesk"));

    context.addToFilter("ADDITIONAL");
    // An error made from a template belongs to the template's group, and one without a template
    // forms a group under its own id. Ignoring these two therefore leaves Pass-Late.
    context.ignoreGroupIds = {"Needs", "Pass-Loose"};
    context.data["NATION"] = "Kalvoria";
    EXPECT_THAT(idsOf(lib.getErrorsForContext(".", context)), ElementsAre("Pass-Late"));
    EXPECT_THAT(lib.getAlwaysErrorsForContext(context), testing::IsEmpty());

    // Without a context duplicates remain: Pass-Date is hit by Date and again by Pass-D.
    EXPECT_THAT(idsOf(lib.getMatchingErrors("Card Date Pass-D")), ElementsAre("Pass-Date", "Pass-Date", "Card-Hidden"));
    EXPECT_EQ(lib.findError("Card-Hidden")->getHiddenPaperId(), "Card");
    EXPECT_EQ(lib.findError("ALWAYS-Vesk"), nullptr);
}

TEST(ErrorMaker, AvoidsItsLastFourGroupsWhileAnotherIsLeft) {
    const ErrorLib lib(std::string_view("a1 A\na2 A\nb\nc\nd\ne\nf\n"));
    Rand rand(3);
    ErrorMaker maker(rand, lib);
    std::vector<std::string> groups;
    for (int i = 0; i < 200; ++i) {
        groups.push_back(maker.makeError(".", {})->groupId);
        // The window holds the new group and the four before it, so it needs five entries. Six
        // groups exist, so avoiding four leaves two to choose from.
        if (i >= 4) {
            ASSERT_EQ(std::set(groups.end() - 5, groups.end()).size(), 5u);
        }
    }
    // Where a single group matches, avoiding it would leave nothing, so it is allowed to repeat.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(maker.makeError("^b", {})->id, "b");
    EXPECT_EQ(maker.makeError("nothing", {}), nullptr);
}

TEST(ErrorMaker, DrawsGroupsEvenlyAndRareErrorsLess) {
    const ErrorLib lib(std::string_view("a1 A\na2 A\na3 A\nb<rare>\n"));
    Rand rand(3);
    int numRare = 0;
    // A new maker for each draw keeps the memory of recent groups out of the statistics. Drawing
    // evenly by group would give b 2000 hits and drawing by error 1000. The rare mark lowers the
    // group's share to 1500, and the tolerance of 100 is over three standard deviations.
    for (int i = 0; i < 4000; ++i) numRare += ErrorMaker(rand, lib).makeError(".", {})->isRare();
    EXPECT_NEAR(numRare, 4000 * 0.375, 100);
}

}  // namespace
}  // namespace kestrova
