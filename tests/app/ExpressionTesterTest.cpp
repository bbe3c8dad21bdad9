/*
 * Feeds split tokens to a condition evaluator, and to a solver that proposes values to satisfy
 * comparisons. Conditions run from left to right without precedence. An expander can supply the
 * value of a left side.
 */
#include "app/ExpressionTester.h"

#include <gmock/gmock.h>

#include "app/StringUtil.h"
#include "support/app/Expect.h"

namespace kestrova {
namespace {

using StringUtil::splitQuoted;

TEST(ExpressionTester, EvaluatesConditions) {
    // A false before && or a true before || settles the result, so "a == b && a == a || a == a" is
    // false despite its last part.
    const std::pair<const char*, bool> cases[] = {
        {"Ärger == äRGER", true},
        {"a != A", false},
        {"abc has \"\"", true},
        {"abc !has B", false},
        {"word < 1", true},
        {"0x10 >= 16", true},
        {"10 > 9", true},
        {"2 <= 1", false},
        {"a HAS a", false},
        {"a == b && a == a || a == a", false},
        {"a == a || a == b && a == b", true},
        {"a == a then b", true},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(ExpressionTester::testWithGlue(splitQuoted(text)), result) << text;
    EXPECT_FAILURE(ExpressionTester::testWithGlue(splitQuoted("? a == a &&"), 1), "Invalid conditional: ? a == a &&");
}

TEST(ExpressionTester, LooksUpOnlyTheLeftSidesThatCount) {
    std::vector<std::string> asked;
    const auto expander = [&](const std::string& name) {
        asked.push_back(name);
        return std::optional<std::string>();
    };
    EXPECT_TRUE(
        ExpressionTester::testWithGlue(splitQuoted("PASSTHROUGH == PASSTHROUGH && x == \"\" || y == z"), 0, expander));
    // x has no value and so equals "", which settles the ||; y isn't asked for.
    EXPECT_THAT(asked, testing::ElementsAre("x"));
}

TEST(ExpressionTester, SolvesEachComparison) {
    // c != 1 yields no solution, and f > y counts y as 0 to give 0 + 1.
    EXPECT_THAT(
        ExpressionTester::getSolutions(splitQuoted(R"(a == "r s" || b < 5 && c != 1 && "d e" !has x && f > y)")),
        testing::ElementsAre(R"(a = "r s")", "b = 4", R"("d e" = "")", "f = 1"));
}

}  // namespace
}  // namespace kestrova
