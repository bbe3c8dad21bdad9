/*
 * Lays a string out in rows and turns it into tiles, both only on demand. A change of a setting
 * raises one count; the layout and the tiles each remember the count they were made at, and are
 * redone when it differs. Measuring needs just the layout, and building the tiles starts from it.
 * Tiles are handed out in order, the background before the letters, so that the letters lie on
 * top.
 */
#include "app/vis/Text.h"

#include "app/StringUtil.h"

namespace kestrova {
namespace {

// A row 30 wide under a widest row of 51 has 21 to spare: centred it moves by 10, to the right by
// 21.
int indent(Text::Align align, int spareWidth) {
    if (align == Text::Align::CENTER) return spareWidth / 2;
    return align == Text::Align::RIGHT ? spareWidth : 0;
}

}  // namespace

Text::Text(FontPtr font) : font_(std::move(font)) {}

const SplitResult& Text::layout() const {
    // Both counts start at 0, which fits: no text has been set yet, and the default layout is
    // empty.
    if (layoutGeneration_ != generation_) {
        layout_ = hasText() ? font_->split(text_, fixedWidth_, multiLine_) : SplitResult();
        layoutGeneration_ = generation_;
    }
    return layout_;
}

double Text::width() const {
    return hasText() ? layout().width + 2 * paddingX_ + cornerSize() : 0;
}

double Text::height() const {
    if (!hasText()) return 0;
    const int rows = static_cast<int>(layout().rows.size());
    // Spacing goes between rows only: 3 rows of 10 with a spacing of 2 make 34, before padding.
    return rows * font_->lineHeight() + (rows - 1) * lineSpacing_ + 2 * paddingY_;
}

bool Text::willDraw() const {
    return visible && hasText() && pixel::a(color_) != 0;
}

const std::vector<Text::BuiltLetter>& Text::getBuiltLetters() {
    // The first request raises the generation, which forces a rebuild that records the letters;
    // later requests change nothing.
    change(wantBuiltLetters_, true);
    buildTiles();
    return builtLetters_;
}

void Text::buildTiles() {
    if (builtGeneration_ == generation_) return;
    builtGeneration_ = generation_;
    builtLetters_.clear();

    // All the room is made first, because the built letters point at their tiles.
    constexpr int kMaxBackgroundTiles = 3;
    const SplitResult& split = layout();
    allocateTiles(kMaxBackgroundTiles + split.nonSpaceLetterCount);
    // Allocating set the count to the most that could be needed. From 0, `nextTile()` counts those
    // really used.
    tileCount = 0;
    if (!hasText()) return;

    if (pixel::a(backgroundColor_) != 0) addBackgroundTiles();
    int top = paddingY_;
    for (const SplitResult::Row& row : split.rows) {
        addRowTiles(row.line, paddingX_ + cornerSize() + indent(align_, split.width - row.width), top);
        top += font_->lineHeight() + lineSpacing_;
    }
}

void Text::addBackgroundTiles() {
    const Color color = Color::fromUInt(backgroundColor_);
    nextTile().setSolid(Rect(0, 0, width(), height()).expandXY(-cornerSize(), 0), color);
    if (!backgroundRounded_) return;
    // The side strips start one pixel down and are two shorter, which leaves the corners empty: at
    // a height of 8 they cover rows 1 to 6.
    nextTile().setSolid({0, 1, 1, height() - 2}, color);
    nextTile().setSolid({width() - 1, 1, 1, height() - 2}, color);
}

void Text::addRowTiles(std::string_view line, int x, int top) {
    const Color color = Color::fromUInt(color_);
    const int spaceWidth = font_->spaceWidth();
    for (std::size_t next = 0; next < line.size();) {
        const char32_t code = StringUtil::nextCodePoint(line, next);
        const FontLetter* letter = font_->findLetter(code);
        // A space takes no tile, in keeping with the count of non-space letters used for the
        // allocation.
        Tile* tile = code == Font::kSpaceCharCode ? nullptr : &nextTile();
        if (tile && letter) {
            tile->image = font_->pageImages()[letter->pageIndex];
            tile->srcRect = letter->rect;
            tile->dstRect = {x + letter->offset.x, top + letter->offset.y, letter->rect.w, letter->rect.h};
            tile->color = color;
        } else if (tile) {
            tile->setSolid(Rect(x + spaceWidth - 1, top, spaceWidth, font_->capHeight()), color);
        }
        if (letter && wantBuiltLetters_) builtLetters_.push_back({code, tile});
        x += letter ? letter->advanceX : spaceWidth;
    }
}

}  // namespace kestrova
