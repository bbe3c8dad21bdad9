/*
 * Decides whether a scripted error fits a traveller and reads the tags in its id. The constructor
 * takes the operations out of the root block, and getMatchesContext() tests the requirements among
 * them against the context's papers and data. Expressions get their left sides replaced through
 * the context before they are tested.
 */
#include "data/script/Error.h"

#include <algorithm>
#include <utility>

#include "app/ArrayUtil.h"
#include "app/ExpressionTester.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/script/OpHelper.h"

namespace kestrova {
namespace {

// The number of tokens selects the test. One token names a paper that the context must hold, three
// or more form an expression, and none or two count as met.
bool holds(const Op::Requirement& requirement, const ErrorContext& context) {
    const std::vector<std::string>& tokens = requirement.tokens;
    if (tokens.size() == 1) return ArrayUtil::contains(context.paperIds, tokens.front());
    if (tokens.size() < 3) return true;
    return ExpressionTester::testWithGlue(tokens, 0,
                                          [&](const std::string& lhs) { return context.expandExpressionLhs(lhs); });
}

}  // namespace

std::string ErrorContext::expandExpressionLhs(std::string_view lhs) const {
    const auto found = data.find(lhs);
    return found == data.end() ? std::string(lhs) : found->second;
}

void ErrorContext::addToFilter(std::string_view filter) {
    // Each filter is added with a leading ";", so adding "A" and then "B" to an empty value gives
    // ";A;B".
    data["FILTER"].append(";").append(filter);
}

// The group falls back on this->id because the parameter has been moved from by then. That needs
// `id` to stay declared before `groupId`.
Error::Error(std::string id, std::optional<std::string> groupId, const OpPtr& rootOp)
    : id(std::move(id)), groupId(groupId.value_or(this->id)) {
    // A root without a block leaves `ops` empty, and an error without requirements fits every
    // context.
    if (const OpList* rootOps = OpHelper::getRunOps(rootOp)) ops = *rootOps;
}

bool Error::getMatchesContext(const ErrorContext& context) const {
    return std::ranges::all_of(ops, [&](const OpPtr& op) {
        const auto* requirement = op->as<Op::Requirement>();
        return !requirement || holds(*requirement, context);
    });
}

std::optional<std::string> Error::getHiddenPaperId() const {
    if (!StringUtil::contains(id, "-Hidden")) return std::nullopt;
    // The paper is what stands before the first hyphen: "Photo-Hidden" gives "Photo".
    return id.substr(0, id.find('-'));
}

bool Error::isSpeechError() const {
    return StringUtil::contains(id, "<speech>");
}

bool Error::isRare() const {
    return StringUtil::contains(id, "<rare>");
}

void Error::validate(const Db& db) const {
    for (const OpPtr& op : ops) OpHelper::validate(*op, db);
}

void Error::dumpToTrace() const {
    Trace::info("Error", "{}", id);
    for (const OpPtr& op : ops) OpHelper::dumpToTrace(*op);
}

}  // namespace kestrova
