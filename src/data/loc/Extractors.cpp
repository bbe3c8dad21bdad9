/*
 * Finds the translatable texts in the game's data and hands each to a callback, together with a
 * context key and an entry through which the text can be read or overwritten in place. Constant
 * tables say which file is searched, how its keys start and where its texts lie; `run` applies one
 * table row to data that is already loaded. Entries are locals of the walk that refer to the
 * walked data, so they may be used only during the callback. Several texts can share one context.
 */
#include "data/loc/Extractors.h"

#include <algorithm>

#include "app/StringUtil.h"
#include "app/Xml.h"
#include "data/formats/CsvTable.h"
#include "data/formats/TabParser.h"
#include "data/formats/XmlRoot.h"

namespace kestrova {
namespace {

using Match = TabExtractor::Match;

// A run of tokens in one line, given by a half-open range. The node's token list must not be
// changed by others while the entry is in use, or the range no longer fits.
class TabEntry final : public TextEntry {
public:
    TabEntry(Node& node, Match match) : node_(node), match_(match) {}

    std::string text() const override { return node_.joinParams(match_.begin, match_.end); }

    void setText(const std::string& text) override {
        // Quoted matches go back as one token, so their blanks survive as written; others are
        // split anew, as the parser does with a line.
        const auto tokens = match_.quoted ? std::vector{text} : StringUtil::splitQuoted(text);
        auto& params = node_.params;
        const auto gap = params.erase(params.begin() + match_.begin, params.begin() + match_.end);
        params.insert(gap, tokens.begin(), tokens.end());
        // The new text may have another number of tokens. If the range 1 to 3 is replaced by four
        // tokens, it becomes 1 to 5, and `text` then returns the new text in full.
        match_.end = match_.begin + tokens.size();
    }

private:
    Node& node_;
    Match match_;
};

class XmlEntry final : public TextEntry {
public:
    XmlEntry(Xml& element, std::string_view attribute) : element_(element), attribute_(attribute) {}

    std::string text() const override { return element_.att(attribute_); }
    void setText(const std::string& text) override { element_.set(attribute_, text); }

private:
    Xml& element_;
    // Only a view: the name must outlive the entry, as it does in `XmlExtractor::run`, where it
    // points into the extractor's path.
    std::string_view attribute_;
};

class CsvEntry final : public TextEntry {
public:
    CsvEntry(CsvTable& table, std::string_view colId, std::string_view rowId)
        : table_(table), colId_(colId), rowId_(rowId) {}

