#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Image.h"

namespace kestrova {

/// One glyph of a font.
struct FontLetter {
    char32_t charCode = 0;
    std::string charLetter;
    int pageIndex = 0;
    Rect rect;     ///< On its page image.
    Point offset;  ///< From the pen, at the top of the row, to the glyph's corner.
    int advanceX = 0;

    std::string toString() const;
};

/// A text broken into rows.
struct SplitResult {
    struct Row {
        std::string line;
        int width = 0;
    };

    std::vector<Row> rows;
    bool hyphenated = false;  ///< Whether a word was cut.
    int width = 0;            ///< Of the widest row, even one that was dropped.
    int nonSpaceLetterCount = 0;
};

/// A bitmap font, without kerning. It measures UTF-8 text and breaks it into rows; `Text` draws with it.
class Font {
public:
    static constexpr char32_t kSpaceCharCode = U' ';

    /// Gives the image for the `file` attribute of a page.
    using PageLoader = std::function<ImagePtr(const std::string& file)>;

    /// `description` is the XML text of the font's ".fnt" file. A `forceLineHeight` of 0 leaves the height of the
    /// tallest glyph. `hyphen` marks a cut word, and "NONE" stands for no mark. Throws when the description is faulty.
    Font(std::string name, std::string_view description, const PageLoader& loadPage, int forceLineHeight,
         std::string_view hyphen);

    const std::string& name() const { return name_; }
    /// From the top of a row to the baseline.
    int ascent() const { return ascent_; }
    int descent() const { return lineHeight_ - ascent_; }
    int capHeight() const { return capHeight_; }
    int lineHeight() const { return lineHeight_; }
    int spaceWidth() const { return spaceWidth_; }
    int letterAdvanceXMax() const { return letterAdvanceXMax_; }
    const std::string& hyphen() const { return hyphen_; }
    int hyphenWidth() const { return hyphenWidth_; }
    const std::vector<ImagePtr>& pageImages() const { return pageImages_; }

    /// Null when the font lacks it.
    const FontLetter* findLetter(char32_t charCode) const;

    /// Letters that the font lacks measure 0.
    int getTextWidth(std::string_view text) const;

    /// Breaks at every line feed and, unless `maxWidth` is 0, between words so that every row is narrower than that.
    /// Only a word too long for a row of its own is cut. Without `multiLine` only the first row is kept.
    SplitResult split(std::string_view text, int maxWidth, bool multiLine) const;

private:
    void load(std::string_view description, const PageLoader& loadPage);
    void takeMetrics(std::vector<FontLetter> letters);
    void wrapParagraph(std::string_view paragraph, int limit, SplitResult& result) const;
    std::size_t fittingPrefixSize(std::string_view word, int room, bool atLeastOneLetter) const;

    std::string name_;
    int ascent_ = 0;
    int capHeight_ = 0;
    int spaceWidth_ = 0;
    int lineHeight_ = 0;
    int letterAdvanceXMax_ = 0;
    std::unordered_map<char32_t, FontLetter> letters_;
    std::vector<ImagePtr> pageImages_;
    std::string hyphen_;
    int hyphenWidth_ = 0;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace kestrova
