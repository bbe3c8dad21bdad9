#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The conditions of the data files: comparisons such as `Day/Id >= 3`, joined by "&&" and "||".
namespace kestrova::ExpressionTester {

/// Looks up the left side of a comparison. None counts as the empty text.
using Expander = std::function<std::optional<std::string>(const std::string& name)>;

/// One comparison, ignoring letter case. An unknown operator is false. "PASSTHROUGH" is never looked up.
bool test(std::string_view lhs, std::string_view op, std::string_view rhs, const Expander& leftExpander = {});

/// The condition that begins at token `start`. Both glues group to the right, so "A && B || C" is A and (B or C), and
/// comparisons after the deciding one are not looked up. Throws when a comparison is cut short.
bool testWithGlue(std::span<const std::string> tokens, int start = 0, const Expander& leftExpander = {});

/// For each comparison that has one, an assignment "left = value" that makes it true.
std::vector<std::string> getSolutions(std::span<const std::string> tokens, int start = 0);

}  // namespace kestrova::ExpressionTester