    std::string text() const override { return table_.getCell(colId_, rowId_); }
    void setText(const std::string& text) override { table_.setCell(colId_, rowId_, text); }

private:
    CsvTable& table_;
    // Views again: in `CsvExtractor::run` the column id is a local string that lives for one turn
    // of the loop.
    std::string_view colId_;
    std::string_view rowId_;
};

void extractBelow(Node& parent, const TabExtractor& extractor, const std::string& context,
                  const ExtractedFunc& extractedFunc) {
    for (Node& node : parent.nodes) {
        if (const auto match = extractor.matchFunc(node)) {
            TabEntry entry(node, *match);
            extractedFunc(context, entry);
        }
        // Goes on below a matched line too, and passes the same context down to each depth.
        extractBelow(node, extractor, context, extractedFunc);
    }
}

// Each name in the path replaces the current elements by their children of that name, so
// "page/mark" gives the marks of all pages, in page order. The result points into the tree of
// `start`.
std::vector<Xml*> select(Xml& start, std::string_view path) {
    std::vector<Xml*> elements{&start};
    for (const std::string& name : StringUtil::splitAndTrim(path, "/")) {
        std::vector<Xml*> children;
        for (Xml* element : elements) std::ranges::copy(element->elementsNamed(name), std::back_inserter(children));
        elements = std::move(children);
    }
    return elements;
}

Match restOfLine(const Node& node, std::size_t begin) {
    return {begin, node.params.size()};
}

/// A line that is only "$id" says another response, which is translated in its own right.
std::optional<Match> spokenRestOfLine(const Node& node, std::size_t begin) {
    // The size is tested first, so the index is valid. Only a lone "$id" is left out; with further
    // words behind it the line counts as text.
    if (node.params.size() == begin + 1 && node.params[begin].starts_with('$')) return std::nullopt;
    return restOfLine(node, begin);
}

// Skips up to two leading marker tokens. "=a ?b Papers please" starts at token 2, "?b Papers
// please" at 1 and plain speech at 0. A line of markers alone still matches, with an empty text.
std::optional<Match> matchSpeech(const Node& node) {
    std::size_t begin = 0;
    if (node.param(0).starts_with('=') || node.param(0).starts_with('?')) ++begin;
    if (node.param(begin).starts_with('?')) ++begin;
    return spokenRestOfLine(node, begin);
}

std::optional<Match> matchTravelerLine(const Node& node) {
    if (node.param(0) != "\"") return std::nullopt;
    return spokenRestOfLine(node, 1);
}

std::optional<Match> matchNote(const Node& node) {
    if (node.param(0) != "=" || node.param(1) != "NyctarNote/Message") return std::nullopt;
    // Marked as quoted, so that a new message is stored as one token, whatever blanks it contains.
    return Match{2, node.params.size(), true};
}

std::optional<Match> matchHeadline(const Node& node) {
    if (node.param(0) != "*" && node.param(0) != "-") return std::nullopt;
    return restOfLine(node, 1);
}

std::optional<Match> matchNightLine(const Node& node) {
    if (node.param(0) == "\"") return restOfLine(node, 1);
    if (node.param(0) != ">" || node.param(1) == "YES" || node.param(1) == "NO") return std::nullopt;
    // The text ends before the "|" token, or at the end of the line when there is none: "> Go home
    // | x" gives the range 1 to 3. The answers YES and NO are left out above.
    return Match{1, static_cast<std::size_t>(std::ranges::find(node.params, "|") - node.params.begin())};
}

// A filter returns true for a text that is to be extracted, so this one keeps texts without a
// dollar sign.
bool ignoreDollarSigns(std::string_view text) {
    return !StringUtil::contains(text, "$");
}

bool ignoreGeneratorsAndPictures(std::string_view text) {
    return !StringUtil::contains(text, "[") && !StringUtil::contains(text, ".png");
}

// One file may appear several times: the lines of travellers and their notes need different
// matchers and key prefixes.
constexpr TabExtractor kTabExtractors[] = {
    {"assets/data/Speeches.txt", "speech:", matchSpeech}, {"assets/data/Travelers.txt", "traveler:", matchTravelerLine},
    {"assets/data/Travelers.txt", "note:", matchNote},    {"assets/data/News.txt", "news:", matchHeadline},
    {"assets/data/Nights.txt", "night:", matchNightLine},
};

// The third column selects the targets whose ids complete the key. The last name in the fourth is
// the attribute, and the names before it lead from the target to the element that carries it.
constexpr XmlExtractor kXmlExtractors[] = {
    {"assets/data/Facts.xml", "facts", "", "locs/loc/val"},
    {"assets/data/Facts.xml", "facts", "", "paper/fact/cite"},
    {"assets/data/Facts.xml", "facts", "", "paper/fact/cite/val"},
    {"assets/data/Facts.xml", "facts", "", "paper/cite"},
    {"assets/data/Facts.xml", "facts", "", "paper/fact/val", ignoreGeneratorsAndPictures},
    {"assets/data/Facts.xml", "facts", "", "confiscations/confiscation/desc"},
    {"assets/data/Facts.xml", "facts", "", "confiscations/confiscation/error"},
    {"assets/data/Papers.xml", "paper:", "paper", "page/mark/text", ignoreDollarSigns},
    {"assets/data/Ends.xml", "end:", "end", "page/text", ignoreDollarSigns},
    {"assets/data/Intro.xml", "intro", "", "page/text", ignoreDollarSigns},
    {"assets/data/Faces.xml", "face:", "sheet/face", "head"},
    {"assets/data/Faces.xml", "face:", "sheet/face", "eyes"},
    {"assets/data/Faces.xml", "face:", "sheet/face", "mouth"},
    {"assets/data/Faces.xml", "face:", "sheet/face", "nhead"},
    {"assets/data/Faces.xml", "face:", "sheet/face", "neyes"},
    {"assets/data/Faces.xml", "face:", "sheet/face", "nmouth"},
    {"assets/data/Endlesses.xml", "endless:", "style", "name"},
    {"assets/data/Endlesses.xml", "endless:", "style", "desc"},
    {"assets/data/Endlesses.xml", "endless:", "style", "bulletin"},
    {"assets/data/Endlesses.xml", "endless:", "course", "name"},
};

constexpr CsvExtractor kCsvExtractors[] = {
    {"assets/data/Days.csv", "bulletin:", true},
    {"assets/data/Endless.csv", "bullend:", false},
};

}  // namespace

void TabExtractor::run(Node& root, const ExtractedFunc& extractedFunc) const {
    // The key comes from the top-level line, which is not itself matched; only the lines below it
    // are.
    for (Node& base : root.nodes) extractBelow(base, *this, std::string(contextPrefix) + base.param(0), extractedFunc);
}

void XmlExtractor::run(Xml& document, const ExtractedFunc& extractedFunc) const {
    const auto lastSlash = attrPath.rfind('/');
    // Without a slash, as in "head", the attribute sits on the target itself. "page/mark/text"
    // instead splits into the elements "page/mark" and the attribute "text".
    const bool onTarget = lastSlash == attrPath.npos;
    const std::string_view elementPath = onTarget ? "" : attrPath.substr(0, lastSlash);
    const std::string_view attribute = onTarget ? attrPath : attrPath.substr(lastSlash + 1);

    for (Xml* target : select(rootOf(document), rootPath)) {
        const std::string context = std::string(contextPrefix) + target->att("id", "");
        for (Xml* element : select(*target, elementPath)) {
            const std::string* text = element->find(attribute);
            // An element without the attribute is skipped, whereas an empty attribute still goes
            // to the filter and the callback.
            if (!text || (filterFunc && !filterFunc(*text))) continue;
            XmlEntry entry(*element, attribute);
            extractedFunc(context, entry);
        }
    }
}

void CsvExtractor::run(CsvTable& table, const ExtractedFunc& extractedFunc) const {
    // The count includes the column of row ids, so for the columns id, 1, 2 and 3 the loop also
    // asks for 4. That cell reads as empty, and the day is skipped.
    for (int day = 1; day <= table.numCols(); ++day) {
        const std::string colId = std::to_string(day);
        CsvEntry firstPage(table, colId, "BULLETIN0");
        CsvEntry secondPage(table, colId, "BULLETIN1");
        // An empty first page skips the whole day, its second page included. Otherwise day 3 gives
        // a key ending in "3A" and, with two pages, one ending in "3B", even if that page is
        // empty.
        if (StringUtil::trim(firstPage.text()).empty()) continue;
        extractedFunc(std::string(contextPrefix) + colId + "A", firstPage);
        if (twoPages) extractedFunc(std::string(contextPrefix) + colId + "B", secondPage);
    }
}

std::span<const TabExtractor> Extractors::tab() {
    return kTabExtractors;
}

std::span<const XmlExtractor> Extractors::xml() {
    return kXmlExtractors;
}

std::span<const CsvExtractor> Extractors::csv() {
    return kCsvExtractors;
}

}  // namespace kestrova
