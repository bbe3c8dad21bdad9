/*
 * Builds the typefaces from letters drawn as text and keeps them for the whole run. Each alphabet
 * is cut into glyphs, and the bold, fixed-pitch and capitals-only faces are then derived from
 * those light ones. The order matters for the tall bold face, whose hand-drawn letters must
 * replace the thickened ones.
 */
#include "kit/type/Typeface.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <utf8.h>

#include "app/Failure.h"
#include "kit/TextGrid.h"
#include "kit/type/Alphabets.h"

namespace kestrova::art {
namespace {

Glyph cutGlyph(const std::vector<std::string_view>& rows, std::size_t index, std::string_view letters) {
    std::string grid;
    std::size_t width = 0;
    for (std::string_view row : rows) {
        const std::vector<std::string_view> cells = splitAt(row, ' ');
        // Each row must have a cell for this letter, as wide as the one in the row above;
        // otherwise the drawing has slipped.
        if (index >= cells.size() || (width != 0 && cells[index].size() != width)) {
            throw Failure(fmt::format("The letters {} are out of line in the row {}", letters, row));
        }
        width = cells[index].size();
        grid.append(cells[index]).push_back('\n');
    }
    // Moving up by one puts the row above the capitals at y -1 and their top at y 0. The advance
    // adds a blank column.
    return {stencil(grid).moved(0, -1), static_cast<int>(width) + 1};
}

void addLetters(Typeface& face, const Alphabet& alphabet) {
    for (const LetterBand& band : alphabet) {
        const std::vector<std::string_view> rows = gridRows(band.grid);
        std::size_t index = 0;
        for (char32_t letter : utf8::utf8to32(std::string(band.letters))) {
            face.glyphs[letter] = cutGlyph(rows, index++, band.letters);
        }
    }
}

Typeface light(const Alphabet& alphabet, int capHeight, int lineHeight, int spaceWidth) {
    Typeface face{capHeight, lineHeight, {{U' ', {{}, spaceWidth}}}};
    addLetters(face, alphabet);
    return face;
}

Typeface withCapitalsForSmallLetters(Typeface face) {
    constexpr char32_t kCaseDistance = U'a' - U'A';
    // The distance of 32 also holds for the umlauts. A capital that the alphabet lacks makes at()
    // throw.
    for (char32_t capital : std::u32string_view(U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ")) {
        face.glyphs[capital + kCaseDistance] = face.glyphs.at(capital);
    }
    return face;
}

/// Doubles every stroke to the right. A letter with a one-pixel gap first has the gap widened, or it would close.
Glyph widened(const Glyph& glyph) {
    Shape ink = glyph.ink;
    int advance = glyph.advance + 1;
    // Goes from right to left, so that shifting the right part leaves the columns still to be
    // checked in place.
    for (int x = glyph.advance - 2; x > 0; --x) {
        const Shape gaps = (ink.moved(1, 0) & ink.moved(-1, 0) & rect(x, -1, 1, 20)) - ink;
        // A gap counts only if at least three of its rows have ink on both sides. Strokes in
        // columns 0 and 2 move to 0 and 3, then double to 0-1 and 3-4 with column 2 still open;
        // the advance goes from 4 to 6.
        if (gaps.area() < 3) continue;
        // Column x is in both halves, so a bar that crosses it stays joined.
        ink = ink.where([&](int px, int) { return px <= x; }) |
              ink.where([&](int px, int) { return px >= x; }).moved(1, 0);
        ++advance;
    }
    return {ink | ink.moved(1, 0), advance};
}

/// Doubles the strokes inwards wherever a gap remains, so that the letter keeps its width.
Glyph thickened(const Glyph& glyph) {
    const int width = glyph.advance - 1;
    if (width < 5) return widened(glyph);
    const Shape& ink = glyph.ink;
    Shape thick = ink;
    ink.forEach([&](int x, int y) {
        const int inwards = 2 * x < width ? 1 : -1;
        const bool single = !ink.has(x - 1, y) && !ink.has(x + 1, y);
        // Looks at the thickened ink, since a stroke that has already grown may have narrowed the
        // gap. At width 5, strokes in columns 0 and 4 fill 1 and 3 and leave 2 open.
        if (single && !thick.has(x + 2 * inwards, y)) thick |= rect(x + inwards, y, 1, 1);
    });
    return {thick, glyph.advance};
}

Glyph centredInPitch(const Glyph& glyph) {
    constexpr int kPitch = 6;
    return {glyph.ink.moved((kPitch - glyph.advance) / 2, 0), kPitch};
}

Typeface restyled(Typeface face, Glyph (*style)(const Glyph&), int lineHeight) {
    for (auto& [letter, glyph] : face.glyphs) glyph = style(glyph);
    face.lineHeight = lineHeight;
    return face;
}

std::map<Type, Typeface> makeTypefaces() {
    const Typeface regular = light(regularAlphabet(), 7, 9, 3);
    const Typeface large = light(largeAlphabet(), 8, 12, 3);
    const Typeface tall = light(tallAlphabet(), 11, 15, 4);
    Typeface tallBold = restyled(tall, thickened, 14);
    addLetters(tallBold, tallBoldExceptions());
    // The thickening took the space from 4 to 5, as it does with narrow letters.
    tallBold.glyphs.at(U' ').advance = 3;
    return {{Type::Tiny, withCapitalsForSmallLetters(light(tinyAlphabet(), 5, 7, 2))},
            {Type::Small, light(smallAlphabet(), 6, 8, 2)},
            {Type::Regular, regular},
            {Type::RegularBold, restyled(regular, widened, 9)},
            {Type::Large, large},
            {Type::LargeBold, restyled(large, widened, 12)},
            {Type::Fixed, restyled(large, centredInPitch, 10)},
            {Type::Tall, tall},
            {Type::TallBold, tallBold}};
}

}  // namespace

const Typeface& Typeface::of(Type type) {
    // Built on the first call, so a misaligned alphabet throws from there; the references stay
    // valid afterwards.
    static const std::map<Type, Typeface> kFaces = makeTypefaces();
    return kFaces.at(type);
}

}  // namespace kestrova::art
