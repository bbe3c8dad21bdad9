/*
 * Checks how a night's budget orders its lines, balances itself, sums up and acts on the player's
 * choices. Tests first fill in the day and the story's facts, because night() reads them when it
 * builds the family and balances the budget. Ticking a line afterwards changes that budget in
 * place, and sleep() settles it. Another call of night() replaces the family, so a reference to an
 * earlier budget or line must not be kept across it.
 */
#include "play/night/Budget.h"

#include <algorithm>
#include <climits>
#include <set>

#include "NightFixture.h"

namespace kestrova {
namespace {

using namespace testing;
using NightBudget = NightFixture;

// Six paid travellers at 5 each earn 30, so 30 + 30 - 20 - 10 - 20 leaves 10. The profit of 40
// takes in savings, salary and rent but not the optional heat and food.
TEST_F(NightBudget, AnOrdinaryNightListsIncomeThenRentThenComforts) {
    EXPECT_EQ(night().budget().toString(), "savings            30 *\n"
                                           "salary 6           30 *\n"
                                           "rent              -20 *\n"
                                           "heat              -10 *\n"
                                           "food              -20 *\n"
                                           "TOTAL              10");
    EXPECT_EQ(fact("Night/Profit"), "40");
}

// The penalty cost is the sum for both fines, not a price for one: 30 + 30 + 25 - 15 - 20 - 10 -
// 20 is 20. Without heat and food the profit is 50.
TEST_F(NightBudget, FinesAreForcedAndGiftsCountAsIncome) {
    day.numPenalties = 2;
    day.penaltyCost = 15;
    day.bribeMoney = 25;
    EXPECT_EQ(night().budget().total(), 20);
    EXPECT_FALSE(line("penalties 2").isOptional());
    EXPECT_EQ(family->budget().profit(), 50);
}

// With salary 30 and costs of 50, the total is savings less 20. Savings of 19 fall short by 1, so
// food at index 4 goes and 19 remains. At -1 food is not enough and heat goes too, and the
// reported index is that of the last line given up. At -15 the forced rent still leaves a debt of
// 5.
TEST_F(NightBudget, BalancingGivesUpOptionalLinesFromTheBottom) {
    const struct {
        int savings;
        std::optional<int> rejected;
        bool heat, food;
        int total;
    } cases[] = {{20, std::nullopt, true, true, 0},
                 {19, 4, true, false, 19},
                 {-1, 3, false, false, 9},
                 {-15, 3, false, false, -5}};
    for (const auto& expected : cases) {
        Budget& budget = night().budget();
        budget.updateLineCost("savings", expected.savings);
        EXPECT_EQ(budget.balance().rejectedLineIndex, expected.rejected);
        EXPECT_EQ(budget.willPay("heat"), expected.heat);
        EXPECT_EQ(budget.willPay("food"), expected.food);
        EXPECT_EQ(budget.total(), expected.total);
    }
}

TEST_F(NightBudget, NoMixOfCostsLosesALineOrPutsIncomeBelowAnExpense) {
    Budget budget(lang);
    // The formula gives the odd costs -3 to 5, so no line costs zero, and 40 rounds pair each of
    // these five costs with each of the three payment kinds.
    for (int i = 0; i < 40; ++i) {
        budget.addLine(LineKind::CUSTOM, std::to_string(i), (i * 7 % 5 - 2) * 2 + 1, MustPay(i * 5 % 3));
    }
    // The set compares the line pointers, so 40 distinct ones mean that no line was lost or
    // doubled.
    EXPECT_EQ(std::set(budget.lines().begin(), budget.lines().end()).size(), 40u);
    EXPECT_TRUE(std::ranges::is_partitioned(budget.lines(), [](const auto& line) { return line->cost > 0; }));
}

// The exact sum is INT_MAX + 100 - 50. The limit has to apply to the finished sum, since capping
// right after the salary and then subtracting would give INT_MAX - 50.
TEST_F(NightBudget, AFortuneNeverWrapsIntoADebt) {
    story.facts.setValueInt("Night/Savings", INT_MAX);
    day.numProcessedTravelersPaid = 20;
    EXPECT_EQ(night().budget().total(), INT_MAX);
}

TEST_F(NightBudget, TheKindWordOfACustomLineDecidesWhetherItIsPaid) {
    // Ample savings keep balancing from switching off an optional line, which would hide its own
    // default.
    story.facts.setValueInt("Night/Savings", 500);
    nightWith("> a | -1\n> b | 1\n> c | -1 | MUSTPAY\n> d | 1 | YES\n> e e | -1 | NO\n> f | lots | WHATEVER");
    // Without a kind word, a cost is optional and an income is fixed. An unknown word makes the
    // line fixed, and an unreadable cost counts as 0.
    const std::tuple<const char*, int, MustPay, bool> cases[] = {{"a", -1, MustPay::OPTIONAL_DEFAULTYES, true},
                                                                 {"b", 1, MustPay::YES, true},
                                                                 {"c", -1, MustPay::YES, true},
                                                                 {"d", 1, MustPay::OPTIONAL_DEFAULTYES, true},
                                                                 {"e e", -1, MustPay::OPTIONAL_DEFAULTNO, false},
                                                                 {"f", 0, MustPay::YES, true}};
    for (const auto& [name, cost, mustPay, enabled] : cases) {
        EXPECT_THAT(line(name), FieldsAre(LineKind(LineKind::CUSTOM, name), name, cost, enabled, mustPay, IsNull()));
    }
    // 500 + 30 - 20, with b and c cancelling out. The optional income d is left out of the profit.
    EXPECT_EQ(fact("Night/Profit"), "510");
}

// The ++1 steps would show 2 if a branch ran twice. The branch of boots adds two lines while the
// budget is being applied, and soap has no NO branch, so leaving it unticked sets nothing.
TEST_F(NightBudget, EachChoiceRunsItsBranchOnceAtSleepEvenWhileLinesAreAdded) {
    nightWith(
        "> boots | -1 | YES\n\t> YES\n\t\t= Boots ++1\n\t\t> laces | 2\n\t\t> polish | 3\n\t> NO\n\t\t= Barefoot 1\n"
        "> radio | -1 | NO\n\t> YES\n\t\t= Radio 1\n\t> NO\n\t\t= Silence ++1\n"
        "> soap | -1 | NO\n\t> YES\n\t\t= Soap 1");
    EXPECT_EQ(fact("Boots"), "absent");
    sleep();
    for (const char* path : {"Boots", "Silence"}) EXPECT_EQ(fact(path), "1") << path;
    for (const char* path : {"Barefoot", "Radio", "Soap"}) EXPECT_EQ(fact(path), "absent") << path;
}

TEST_F(NightBudget, ATickedLineMayRenameTheSleepButton) {
    const Budget& budget = nightWith("> bus | -1 | NO\n\t> YES\n\t\t@ RenameSleepButton go").budget();
    EXPECT_EQ(budget.getRenameSleepButton(), std::nullopt);
    // The name is worked out when asked for, so ticking the line is enough and the night need not
    // be built again.
    line("bus").enabled = true;
    EXPECT_EQ(budget.getRenameSleepButton(), "Go now");
}

}  // namespace
}  // namespace kestrova
