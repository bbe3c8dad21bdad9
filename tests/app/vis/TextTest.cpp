/*
 * Checks how a font reads its description and splits text into rows, and how a Text lays those
 * rows out and draws them. Fonts are built from a few lines of XML and a tiny white page, so
 * widths can be added up by hand and the letters take on the text's colour. A Text builds its
 * tiles when it is measured or drawn and keeps them until a setting changes.
 */
#include "app/vis/Text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Failure.h"
#include "support/app/PrintGeometry.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The letter goes into the XML as it is, so special characters must come escaped.
std::string glyph(std::string_view letter, int advance, int height = 2, int yOffset = 0, int page = 0) {
    return fmt::format(
        R"(<char letter="{}" page="{}" x="0" y="0" width="1" height="{}" xoffset="0" yoffset="{}" xadvance="{}"/>)",
        letter, page, height, yOffset, advance);
}

FontPtr makeFont(const std::string& glyphs, std::string_view hyphen = "-", int lineHeight = 0) {
    const std::string description = R"(<font><pages><page file="p.png"/></pages><chars>)" + glyphs + "</chars></font>";
    auto loadPage = [](const std::string&) { return imageOf({"w", "w"}); };
    return std::make_shared<Font>("strokes", description, loadPage, lineHeight, hyphen);
}

/// Every letter is an upright stroke two pixels high. "W" advances by 5, "i" by 1 and the others by 2.
FontPtr strokeFont(std::string_view hyphen = "-") {
    return makeFont(glyph("A", 2) + glyph("ä", 2) + glyph("-", 2) + glyph("space", 2) + glyph("i", 1) + glyph("W", 5),
                    hyphen);
}

std::string rowsOf(const SplitResult& result) {
    std::string joined;
    for (const auto& row : result.rows) joined += row.line + "|";
    return joined;
}

Sketch rendered(Text& text) {
    Image image(static_cast<int>(text.width()), static_cast<int>(text.height()));
    text.renderToImage(image);
    return sketchOf(image);
}

TEST(Font, TakesItsMetricsFromTheLastReferenceLetter) {
    const std::string glyphs = glyph("0", 4, 9, 2) + glyph("&amp;lt;", 6, 3, 5) + glyph("A", 5, 7, 3);
    const FontPtr font = makeFont(glyphs);
    // Offsets count from the topmost glyph, "0" at 2. The bottom of "A" is 3 + 7 = 10, giving an
    // ascent of 8, and the lowest bottom is 2 + 9 = 11, giving a line height of 9. "A" comes last
    // and sets the height of capitals.
    EXPECT_EQ(font->ascent(), 8);
    EXPECT_EQ(font->capHeight(), 7);
    EXPECT_EQ(font->lineHeight(), 9);
    EXPECT_EQ(font->findLetter('<')->offset.y, 3);
    EXPECT_EQ(font->getTextWidth("A<ö"), 11);
    // A line height given by the caller wins: 12 less the ascent of 8 leaves 4.
    EXPECT_EQ(makeFont(glyphs, "-", 12)->descent(), 4);
}

TEST(Font, FaultyDescriptionNamesTheFontAndTheFault) {
    const std::pair<std::string, const char*> cases[] = {
        {glyph("A", 1, 1, 0, 1), "page 1"},
        {glyph("A", 1, 1, 0, -1), "page -1"},
        {glyph("", 1), "empty letter"},
        {R"(<char letter="A"/>)", "char is missing attribute page"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { makeFont(c.first); },
                    testing::ThrowsMessage<Failure>(AllOf(HasSubstr("strokes"), HasSubstr(c.second))));
    }
}

