/*
 * Holds the incomes and expenses of a budget as a sorted list and decides which ones can be paid.
 * `addLine` sorts after every addition, and `balance` relies on that order: it goes from the back
 * and switches optional lines off until the total is no longer negative. The sums are worked out
 * afresh on each call, so a changed cost or switch counts at once.
 */
#include "play/night/Budget.h"

#include <fmt/format.h>

#include <utility>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "data/loc/Lang.h"
#include "data/script/OpHelper.h"

namespace kestrova {
namespace {

using Lines = std::vector<std::shared_ptr<Budget::Line>>;

// Incomes come before expenses, then duties before optional lines. An optional 5 precedes a duty
// of -5, which precedes an optional 0, yet the 5 does not precede the 0.
bool comesBefore(const Budget::Line& a, const Budget::Line& b) {
    if (a.cost > 0 && b.cost < 0) return true;
    if (a.cost < 0 && b.cost > 0) return false;
    return !a.isOptional() && b.isOptional();
}

/// No library sort can stand in for this one. A cost of 0 makes the comparison intransitive, and the places in which
/// this leaves equal lines decide which expense is given up first.
void quicksort(Lines& lines, int lo, int hi) {
    // Refers to the line itself and not to its slot, so swapping the pointers does not change the
    // pivot. The range must not be empty.
    const Budget::Line& pivot = *lines[(lo + hi) / 2];
    int i = lo;
    int j = hi;
    while (i <= j) {
        while (i < hi && comesBefore(*lines[i], pivot)) ++i;
        while (j > lo && comesBefore(pivot, *lines[j])) --j;
        // Equal lines are swapped too: two equal lines A, B come out as B, A.
        if (i <= j) std::swap(lines[i++], lines[j--]);
    }
    if (lo < j) quicksort(lines, lo, j);
    if (i < hi) quicksort(lines, i, hi);
}

/// Saturates, so that no fortune wraps round into a debt.
int sumOf(const Lines& lines, bool (*counts)(const Budget::Line&)) {
    double sum = 0;
    for (const auto& line : lines) {
        if (counts(*line)) sum += line->cost;
    }
    return Num::toInt(sum);
}

}  // namespace

const OpList& Budget::Line::branch(bool yes) const {
    // Static, so that the returned reference stays valid when there is no list to refer to.
    static const OpList kNoSteps;
    const OpList* steps = yesNoOp ? OpHelper::getRunOps(yesNoOp, yes ? "YES" : "NO") : nullptr;
    return steps ? *steps : kNoSteps;
}

std::optional<std::string> Budget::Line::renameSleepButton() const {
    constexpr std::string_view kPrefix = "RenameSleepButton";
    for (const OpPtr& op : branch(true)) {
        const auto* action = op->as<Op::EnableButton>();
        if (action && action->buttonId.starts_with(kPrefix)) {
            return StringUtil::trim(action->buttonId.substr(kPrefix.size()));
        }
    }
    return std::nullopt;
}

void Budget::addLine(LineKind kind, std::string name, int cost, std::optional<MustPay> mustPay, OpPtr yesNoOp) {
    // Without a given duty, -20 becomes optional but enabled, while 0 or 30 becomes
    // `MustPay::YES`.
    const MustPay duty = mustPay.value_or(cost < 0 ? MustPay::OPTIONAL_DEFAULTYES : MustPay::YES);
    lines_.push_back(std::make_shared<Line>(Line{.kind = std::move(kind),
                                                 .name = std::move(name),
                                                 .cost = cost,
                                                 .enabled = duty != MustPay::OPTIONAL_DEFAULTNO,
                                                 .mustPay = duty,
                                                 .yesNoOp = std::move(yesNoOp)}));
    quicksort(lines_, 0, static_cast<int>(lines_.size()) - 1);
}

void Budget::updateLineCost(std::string_view name, int cost) {
    for (const auto& line : lines_) {
        if (line->name == name) line->cost = cost;
    }
}

int Budget::profit() const {
    // Ignores the switches. With 30 earned, a duty of -10 and an enabled option of -25, the profit
    // is 20 but the total is -5.
    return sumOf(lines_, [](const Line& line) { return line.cost > 0 || !line.isOptional(); });
}

int Budget::total() const {
    return sumOf(lines_, [](const Line& line) { return line.enabled; });
}

bool Budget::willPay(std::string_view lineName) const {
    for (const auto& line : lines_) {
        if (line->name == lineName) return line->enabled;
    }
    return false;
}

BalanceResult Budget::balance() {
    BalanceResult result;
    // With 30, a duty of -10 and options of -15 and -10, the total is -5. Dropping the last option
    // gives 5 and ends the loop with index 3. Duties are never dropped, so the total can stay
    // negative.
    for (int i = static_cast<int>(lines_.size()) - 1; i >= 0 && total() < 0; --i) {
        Line& line = *lines_[i];
        if (line.enabled && line.isOptional()) {
            line.enabled = false;
            result.rejectedLineIndex = i;
        }
    }
    return result;
}

std::optional<std::string> Budget::getRenameSleepButton() const {
    for (const auto& line : lines_) {
        if (!line->enabled) continue;
        if (const auto textId = line->renameSleepButton()) return lang_.text(*textId);
    }
    return std::nullopt;
}

std::string Budget::toString() const {
    std::string listing;
    for (const auto& line : lines_) {
        // Names are padded or cut to 15 characters to keep the columns straight.
        listing += fmt::format("{:<15.15} {:>5} {}\n", line->name, line->cost, line->enabled ? '*' : '-');
    }
    return listing + fmt::format("{:<15} {:>5}", "TOTAL", total());
}

}  // namespace kestrova
