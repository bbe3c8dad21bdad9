/*
 * Builds text out of glyph shapes. `setLine` places the glyphs of one row along a pen and measures
 * the row. `lettering` aligns and stacks such rows, while `textWidth` runs the same layout and
 * keeps only the widest measure, so the two agree.
 */
#include "kit/Lettering.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <utf8.h>

#include "app/Failure.h"
#include "kit/TextGrid.h"
#include "kit/type/Typeface.h"

namespace kestrova::art {
namespace {

struct SetLine {
    Shape ink;
    int width = 0;
};

SetLine setLine(const Typeface& face, std::string_view text, int spacing) {
    Shape ink;
    int pen = 0;
    for (char32_t letter : utf8::utf8to32(std::string(text))) {
        const auto found = face.glyphs.find(letter);
        if (found == face.glyphs.end()) {
            throw Failure(fmt::format("No letter U+{:04X} for \"{}\"", static_cast<std::uint32_t>(letter), text));
        }
        ink |= found->second.ink.moved(pen, 0);
        pen += found->second.advance + spacing;
    }
    // Takes back the spacing after the last letter and one more pixel: two advances of 6 with
    // spacing 1 bring the pen to 14 and the width to 12. `max` lifts the -1 of an empty row
    // without spacing to 0.
    return {ink, std::max(0, pen - spacing - 1)};
}

}  // namespace

Shape lettering(Type type, std::string_view text, int x, int y, Align align, int spacing) {
    const Typeface& face = Typeface::of(type);
    Shape ink;
    for (std::string_view row : splitAt(text, '\n')) {
        const SetLine set = setLine(face, row, spacing);
        // A row 12 wide at x = 100 starts at 94 when centred and at 88 when right-aligned.
        const int shift = align == Align::Left ? 0 : align == Align::Centre ? set.width / 2 : set.width;
        ink |= set.ink.moved(x - shift, y);
        y += face.lineHeight;
    }
    return ink;
}

int textWidth(Type type, std::string_view text, int spacing) {
    int width = 0;
    for (std::string_view row : splitAt(text, '\n')) {
        width = std::max(width, setLine(Typeface::of(type), row, spacing).width);
    }
    return width;
}

int capHeight(Type type) {
    return Typeface::of(type).capHeight;
}

int lineHeight(Type type) {
    return Typeface::of(type).lineHeight;
}

}  // namespace kestrova::art
