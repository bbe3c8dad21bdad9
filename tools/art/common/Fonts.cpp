// The bitmap fonts: a page and a description for each type. content/assets/data/Fonts.xml gives them their ids.

#include <string>

#include <fmt/format.h>

#include "kit/Kit.h"
#include "kit/type/Typeface.h"

namespace kestrova::art {
namespace {

// Nothing clips a glyph to its cell, so ink wider than 14 or taller than 16 pixels would run into
// a neighbour on the page.
constexpr int kColumns = 16;
constexpr int kCellWidth = 14;
constexpr int kCellHeight = 16;

// `drawPage` and `describe` both take their places from here, which keeps the picture and its
// description in step. Index 17 falls in column 1 of row 1, so its ink starts at (14, 16).
Box placeOnPage(int index, const Glyph& glyph) {
    const Box ink = glyph.ink.bounds();
    return {index % kColumns * kCellWidth, index / kColumns * kCellHeight, ink.w, ink.h};
}

// The row count rounds up: 17 glyphs need (17 + 15) / 16 = 2 rows, a page 32 pixels high.
Canvas drawPage(const Typeface& face) {
    const int rows = (static_cast<int>(face.glyphs.size()) + kColumns - 1) / kColumns;
    Canvas page(kColumns * kCellWidth, rows * kCellHeight);
    int index = 0;
    for (const auto& [letter, glyph] : face.glyphs) {
        const Box place = placeOnPage(index++, glyph);
        // Taking off the corner of the ink's own bounds puts its top left pixel exactly on the
        // cell's corner. The offset lost here is what `describe` writes out as `xoffset` and
        // `yoffset`.
        page.fill(glyph.ink.moved(place.x - glyph.ink.bounds().x, place.y - glyph.ink.bounds().y), kWhite);
    }
    return page;
}

std::string spelling(char32_t letter) {
    switch (letter) {
        case U' ': return "space";
        case U'&': return "&amp;";
        case U'<': return "&lt;";
        case U'>': return "&gt;";
        case U'"': return "&quot;";
        default: break;
    }
    // ASCII letters stand for themselves once the XML specials are dealt with. Anything higher
    // becomes a numeric reference, so U+00E9 gives `&#233;` and the file stays plain ASCII.
    if (letter < 0x80) return {static_cast<char>(letter)};
    return fmt::format("&#{};", static_cast<std::uint32_t>(letter));
}

std::string describe(const Typeface& face, const std::string& name) {
    std::string xml = fmt::format("<font>\n<pages><page file=\"{}.png\"/></pages>\n<chars>\n", name);
    // This must count from 0 over `face.glyphs` just as `drawPage` does, or letters would point at
    // other letters' cells.
    int index = 0;
    for (const auto& [letter, glyph] : face.glyphs) {
        const Box place = placeOnPage(index++, glyph);
        const Box ink = glyph.ink.bounds();
        xml += fmt::format(
            R"(<char letter="{}" page="0" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>)"
            "\n",
            spelling(letter), place.x, place.y, place.w, place.h, ink.x, ink.y + 1, glyph.advance);
    }
    return xml + "</chars>\n</font>\n";
}

// The lambdas capture by value, so each holds its own copy of `name` and does not depend on the
// caller's string.
void addFont(Gallery& gallery, const std::string& name, Type type) {
    gallery.add("fonts/" + name, [=] { return drawPage(Typeface::of(type)); });
    gallery.addText("fonts/" + name + ".fnt", [=] { return describe(Typeface::of(type), name); });
}

const Exhibit kExhibit([](Gallery& gallery) {
    addFont(gallery, "Tiny", Type::Tiny);
    addFont(gallery, "Small", Type::Small);
    addFont(gallery, "Regular", Type::Regular);
    addFont(gallery, "RegularB", Type::RegularBold);
    addFont(gallery, "Large", Type::Large);
    addFont(gallery, "LargeB", Type::LargeBold);
    addFont(gallery, "Fixed", Type::Fixed);
    addFont(gallery, "Tall", Type::Tall);
    addFont(gallery, "TallB", Type::TallBold);
});

}  // namespace
}  // namespace kestrova::art
