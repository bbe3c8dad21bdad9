/*
 * Reads a bitmap font from its XML description, derives its common measures from the glyphs, and
 * measures and wraps text with them. Loading takes the pages first, because each glyph's page
 * number is checked against them, and then the glyphs. Wrapping works on one paragraph at a time:
 * it collects words into a row, cuts words that are too wide, and hands each finished row on to be
 * trimmed and measured.
 */
#include "app/vis/Font.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Xml.h"

namespace kestrova {
namespace {

// Spellings outside the table are taken literally, so "A" stays "A".
std::string unescapeLetter(const std::string& spelling) {
    static constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {
        {"space", " "}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}};
    for (const auto& [escaped, letter] : kSpellings) {
        if (spelling == escaped) return std::string(letter);
    }
    return spelling;
}

FontLetter readLetter(const Xml& node, std::ptrdiff_t pageCount) {
    FontLetter letter;
    letter.charLetter = unescapeLetter(node.att("letter"));
    if (letter.charLetter.empty()) throw Failure("a char has an empty letter");
    // Only the first code point becomes the key, even if the attribute holds more.
    letter.charCode = StringUtil::utf8ToUtf32(letter.charLetter).front();

    auto number = [&](std::string_view attribute) { return Num::parseInt(node.att(attribute)); };
    letter.pageIndex = number("page");
    if (letter.pageIndex < 0 || letter.pageIndex >= pageCount) {
        throw Failure(fmt::format("letter \"{}\" is on missing page {}", letter.charLetter, letter.pageIndex));
    }
    letter.rect = Rect(number("x"), number("y"), number("width"), number("height"));
    letter.offset = Point(number("xoffset"), number("yoffset"));
    letter.advanceX = number("xadvance");
    return letter;
}

void addRow(const Font& font, std::string line, SplitResult& result) {
    while (!line.empty() && StringUtil::isSpace(line.back())) line.pop_back();
    // Measured after the trim, since wrapping puts a space behind every word, the last of a row
    // included.
    const int width = font.getTextWidth(line);
    result.width = std::max(result.width, width);
    result.rows.push_back({std::move(line), width});
}

}  // namespace

std::string FontLetter::toString() const {
    return fmt::format("{}, \"{}\", {}, {}, {}, {}", static_cast<int>(charCode), charLetter, pageIndex, rect.toString(),
                       offset.toString(), advanceX);
}

Font::Font(std::string name, std::string_view description, const PageLoader& loadPage, int forceLineHeight,
           std::string_view hyphen)
    : name_(std::move(name)), hyphen_(hyphen == "NONE" ? "" : hyphen) {
    try {
        load(description, loadPage);
    } catch (const Failure& failure) {
        // Adds the font's name, which the failures thrown while reading a glyph do not carry.
        throw Failure(fmt::format("{} (font {})", failure.what(), name_));
    }
    if (forceLineHeight != 0) lineHeight_ = forceLineHeight;
    // Must follow the load: before it no letter is known and the hyphen would measure 0.
    hyphenWidth_ = getTextWidth(hyphen_);
}

void Font::load(std::string_view description, const PageLoader& loadPage) {
    const Xml root = Xml::parseRoot(description, name_ + ".fnt");
    for (const Xml* page : root.child("pages").elementsNamed("page"))
        pageImages_.push_back(loadPage(page->att("file")));

    std::vector<FontLetter> letters;
    for (const Xml* node : root.child("chars").elementsNamed("char")) {
        letters.push_back(readLetter(*node, std::ssize(pageImages_)));
    }
    takeMetrics(std::move(letters));
}

void Font::takeMetrics(std::vector<FontLetter> letters) {
    double highestOffset = 10000;
    // A first pass finds the smallest vertical offset, and the second subtracts it, so that the
    // highest glyph starts at the top of the row: offsets 5 and 8 become 0 and 3.
    for (const FontLetter& letter : letters) highestOffset = std::min(highestOffset, letter.offset.y);

    for (FontLetter& letter : letters) {
        letter.offset.y -= highestOffset;
        lineHeight_ = std::max(lineHeight_, letter.rect.ih());
        letterAdvanceXMax_ = std::max(letterAdvanceXMax_, letter.advanceX);
        if (letter.charLetter == " ") spaceWidth_ = letter.advanceX;
        // A font of digits alone has no "A" to take its baseline from.
        if (letter.charLetter == "0" || letter.charLetter == "A") {
            // If the font has both letters, the one listed later decides.
            capHeight_ = letter.rect.ih();
            ascent_ = Num::toInt(letter.rect.h + letter.offset.y);
        }
        letters_[letter.charCode] = letter;
    }
}

