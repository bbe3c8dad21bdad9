/*
 * Loads the texts of a language from XML into a map by id and answers look-ups from it.
 * Construction has an order to keep: the texts are stored first, because one of them supplies
 * extra letter groups for the swap sets built right after. Those sets drive the misspelling of
 * names, which falls back to dropping or doubling a letter when no set applies. The map does not
 * change after construction, so references into it hold as long as the object lives.
 */
#include "data/loc/Lang.h"

#include <algorithm>

#include "app/ArrayUtil.h"
#include "app/Failure.h"
#include "app/GregorianDate.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/Res.h"
#include "data/loc/Uppercaser.h"

namespace kestrova {
namespace {

constexpr std::string_view kFilename = "assets/data/Text.xml";
constexpr std::string_view kAliasDefaultSwapSets = "aeiou,iuy,pgq,lj,ck,bh";
constexpr int kMaxTypoDraws = 10000;

/// Blank text may surround the content, as it does a CDATA section that stands on a line of its own.
std::string_view contentOf(const Xml& t, const std::string& id) {
    std::string_view content;
    for (const Xml& child : t.children()) {
        if (!child.isElement() && StringUtil::trimView(child.value()).empty()) continue;
        // An element or a second non-blank text is refused, so a stray tag in a translation fails
        // at load instead of cutting the text short.
        if (child.isElement() || !content.empty()) throw Failure("Text is not a single text: " + id);
        content = child.value();
    }
    while (!content.empty() && StringUtil::isSpace(content.front())) content.remove_prefix(1);
    return content;
}

bool isNameSeparator(char32_t code) {
    return code == U'-' || code == U'.' || code == U' ';
}

}  // namespace

Lang::Lang(const Res& res, const Uppercaser& uppercaser) : Lang(res.getText(kFilename), uppercaser) {}

Lang::Lang(std::string_view xmlText, const Uppercaser& uppercaser) {
    const Xml root = Xml::parseRoot(xmlText, kFilename);
    for (const Xml* item : root.elementsNamed("item")) {
        const std::string& id = item->att("id");
        // The first item with an id wins; a later one is skipped before its content is even
        // checked.
        if (!texts_.contains(id)) texts_[id] = cleanHtml(contentOf(item->child("t"), id));
    }
    buildAliasSwapSets(uppercaser);
}

const std::string& Lang::text(std::string_view id) const {
    static const std::string kNone;
    const std::string* found = findText(id);
    return found ? *found : kNone;
}

const std::string* Lang::findText(std::string_view id) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? nullptr : &found->second;
}

Repl Lang::repl(std::string_view id) const {
    const std::string* found = findText(id);
    if (!found) throw Failure("Text not found: " + std::string(id));
    return Repl(*found);
}

void Lang::buildAliasSwapSets(const Uppercaser& uppercaser) {
    const std::string lower = text("env_typochars") + "," + std::string(kAliasDefaultSwapSets);
    for (const std::string& letters : StringUtil::splitAndTrim(lower + "," + uppercaser.toUpperCaseU(lower), ",")) {
        std::u32string set = StringUtil::utf8ToUtf32(letters);
        // Sorting lets "aeiou" and "uoiea" count as one set. It also makes the ends of a set such
        // as "aa" equal, and that set is dropped because it offers nothing to swap.
        std::ranges::sort(set);
        const bool offersAChoice = set.front() != set.back();
        if (offersAChoice && !ArrayUtil::contains(aliasSwapSets_, set)) aliasSwapSets_.push_back(std::move(set));
    }
}

std::string Lang::makeAlias(Rand& rand, std::string_view name) const {
    struct Candidate {
        char32_t* letter;
        std::vector<std::u32string_view> sets;
    };
    // The candidates point into this string and into the swap sets, so neither may be resized
    // before the chosen letter is written.
    std::u32string letters = StringUtil::utf8ToUtf32(name);
    std::vector<Candidate> candidates;
    for (char32_t& letter : letters) {
        Candidate candidate{&letter, {}};
        for (const std::u32string& set : aliasSwapSets_) {
            if (ArrayUtil::contains(set, letter)) candidate.sets.push_back(set);
        }
        if (!candidate.sets.empty()) candidates.push_back(std::move(candidate));
    }
    if (candidates.empty()) return makeTypo(rand, name);

    const auto& [letter, sets] = *ArrayUtil::pickRandomItem(candidates, rand);
    const std::u32string_view set = *ArrayUtil::pickRandomItem(sets, rand);
    const char32_t original = *letter;
    // Each set offers a choice, so the draw ends.
    char32_t swapped = original;
    while (swapped == original) swapped = *ArrayUtil::pickRandomItem(set, rand);
    *letter = swapped;
    return StringUtil::utf32ToUtf8(letters);
}

std::string Lang::makeTypo(Rand& rand, std::string_view name) const {
    std::u32string letters = StringUtil::utf8ToUtf32(name);
    if (letters.empty()) return {};
    if (letters.size() < 3) return StringUtil::utf32ToUtf8(letters + letters.back());

    // Five letters give 2.9999, so the position runs from 1 to 3 and the first and last letters
    // stay. The bit below a whole number keeps even a draw of exactly 1 off the last letter.
    const double innerLetters = static_cast<double>(letters.size()) - 2.0001;
    int pos = 1;
    // When no position qualifies, the draws run out and the last one is used: "A B" can lose only
    // its blank and becomes "AB".
    for (int draw = 0; draw < kMaxTypoDraws; ++draw) {
        pos = Num::floorToInt(1 + rand.random() * innerLetters);
        // A separator and the letter after it are kept: "Jo-Ann" can lose only the "o" or the
        // first "n".
        if (!isNameSeparator(letters[pos]) && !isNameSeparator(letters[pos - 1])) break;
    }
    return StringUtil::utf32ToUtf8(letters.erase(pos, 1));
}

std::string Lang::formatVerboseDate(double date) const {
    const auto [day, month, year] = GregorianDate::split(date);
    // The month texts are numbered from 1, so a split month of 0 reads "month_1".
    return repl("date_verbose")
        .getNamed({{"month", text("month_" + std::to_string(month + 1))},
                   {"day", text("day_" + std::to_string(day))},
                   {"year", year}});
}

// Line breaks are replaced before the angle brackets are decoded, so a break tag written with
// entities stays visible text.
std::string Lang::cleanHtml(std::string_view text) {
    // The ampersand comes last, so that what it uncovers is not decoded a second time.
    static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\n", "\n"}, {"<br>", "\n"}, {"<br/>", "\n"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    std::string result(text);
    for (const auto& [from, to] : kEscapes) result = StringUtil::replace(result, from, to);
    return result;
}

}  // namespace kestrova
