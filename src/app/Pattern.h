#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// A regular expression (RE2 syntax) over UTF-8, searched anywhere in a text. Each source is compiled once per
/// process, so making a Pattern again costs a lookup and copying one costs nothing.
class Pattern {
public:
    enum class Case { Sensitive, Insensitive };

    struct Match {
        /// In bytes.
        size_t pos = 0;
        size_t length = 0;
        /// The whole match, then each group; a group that took no part is empty.
        std::vector<std::string> groups;

        const std::string& operator[](size_t group) const { return groups.at(group); }
        size_t end() const { return pos + length; }
    };

    /// Throws a Failure that names the source when it is not a valid expression.
    explicit Pattern(std::string_view source, Case letterCase = Case::Sensitive);
    static Pattern ignoringCase(std::string_view source) { return Pattern(source, Case::Insensitive); }

    const std::string& source() const;

    /// Whether any part of the text matches.
    bool matches(std::string_view text) const;
    /// The first match at or after byte `start`.
    std::optional<Match> find(std::string_view text, size_t start = 0) const;
    std::vector<Match> findAll(std::string_view text) const;

    /// The replacement is taken literally; use `map` to build one from the groups.
    std::string replaceFirst(std::string_view text, std::string_view replacement) const;
    std::string replaceAll(std::string_view text, std::string_view replacement) const;
    /// Replaces each match by what `replacer` makes of it.
    std::string map(std::string_view text, const std::function<std::string(const Match&)>& replacer) const;
    /// The pieces between the matches.
    std::vector<std::string> split(std::string_view text) const;

private:
    struct Compiled;
    const Compiled* compiled_;
};

}  // namespace kestrova
