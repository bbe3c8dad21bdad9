#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/vis/Font.h"
#include "app/vis/Pixel.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// A string in a bitmap font, optionally on a background; `pos` is its top-left corner. It is laid out again only after
/// a setting has really changed. A letter that the font lacks shows as a box.
class Text : public Visual {
public:
    /// Of each row within the widest row, not within the fixed width.
    enum class Align { LEFT, CENTER, RIGHT };

    struct BuiltLetter {
        char32_t charCode = 0;
        Tile* tile = nullptr;  ///< Null for a space.
    };

    /// The colour starts transparent: nothing shows until it is set.
    explicit Text(FontPtr font);

    const std::string& text() const { return text_; }
    bool hasText() const { return !text_.empty(); }
    const FontPtr& font() const { return font_; }
    int paddingX() const { return paddingX_; }
    int paddingY() const { return paddingY_; }
    int lineSpacing() const { return lineSpacing_; }
    bool wordWrap() const { return wordWrap_; }
    int fixedWidth() const { return fixedWidth_; }
    bool multiLine() const { return multiLine_; }
    Pixel color() const { return color_; }
    Pixel backgroundColor() const { return backgroundColor_; }
    bool backgroundRounded() const { return backgroundRounded_; }
    Align align() const { return align_; }

    void setText(std::string_view text) { change(text_, text); }
    void setFont(FontPtr font) { change(font_, std::move(font)); }
    void setPaddingX(int padding) { change(paddingX_, padding); }
    void setPaddingY(int padding) { change(paddingY_, padding); }
    void setLineSpacing(int spacing) { change(lineSpacing_, spacing); }
    /// Only recorded: wrapping follows the fixed width.
    void setWordWrap(bool wrap) { change(wordWrap_, wrap); }
    /// The width to wrap at; 0 for none.
    void setFixedWidth(int width) { change(fixedWidth_, width); }
    /// Off by default, and then only the first row shows.
    void setMultiLine(bool multiLine) { change(multiLine_, multiLine); }
    void setColor(Pixel color) { change(color_, color); }
    void setBackgroundColor(Pixel color) { change(backgroundColor_, color); }
    /// Leaves out the background's corner pixels, and makes the text one pixel wider.
    void setBackgroundRounded(bool rounded) { change(backgroundRounded_, rounded); }
    void setAlign(Align align) { change(align_, align); }

    /// The top of the first row's capitals and its baseline (padding not counted), and the bottom edge. Setting one
    /// moves the text.
    double capY() const { return baselineY() - font_->capHeight(); }
    double baselineY() const { return pos.y + font_->ascent(); }
    double bottomY() const { return pos.y + height(); }
    void setCapY(double y) { pos.y = y - font_->ascent() + font_->capHeight(); }
    void setBaselineY(double y) { pos.y = y - font_->ascent(); }
    void setBottomY(double y) { pos.y = y - height(); }

    /// Whether a word had to be cut.
    bool hyphenated() const { return layout().hyphenated; }
    /// Rises with every change of a setting.
    int generation() const { return generation_; }
    /// The letters shown, with their tiles, which the caller may recolour. Good until the next change of a setting.
    const std::vector<BuiltLetter>& getBuiltLetters();

    double width() const override;
    double height() const override;
    void buildTiles() override;
    bool willDraw() const override;

private:
    template <class Field, class Value>
    void change(Field& field, Value&& value) {
        if (field == value) return;
        field = std::forward<Value>(value);
        ++generation_;
    }

    const SplitResult& layout() const;
    int cornerSize() const { return backgroundRounded_ ? 1 : 0; }
    void addBackgroundTiles();
    void addRowTiles(std::string_view line, int x, int top);
    Tile& nextTile() { return tiles[tileCount++]; }

    std::string text_;
    FontPtr font_;
    int paddingX_ = 0;
    int paddingY_ = 0;
    int lineSpacing_ = 0;
    bool wordWrap_ = false;
    int fixedWidth_ = 0;
    bool multiLine_ = false;
    Pixel color_ = 0;
    Pixel backgroundColor_ = 0;
    bool backgroundRounded_ = false;
    Align align_ = Align::LEFT;

    int generation_ = 0;
    mutable int layoutGeneration_ = 0;
    mutable SplitResult layout_;
    int builtGeneration_ = 0;
    bool wantBuiltLetters_ = false;
    std::vector<BuiltLetter> builtLetters_;
};

}  // namespace kestrova
