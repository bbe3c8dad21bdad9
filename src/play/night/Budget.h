#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/script/Op.h"

namespace kestrova {

class Lang;

/// What a budget line is for. The automated player goes by it; the budget itself goes by names.
struct LineKind {
    enum Type { SAVINGS, SALARY, PENALTIES, BRIBES, RENT, FOOD, HEAT, MEDICINE, CUSTOM };

    LineKind(Type type, std::string param = {}) : type(type), param(std::move(param)) {}
    bool operator==(const LineKind&) const = default;

    Type type;

    /// The member's id for MEDICINE, and the line's shown name for CUSTOM.
    std::string param;
};

enum class MustPay { YES, OPTIONAL_DEFAULTYES, OPTIONAL_DEFAULTNO };

struct BalanceResult {
    /// The last line that had to be switched off; none when all was good.
    std::optional<int> rejectedLineIndex;
};

/// The money of one night: income and expenses, some of which the player may switch off.
class Budget {
public:
    struct Line {
        LineKind kind;

        /// As shown. Lines are also looked up by it.
        std::string name;

        /// Positive for income.
        int cost = 0;

        bool enabled = true;
        MustPay mustPay = MustPay::YES;

        /// The night step that made the line, when it has "YES" or "NO" branches to run at settlement.
        OpPtr yesNoOp;

        bool isOptional() const { return mustPay != MustPay::YES; }

        /// The steps of the "YES" branch or of the "NO" branch; empty when there is no such branch.
        const OpList& branch(bool yes) const;

        /// The id of the text that the sleep button shows while this line is switched on.
        std::optional<std::string> renameSleepButton() const;
    };

    explicit Budget(const Lang& lang) : lang_(lang) {}

    /// In the order of display: income first, then what must be paid. Adding a line reorders the others.
    const std::vector<std::shared_ptr<Line>>& lines() const { return lines_; }

    /// Without `mustPay`, an expense is optional and switched on, and anything else is forced.
    void addLine(LineKind kind, std::string name, int cost, std::optional<MustPay> mustPay = std::nullopt,
                 OpPtr yesNoOp = nullptr);

    /// Changes every line of that name, and leaves the order alone.
    void updateLineCost(std::string_view name, int cost);

    /// All income less the forced expenses, whatever is switched on.
    int profit() const;

    /// The sum of the lines that are switched on.
    int total() const;

    /// Whether the first line of that name is switched on.
    bool willPay(std::string_view lineName) const;

    /// Switches optional lines off from the bottom up until the total is no longer negative, or none is left.
    BalanceResult balance();

    /// The sleep button's text, when a line that is switched on asks for another.
    std::optional<std::string> getRenameSleepButton() const;

    /// For developers.
    std::string toString() const;

private:
    const Lang& lang_;
    std::vector<std::shared_ptr<Line>> lines_;
};

}  // namespace kestrova