TEST(Font, BreaksRowsBetweenWordsAndCutsOnlyWhatFitsNoRow) {
    // A width of 0 means no limit. Otherwise a row must stay below the limit: "AA A" is 8 wide and
    // fits into 9 but not into 8. An added hyphen counts as well, so "ääää" at 8 breaks after two
    // letters, as "äää-" would reach 8. A row takes at least one letter even if that is too wide,
    // as with "W" at 1.
    const struct {
        const char* text;
        int maxWidth;
        const char* rows;
        bool hyphenated;
    } cases[] = {
        {"", 0, "|", false},
        {"", 9, "|", false},
        {" A \n\nA", 0, "A||A|", false},
        {" A  A \nA", 99, " A  A|A|", false},
        {"AA A AA", 9, "AA A|AA|", false},
        {"AA A", 8, "AA|A|", false},
        {"ääää", 8, "ää-|ää|", true},
        {"A AAAAAA", 9, "A A-|AAA-|AA|", true},
        {"AAA AAAAA", 9, "AAA|AAA-|AA|", true},
        {"AA-AAA", 9, "AA-|AAA|", true},
        {"WWW", 1, "W-|W-|W|", true},
        {"W", 1, "W|", false},
    };
    for (const auto& c : cases) {
        const SplitResult result = strokeFont()->split(c.text, c.maxWidth, true);
        EXPECT_EQ(rowsOf(result), c.rows) << c.text;
        EXPECT_EQ(result.hyphenated, c.hyphenated) << c.text;
    }
    // With "NONE" no hyphen is added, which leaves room for a third letter.
    EXPECT_EQ(rowsOf(strokeFont("NONE")->split("AAAAA", 8, true)), "AAA|AA|");
}

class TextTest : public testing::Test {
protected:
    TextTest() { text.setColor(Color::RED.toUInt()); }

    Text text{strokeFont()};
};

TEST_F(TextTest, AlignsRowsWithinTheWidestOne) {
    text.setText("AA\ni");
    // Without multi-line only the first row is drawn.
    EXPECT_THAT(rendered(text), ElementsAre("r.r.", "r.r."));

    text.setMultiLine(true);
    text.setFixedWidth(100);
    text.setLineSpacing(1);
    text.setAlign(Text::Align::CENTER);
    // The fixed width of 100 does not widen the box, which stays at the 4 of "AA". Centring "i"
    // leaves 3 columns over, and half of that is cut to 1.
    EXPECT_THAT(rendered(text), ElementsAre("r.r.", "r.r.", "....", ".r..", ".r.."));
    text.setAlign(Text::Align::RIGHT);
    EXPECT_EQ(rendered(text).back(), "...r");
}

TEST_F(TextTest, DroppedRowsStillCountInTheWidth) {
    text.setText("i\nWW");
    // The second row is not shown, as the height of 2 tells, but its two letters of 5 still set
    // the width.
    EXPECT_EQ(text.hitRect(), Rect(0, 0, 10, 2));
}

TEST_F(TextTest, BackgroundSurroundsThePaddingUntilTheTextIsEmpty) {
    text.setText("i");
    text.setPaddingX(1);
    text.setPaddingY(1);
    text.setBackgroundColor(Color::BLUE.toUInt());
    EXPECT_THAT(rendered(text), ElementsAre("bbb", "brb", "brb", "bbb"));
    text.setBackgroundRounded(true);
    // Rounding makes the box one column wider and cuts its corners.
    EXPECT_THAT(rendered(text), ElementsAre(".bb.", "bbrb", "bbrb", ".bb."));

    text.setText("");
    // tileCount is a plain field, so the tiles have to be built before it is read.
    text.buildTiles();
    EXPECT_EQ(text.tileCount, 0);
    EXPECT_EQ(text.hitRect(), Rect());
}

TEST_F(TextTest, RecordsItsLettersButNotTheBoxForAMissingOne) {
    text.setText("A ?i");
    const auto& letters = text.getBuiltLetters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[1].tile, nullptr);
    EXPECT_EQ(letters[2].tile->dstRect.x, 6);
    // The box is the second tile. The letter after it starts at 6, which is 4 for "A" and the
    // space and 2 for the box.
    EXPECT_EQ(text.tiles[1].dstRect, Rect(5, 0, 2, 2));
}

TEST_F(TextTest, KeepsItsTilesUntilASettingReallyChanges) {
    text.setText("ii");
    // Painted by hand to mark the built tiles: the green outlasts setting the same text, but a new
    // text builds them afresh in red.
    text.getBuiltLetters()[0].tile->color = Color::GREEN;
    text.setText("ii");
    EXPECT_EQ(rendered(text).front(), "gr");
    text.setText("iii");
    EXPECT_EQ(rendered(text).front(), "rrr");
}

}  // namespace
}  // namespace kestrova
