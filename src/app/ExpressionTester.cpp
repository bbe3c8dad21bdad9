/*
 * Evaluates conditions given as tokens, three to a comparison and a fourth that links it to the
 * next, and suggests values that would fulfil them. Both walks fetch their comparisons through
 * comparisonAt, which throws when fewer than three tokens are left.
 */
#include "app/ExpressionTester.h"

#include <cstdint>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"

namespace kestrova::ExpressionTester {
namespace {

// Refers to the caller's tokens, so it must not outlive them.
struct Comparison {
    const std::string& lhs;
    const std::string& op;
    const std::string& rhs;
    /// The token that follows; empty at the end.
    std::string_view glue;
};

constexpr size_t kTokensPerLink = 4;

Comparison comparisonAt(std::span<const std::string> tokens, size_t at) {
    // The first test keeps the unsigned subtraction from wrapping. It also catches a negative
    // start, which has become a huge index.
    if (at > tokens.size() || tokens.size() - at < 3) {
        throw Failure("Invalid conditional: " + StringUtil::join(tokens, " "));
    }
    const std::string_view glue = at + 3 < tokens.size() ? std::string_view(tokens[at + 3]) : std::string_view();
    return {tokens[at], tokens[at + 1], tokens[at + 2], glue};
}

std::optional<std::string> satisfyingValue(std::string_view op, std::string_view rhs) {
    if (op == "==" || op == "has") return StringUtil::quote(rhs);
    if (op == "!has") return StringUtil::quote("");

    // Wider than int, so that a step of 1 beyond the int range still fits. "< 5" gives 4, "> 5"
    // gives 6 and "<= 5" gives 5.
    const int64_t bound = Num::parseInt(rhs);
    if (op == "<") return std::to_string(bound - 1);
    if (op == ">") return std::to_string(bound + 1);
    if (op == "<=" || op == ">=") return std::to_string(bound);
    // Reached by != and unknown operators, for which getSolutions lists nothing.
    return std::nullopt;
}

}  // namespace

bool test(std::string_view lhs, std::string_view op, std::string_view rhs, const Expander& leftExpander) {
    std::string left(lhs);
    // PASSTHROUGH stands for itself, and a name that the expander does not know counts as empty
    // text.
    if (leftExpander && lhs != "PASSTHROUGH") left = leftExpander(left).value_or("");
    left = StringUtil::toLower(left);
    const std::string right = StringUtil::toLower(rhs);

    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "has") return StringUtil::contains(left, right);
    if (op == "!has") return !StringUtil::contains(left, right);

    const int a = Num::parseInt(left);
    const int b = Num::parseInt(right);
    // An unknown operator makes the comparison false.
    return (op == "<" && a < b) || (op == "<=" && a <= b) || (op == ">" && a > b) || (op == ">=" && a >= b);
}

bool testWithGlue(std::span<const std::string> tokens, int start, const Expander& leftExpander) {
    for (size_t at = start;; at += kTokensPerLink) {
        const Comparison comparison = comparisonAt(tokens, at);
        const bool result = test(comparison.lhs, comparison.op, comparison.rhs, leftExpander);
        // There is no precedence, as links group from the right: a && b || c means a && (b || c),
        // so a false a ends it with false whatever c is. Comparisons after the deciding one are
        // not even checked for completeness.
        const bool restDecides = comparison.glue == (result ? "&&" : "||");
        if (!restDecides) return result;
    }
}

std::vector<std::string> getSolutions(std::span<const std::string> tokens, int start) {
    std::vector<std::string> solutions;
    for (size_t at = start;; at += kTokensPerLink) {
        const Comparison comparison = comparisonAt(tokens, at);
        if (const auto value = satisfyingValue(comparison.op, comparison.rhs)) {
            solutions.push_back(StringUtil::quote(comparison.lhs) + " = " + *value);
        }
        // Unlike the test, this goes on past a decided link, so both sides of a || get their
        // suggestion.
        if (comparison.glue != "&&" && comparison.glue != "||") return solutions;
    }
}

}  // namespace kestrova::ExpressionTester
