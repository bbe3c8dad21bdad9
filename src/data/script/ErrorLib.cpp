/*
 * Parses the error script into shared constant errors and answers which of them suit a set of id
 * patterns or a context. The constructor sorts them into two lists by the prefix of the id.
 * Lookups by pattern or id read the random list alone, while the other list is reached through the
 * context and by validation. Results are shared pointers, so they stay valid without the library.
 */
#include "data/script/ErrorLib.h"

#include <algorithm>
#include <iterator>

#include "app/ArrayUtil.h"
#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "data/Res.h"
#include "data/formats/TabParser.h"
#include "data/script/OpHelper.h"

namespace kestrova {
namespace {

// The patterns are built once per query and then tried on each error. They ignore case, unlike
// findError().
std::vector<Pattern> readPatterns(std::string_view errorIdPatterns) {
    std::vector<Pattern> patterns;
    for (const std::string& source : StringUtil::split(errorIdPatterns, " ")) {
        patterns.push_back(Pattern::ignoringCase(source));
    }
    return patterns;
}

void traceFound(const ErrorContext& context, const std::vector<ErrorPtr>& errors) {
    // Leaving early saves joining the paper ids when nothing would be shown.
    if (!Trace::showVerbose) return;
    Trace::verbose("ErrorLib", "PaperIds: {}", StringUtil::join(context.paperIds, ", "));
    if (errors.empty()) Trace::verbose("ErrorLib", "  No errors found");
    for (const ErrorPtr& error : errors) Trace::verbose("ErrorLib", "  {}", error->id);
}

}  // namespace

ErrorLib::ErrorLib(const Res& res) : ErrorLib(std::string_view(res.getText("assets/data/Errors.txt"))) {}

ErrorLib::ErrorLib(std::string_view text) {
    TabParser parser(text);
    // The expansion has to come before the loop, which reads ids, groups and operations from the
    // params.
    parser.expandParams();
    for (const Node& line : parser.root.nodes) {
        const std::string& id = line.param(0);
        // Nodes without params and those whose id starts with "*" enter neither list.
        if (line.params.empty() || id.starts_with('*')) continue;
        // The whole line goes to makeOp(): an id that is no operation marker makes it a block,
        // whose children become the error's operations. No root is passed, so INCLUDE is not
        // resolved here. The "ALWAYS" test is case-sensitive.
        const auto groupId = line.hasParam(1) ? std::optional(line.param(1)) : std::nullopt;
        (id.starts_with("ALWAYS") ? alwaysErrors_ : randomErrors_)
            .push_back(std::make_shared<const Error>(id, groupId, OpHelper::makeOp(line)));
    }
}

std::vector<ErrorPtr> ErrorLib::getErrorsForContext(std::string_view errorIdPatterns,
                                                    const ErrorContext& context) const {
    const std::vector<Pattern> patterns = readPatterns(errorIdPatterns);
    std::vector<ErrorPtr> errors;
    for (const ErrorPtr& error : randomErrors_) {
        // The ignored groups and the patterns are tried before the requirements. any_of lets an
        // error in once, however many patterns reach it.
        if (ArrayUtil::contains(context.ignoreGroupIds, error->groupId)) continue;
        const bool reached = std::ranges::any_of(patterns, [&](const Pattern& p) { return p.matches(error->id); });
        if (reached && error->getMatchesContext(context)) errors.push_back(error);
    }
    Trace::verbose("ErrorLib", "ErrorIds: {}", errorIdPatterns);
    traceFound(context, errors);
    return errors;
}

// Neither id patterns nor the context's ignored groups play a part here; the requirements alone
// decide.
std::vector<ErrorPtr> ErrorLib::getAlwaysErrorsForContext(const ErrorContext& context) const {
    std::vector<ErrorPtr> errors;
    std::ranges::copy_if(alwaysErrors_, std::back_inserter(errors),
                         [&](const ErrorPtr& error) { return error->getMatchesContext(context); });
    Trace::verbose("ErrorLib", "Always Errors");
    traceFound(context, errors);
    return errors;
}

// An error is added again for each further pattern that matches. With the errors "Foo" and "Bar"
// and the patterns "foo o bar", the loops collect Foo, Foo, Bar, and the reversal returns Bar,
// Foo, Foo.
std::vector<ErrorPtr> ErrorLib::getMatchingErrors(std::string_view errorIdPatterns) const {
    const std::vector<Pattern> patterns = readPatterns(errorIdPatterns);
    std::vector<ErrorPtr> errors;
    for (const ErrorPtr& error : randomErrors_) {
        for (const Pattern& pattern : patterns) {
            if (pattern.matches(error->id)) errors.push_back(error);
        }
    }
    std::ranges::reverse(errors);
    return errors;
}

ErrorPtr ErrorLib::findError(std::string_view errorId) const {
    // The comparison is exact and sees the random list alone, so the id of an "ALWAYS" error gives
    // null.
    const auto found = std::ranges::find(randomErrors_, errorId, &Error::id);
    return found == randomErrors_.end() ? nullptr : *found;
}

// The random list goes first, so a failure there keeps the other list from being checked.
void ErrorLib::validateAll(const Db& db) const {
    for (const ErrorPtr& error : randomErrors_) error->validate(db);
    for (const ErrorPtr& error : alwaysErrors_) error->validate(db);
}

}  // namespace kestrova