const FontLetter* Font::findLetter(char32_t charCode) const {
    const auto found = letters_.find(charCode);
    return found == letters_.end() ? nullptr : &found->second;
}

int Font::getTextWidth(std::string_view text) const {
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        if (const FontLetter* letter = findLetter(StringUtil::nextCodePoint(text, pos))) width += letter->advanceX;
    }
    return width;
}

SplitResult Font::split(std::string_view text, int maxWidth, bool multiLine) const {
    SplitResult result;
    for (const std::string& paragraph : StringUtil::split(text, "\n")) {
        if (maxWidth == 0) {
            addRow(*this, StringUtil::trim(paragraph), result);
        } else {
            // A limit below the widest advance is raised to it, so rows may then be wider than the
            // caller asked.
            wrapParagraph(paragraph, std::max(maxWidth, letterAdvanceXMax_), result);
        }
    }
    // The width and the hyphenation flag still reflect the dropped rows, while the letters counted
    // below are those of the row that is kept.
    if (!multiLine) result.rows.resize(1);
    for (const SplitResult::Row& row : result.rows) {
        // Hyphens added by a cut count as letters.
        result.nonSpaceLetterCount +=
            StringUtil::length(row.line) - static_cast<int>(std::ranges::count(row.line, ' '));
    }
    return result;
}

void Font::wrapParagraph(std::string_view paragraph, int limit, SplitResult& result) const {
    std::string row;
    int rowWidth = 0;
    auto finishRow = [&] {
        addRow(*this, std::exchange(row, {}), result);
        rowWidth = 0;
    };

    for (const std::string& wholeWord : StringUtil::split(paragraph, " ")) {
        std::string_view word = wholeWord;
        int wordWidth = getTextWidth(word);
        // The row width includes the space after each word. With limit 100, a row at 60 and a word
        // of 50, the row is finished and the word opens the next one.
        while (rowWidth + wordWidth >= limit) {
            if (wordWidth >= limit) {
                // A word too wide for any row first fills what is left of this one. On an empty
                // row at least one letter is taken, so each round either shortens the word or ends
                // a started row.
                const std::string_view head = word.substr(0, fittingPrefixSize(word, limit - rowWidth, rowWidth == 0));
                // A lone letter as wide as the row cannot be cut.
                if (head == word) break;
                if (!head.empty()) {
                    row += head;
                    // A piece that already ends in the hyphen, as "well-" may, does not get a
                    // second one.
                    const bool marked = StringUtil::length(hyphen_) == 1 && head.ends_with(hyphen_);
                    if (!marked) row += hyphen_;
                    result.hyphenated = true;
                    word.remove_prefix(head.size());
                    wordWidth = getTextWidth(word);
                }
            }
            finishRow();
        }
        row.append(word).push_back(' ');
        rowWidth += wordWidth + spaceWidth_;
    }
    // Runs even when nothing was collected, so an empty paragraph still yields a row and blank
    // lines are kept.
    finishRow();
}

/// In bytes, the most of the word that stays narrower than `room` with a hyphen after it.
std::size_t Font::fittingPrefixSize(std::string_view word, int room, bool atLeastOneLetter) const {
    std::size_t size = 0;
    int width = hyphenWidth_;
    // The size trails by one whole code point, so a cut never splits a UTF-8 sequence. With room
    // 50, a hyphen of 6 and letters of 20, the widths run 26, 46, 66, and two letters fit.
    for (std::size_t next = 0; next < word.size(); size = next) {
        if (const FontLetter* letter = findLetter(StringUtil::nextCodePoint(word, next))) width += letter->advanceX;
        if (width >= room) return size == 0 && atLeastOneLetter ? next : size;
    }
    return size;
}

}  // namespace kestrova
