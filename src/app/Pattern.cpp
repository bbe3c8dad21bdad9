/*
 * Runs RE2 searches and turns their results into byte offsets and copied groups. `find` is the one
 * place that converts a result: `findAll` repeats it, `map` and `split` walk the list that
 * `findAll` returns, and `replaceAll` is `map` with a constant answer. A Pattern holds only a
 * pointer to an expression in a static cache, from which nothing is removed, so that pointer stays
 * good as Patterns are copied and dropped.
 */
#include "app/Pattern.h"

#include <memory>

#include <fmt/format.h>
#include <re2/re2.h>

#include "app/Failure.h"
#include "app/Maps.h"
#include "app/StringUtil.h"

namespace kestrova {
namespace {

re2::StringPiece piece(std::string_view text) {
    // An empty view may carry a null pointer; the literal gives `find` a real address to measure
    // offsets from.
    return {text.empty() ? "" : text.data(), text.size()};
}

RE2::Options optionsFor(Pattern::Case letterCase) {
    RE2::Options options;
    options.set_case_sensitive(letterCase == Pattern::Case::Sensitive);
    // The constructor of `Compiled` reports a bad expression by throwing, so RE2 need not log it
    // as well.
    options.set_log_errors(false);
    return options;
}

}  // namespace

struct Pattern::Compiled {
    Compiled(std::string_view source, Case letterCase) : regex(piece(source), optionsFor(letterCase)) {
        if (!regex.ok()) throw Failure(fmt::format("Invalid pattern {}: {}", source, regex.error()));
    }

    RE2 regex;
};

Pattern::Pattern(std::string_view source, Case letterCase) {
    static NameMap<std::unique_ptr<const Compiled>> caches[2];
    // The same source compiles differently for each letter case, hence one cache for each.
    auto& cache = caches[letterCase == Case::Insensitive];
    auto found = cache.find(source);
    // The expression is compiled before the map is touched, so a source that throws leaves no
    // entry behind.
    if (found == cache.end()) found = cache.emplace(source, std::make_unique<Compiled>(source, letterCase)).first;
    compiled_ = found->second.get();
}

const std::string& Pattern::source() const {
    return compiled_->regex.pattern();
}

bool Pattern::matches(std::string_view text) const {
    return compiled_->regex.Match(piece(text), 0, text.size(), RE2::UNANCHORED, nullptr, 0);
}

std::optional<Pattern::Match> Pattern::find(std::string_view text, size_t start) const {
    const RE2& regex = compiled_->regex;
    const re2::StringPiece whole = piece(text);
    std::vector<re2::StringPiece> groups(regex.NumberOfCapturingGroups() + 1);
    // Passing `start` instead of cutting the text lets `^` and `\b` still take account of what
    // stands before it.
    if (!regex.Match(whole, start, text.size(), RE2::UNANCHORED, groups.data(), static_cast<int>(groups.size()))) {
        return std::nullopt;
    }
    // Group 0 points into the searched text, so the distance between the two pointers is the
    // offset in bytes.
    Match match{static_cast<size_t>(groups[0].data() - whole.data()), groups[0].size()};
    for (const re2::StringPiece& group : groups) match.groups.emplace_back(group.begin(), group.end());
    return match;
}

std::vector<Pattern::Match> Pattern::findAll(std::string_view text) const {
    std::vector<Match> found;
    size_t pos = 0;
    // `a*` over "baa" gives an empty match at 0, "aa" at 1 and an empty match at 3, where the loop
    // ends.
    while (std::optional<Match> match = find(text, pos)) {
        pos = match->end();
        found.push_back(std::move(*match));
        if (found.back().length > 0) continue;
        // An empty match would be found in the same place for ever.
        if (pos == text.size()) break;
        // Moves on by a whole code point, so that the next search does not begin inside a UTF-8
        // sequence.
        StringUtil::nextCodePoint(text, pos);
    }
    return found;
}

std::string Pattern::replaceFirst(std::string_view text, std::string_view replacement) const {
    std::string result(text);
    if (const std::optional<Match> match = find(text)) result.replace(match->pos, match->length, replacement);
    return result;
}

std::string Pattern::replaceAll(std::string_view text, std::string_view replacement) const {
    return map(text, [&](const Match&) { return std::string(replacement); });
}

std::string Pattern::map(std::string_view text, const std::function<std::string(const Match&)>& replacer) const {
    std::string result;
    size_t pos = 0;
    for (const Match& match : findAll(text)) {
        result += text.substr(pos, match.pos - pos);
        result += replacer(match);
        pos = match.end();
    }
    result += text.substr(pos);
    return result;
}

std::vector<std::string> Pattern::split(std::string_view text) const {
    std::vector<std::string> pieces;
    size_t pos = 0;
    // Adjacent matches leave an empty piece: "a,,b" split at "," gives "a", "" and "b". Without a
    // match the whole text is the only piece.
    for (const Match& match : findAll(text)) {
        pieces.emplace_back(text.substr(pos, match.pos - pos));
        pos = match.end();
    }
    pieces.emplace_back(text.substr(pos));
    return pieces;
}

}  // namespace kestrova
