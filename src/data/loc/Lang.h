#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/BuildSettings.h"
#include "data/loc/Repl.h"

namespace kestrova {

class Rand;
class Res;
class Uppercaser;

/// Values that no language pack changes.
struct LangFixed {
    std::string_view endless_code = build::kEndlessCode;
    std::string_view leaderboards_url = build::kUrlLeaderboards;
    std::string_view url_homepage = build::kUrlHomepage;
    std::string_view url_twitter = build::kUrlTwitter;
    std::string_view url_check_updates = build::kUrlCheckUpdates;
};

/// The text table of the current language (Text.xml), and what else depends on a language: long dates and
/// believable misspellings.
class Lang {
public:
    Lang(const Res& res, const Uppercaser& uppercaser);
    Lang(std::string_view xmlText, const Uppercaser& uppercaser);

    /// The empty text when the table lacks the id; `findText` tells the two apart.
    const std::string& text(std::string_view id) const;
    const std::string* findText(std::string_view id) const;
    /// The text of `id`, ready to have its placeholders filled. Throws when the table lacks the id.
    Repl repl(std::string_view id) const;
    const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

    /// The name with one letter swapped for a similar one, or a typo when no letter has a look-alike.
    std::string makeAlias(Rand& rand, std::string_view name) const;
    /// The name without one of its inner letters. A name too short for that has its last letter doubled.
    std::string makeTypo(Rand& rand, std::string_view name) const;

    /// `date` is a day number of `GregorianDate`.
    std::string formatVerboseDate(double date) const;

    /// Turns the escaped line breaks and the entities that translators write into plain characters.
    static std::string cleanHtml(std::string_view text);

    const LangFixed fixed;

private:
    void buildAliasSwapSets(const Uppercaser& uppercaser);

    std::map<std::string, std::string, std::less<>> texts_;
    std::vector<std::u32string> aliasSwapSets_;
};

}  // namespace kestrova
