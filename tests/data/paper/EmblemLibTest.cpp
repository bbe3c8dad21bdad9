/*
 * Checks which cells of an emblem sheet may be drawn as valid or invalid, and how the reference
 * picture is put together. The pictures are tiny sketches with one letter to a pixel, so each
 * emblem of size 1 by 1 is known by its colour.
 */
#include "data/paper/EmblemLib.h"

#include "app/Rand.h"
#include "data/Res.h"
#include "support/app/FailsWith.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

class EmblemLibTest : public testing::Test {
protected:
    // Collects the distinct cells seen in 50 draws; only the first row of each sketch is needed,
    // as the emblems are one pixel high.
    std::set<std::string> drawn(std::string_view id, std::string_view nation, EmblemIndex index) {
        std::set<std::string> cells;
        for (int i = 0; i < 50; ++i) cells.insert(sketchOf(*lib.getEmblemImage(rand, id, nation, index))[0]);
        return cells;
    }

    // Seal counts five cells in reading order: r, g, b are valid, k and w are not, and the sixth
    // lies beyond the count.
    const Res res{{"assets/data/Emblems.xml", R"(<e><emblem id='Seal' count='5' valid='3' size='1 1' file='a.png'/>
                      <emblem id='Arms' count='1' valid='1' size='1 1'>
                      <nation id='Vesk' file='a.png'/><nation id='Sadrin' file='b.png'/></emblem></e>)"},
                  {"assets/a.png", imageOf({"rgb", "kw."})->toPng()},
                  {"assets/b.png", imageOf({"w"})->toPng()}};
    // Members are built in the order they are declared, so res has to stay above lib.
    const EmblemLib lib{res};
    Rand rand{1};
};

TEST_F(EmblemLibTest, NeverMixesTrueSealsWithForgeries) {
    using Cells = std::set<std::string>;
    EXPECT_EQ(drawn("Seal", "Vesk", EmblemIndex::anyValid()), (Cells{"r", "g", "b"}));
    EXPECT_EQ(drawn("Seal", "", EmblemIndex::anyInvalid()), (Cells{"k", "w"}));
    EXPECT_EQ(drawn("Arms", "Sadrin", EmblemIndex::at(0)), Cells{"w"});
    // Trevany has no picture of its own and gets the one in a.png.
    EXPECT_EQ(drawn("Arms", "Trevany", EmblemIndex::at(0)), Cells{"r"});
    EXPECT_THAT([&] { lib.getValidImage("Crest", 0); }, failsWith("Emblem not found: Crest"));
}

TEST_F(EmblemLibTest, TheReferenceSheetShowsValidSealsInGrey) {
    const auto sheet = lib.getValidImage("Seal", 0xFFFFFF);
    EXPECT_EQ(sketchOf(*sheet), (Sketch{"?wwwwwwwwwwww?", "wwwwwwwwwwwwww", "?wwwwwwwwwwwww"}));
    // The sketch shows both corners as a question mark, so their equality is checked on the
    // pixels.
    EXPECT_EQ(sheet->get(0, 0), sheet->get(13, 0));
}

}  // namespace
}  // namespace kestrova
