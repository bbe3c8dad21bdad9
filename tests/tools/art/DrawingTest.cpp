/*
 * Compares small shapes, canvases and lines of lettering with drawings typed out as text.
 * picture() turns a shape into the corner of its bounds and rows of # and dots, and digits() turns
 * a grid of digits into a canvas, so a failure can be read off directly. Textures are judged by
 * the share of pixels they cover, and typefaces by rules that hold for each glyph.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Failure.h"
#include "kit/Kit.h"
#include "kit/type/Typeface.h"

namespace kestrova::art {
namespace {

/// The corner of a shape's bounds, then its rows.
std::string picture(const Shape& shape) {
    // An empty shape has no rows, so its picture is the bare corner "0,0".
    const Box box = shape.bounds();
    std::string text = fmt::format("{},{}", box.x, box.y);
    for (int y = box.y; y < box.bottom(); ++y) {
        text += ' ';
        for (int x = box.x; x < box.right(); ++x) text += shape.has(x, y) ? '#' : '.';
    }
    return text;
}

Canvas digits(std::string_view grid) {
    return Canvas::fromGrid(grid, {{'1', kInk}, {'2', kChalk}, {'3', kMoss}, {'4', kSoot}});
}

TEST(Shape, FiguresAndOperationsSetExactlyTheirPixels) {
    const Shape corner = stencil("#.\n##");
    // Angles start at the top, so the arc from 270 to 90 is the upper half. Mirroring at 2.5 sends
    // x to 5 - x, rotating by 90 sends (x, y) to (-y, x), the outline leaves out diagonal
    // neighbours, and stripes keep their rhythm below zero: -3 and 0 are both set.
    const std::pair<Shape, std::string_view> cases[] = {
        {ellipse(-2, 1, 5, 4), "-2,1 .###. ##### ##### .###."},
        {ring({0, 0}, 2), "-2,-2 .###. #...# #...# #...# .###."},
        {arc({0, 0}, 2, 270, 90), "-2,-2 .###. #...# #...#"},
        {polygon({{0, 0}, {2, 2}, {-2, 2}}), "-2,0 ..#.. .###. #####"},
        {line({0, 0}, {5, 1}), "0,0 ###... ...###"},
        {curve({{0, 0}, {2, 2}, {4, 4}}), "0,0 #.... .#... ..#.. ...#. ....#"},
        {corner | rect(3, -1, 1, 1), "0,-1 ...# #... ##.."},
        {rect(0, 0, 3, 2) - corner, "1,0 ## .#"},
        {corner & rect(1, 0, 5, 5), "1,1 #"},
        {corner.symmetric(2.5), "0,0 #....# ##..##"},
        {corner.rotated(90, {0, 0}), "-1,0 ## #."},
        {corner.outline(), "-1,-1 .#.. #.#. #..# .##."},
        {corner.rim(1, 0), "0,0 #. .#"},
        {rect(-3, 0, 6, 1).striped(1, 0, 3), "-3,0 #..#"},
        // NOLINTNEXTLINE(misc-redundant-expression): taking a shape from itself leaves the empty one.
        {(corner - corner).grown().mirrored(4), "0,0"},
    };
    for (const auto& [shape, expected] : cases) EXPECT_EQ(picture(shape), expected);
}

TEST(Shape, TexturesCoverAboutTheShareAskedFor) {
    const Shape area = rect(-100, -100, 200, 200);
    for (double density : {0.0, 0.25, 0.5, 0.75}) {
        // Exact equality works because the area is 40000 and these densities have exact doubles:
        // 0.25 gives 10000. The random textures may miss by 800 and 2400 pixels.
        EXPECT_EQ(area.dithered(density).area(), density * area.area());
        EXPECT_NEAR(area.speckled(density, 1).area(), density * area.area(), 0.02 * area.area());
        EXPECT_NEAR(area.blotched(density, 5, 5, 1).area(), density * area.area(), 0.06 * area.area());
    }
}

TEST(Canvas, CopiesPutEveryPixelInItsPlace) {
    const Canvas source = digits("12\n34");
    // Swapping two colours must not apply the second change to the result of the first. Pasting
    // keeps what lies under a transparent pixel and clips at the edges. The sliced source is 2
    // high with borders of 1 and 1, so no middle row is left and the bottom one is repeated.
    const std::pair<Canvas, std::string_view> cases[] = {
        {source.turned(1), "31\n42"},
        {source.turned(-1), "24\n13"},
        {source.rotated(90), "31\n42"},
        {source.cropped({1, -1, 2, 2}), "..\n2."},
        {source.recoloured({{kInk, kChalk}, {kChalk, kInk}}), "21\n34"},
        {Canvas(source).paste(digits("4.\n11"), 0, 0), "42\n11"},
        {Canvas(source).paste(source, -1, 1), "12\n24"},
        {digits("123\n341").nineSliced({1, 1, 1, 1}, 5, 3), "12223\n34441\n34441"},
        {stacked({source, digits("1")}), "12\n34\n1."},
        {sheet({digits("1"), digits("2"), digits("3")}, 2), "12\n3."},
    };
    for (const auto& [canvas, expected] : cases) EXPECT_TRUE(canvas == digits(expected)) << expected;
}

TEST(Canvas, RefusesWhatItCannotDraw) {
    EXPECT_THROW(digits("1x"), Failure);
    // The typefaces have the German umlauts but not é.
    EXPECT_THROW(lettering(Type::Regular, "café", 0, 0), Failure);
}

TEST(Lettering, EveryTypeHasEveryLetterAndNoneTouchesTheNext) {
    std::u32string letters = U"ÄÖÜäöüß";
    // The range starts after the space, whose empty ink would fail below.
    for (char32_t letter = U'!'; letter <= U'~'; ++letter) letters += letter;
    // Relies on Fixed being the last type; one added after it would go untested.
    for (int type = 0; type <= static_cast<int>(Type::Fixed); ++type) {
        const Typeface& face = Typeface::of(static_cast<Type>(type));
        for (char32_t letter : letters) {
            SCOPED_TRACE(fmt::format("type {}, letter {}", type, static_cast<int>(letter)));
            const Glyph& glyph = face.glyphs.at(letter);
            EXPECT_FALSE(glyph.ink.empty());
            // right() lies just past the last inked column, so "less than" guarantees at least one
            // blank column before the next letter.
            EXPECT_LT(glyph.ink.bounds().right(), glyph.advance);
        }
        // The game takes the capital height from this letter.
        EXPECT_EQ(face.glyphs.at(U'A').ink.bounds().h, face.capHeight);
    }
}

TEST(Lettering, AlignsEachLineByItself) {
    // The longer line covers 5 to 9 and the shorter 8 to 9, so both end just before 10. The lines
    // are 7 pixels apart.
    EXPECT_EQ(picture(lettering(Type::Tiny, "--\n-", 10, 0, Align::Right)),
              "5,2 ##.## ..... ..... ..... ..... ..... ..... ...##");
}

}  // namespace
}  // namespace kestrova::art
