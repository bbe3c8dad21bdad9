/*
 * Checks how pictures and page marks are reshaped for phones, and that tablets and desktops leave
 * the rule book's picture alone. Most pictures are numbered ones, whose colours encode their own
 * coordinates, so a pixel in the result shows which source pixel it was taken from. onPhone sends
 * a single picture through a new phone Mogrifier; patching needs one Mogrifier kept across several
 * loads.
 */
#include "data/Mogrifier.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Xml.h"
#include "data/Res.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

/// Each pixel tells where it came from.
Pixel at(int x, int y) {
    // The column starts at bit 8 and the row fills the low byte, so at(2, 27) is 0xFF00021B. Rows
    // must stay below 256 or they would run into the column.
    return 0xFF000000 | x << 8 | y;
}

std::shared_ptr<Image> numbered(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image->set_nodirty(x, y, at(x, y));
    }
    return image;
}

std::shared_ptr<Image> onPhone(std::string_view path, std::shared_ptr<Image> image) {
    return Mogrifier::makeForPlatform(PlatformKind::PHONE)->mogrifyImage(path, std::move(image));
}

TEST(Mogrifier, NarrowsTheRuleBookOnlyOnPhones) {
    const auto spread = numbered(246, 160);
    spread->set_nodirty(123, 1, 0xFFE4E6BD);
    const auto narrow = onPhone("assets/papers/RulesInnerMap.png", spread);
    ASSERT_EQ(narrow->rect(), Rect(0, 0, 216, 174));
    // Pairs of new and old columns. The gap between them grows from 3 at the left edge to 27 at
    // the right, and with the last 3 columns dropped that makes the 30 by which 246 shrinks to
    // 216. Row 7 shows the old row 0.
    for (const auto& [to, from] : {std::pair(0, 3), {7, 12}, {107, 123}, {108, 133}, {209, 236}, {215, 242}}) {
        EXPECT_EQ(narrow->get(to, 7), at(from, 0));
    }
    // This is the pixel set at (123, 1) above, moved to column 107 and down 7 rows, and darkened
    // on the way.
    EXPECT_EQ(narrow->get(107, 8), 0xFF94967B);
    EXPECT_EQ(narrow->get(50, 6), 0u);

    EXPECT_EQ(Mogrifier::makeForPlatform(PlatformKind::TABLET)->mogrifyImage("RulesInner.png", spread), spread);
    EXPECT_EQ(Mogrifier::makeForPlatform(PlatformKind::DESKTOP), nullptr);
}

TEST(Mogrifier, PutsTheStripeBehindAButtonsFace) {
    const auto button = numbered(4, 90);
    button->set_nodirty(2, 49, at(0, 26));
    button->set_nodirty(2, 5, at(0, 26));
    const auto striped = onPhone("assets/DetainButton.png", button);
    // Both altered pixels carry the colour found at (0, 26). The one in row 49 takes the pixel 22
    // rows above it, the one in row 5 is emptied, and a neighbour of another colour stays.
    EXPECT_EQ(striped->get(2, 49), at(2, 27));
    EXPECT_EQ(striped->get(2, 5), 0u);
    EXPECT_EQ(striped->get(1, 49), at(1, 49));
    EXPECT_EQ(striped->get(3, 60), 0xFF1A1111);
}

TEST(Mogrifier, TurnsTabsUpright) {
    const auto turned = [](std::string_view path, const Sketch& tab) { return sketchOf(*onPhone(path, imageOf(tab))); };
    EXPECT_EQ(turned("RulesTabMapL.png", {"rg"}), (Sketch{"r", "g"}));
    EXPECT_EQ(turned("RulesTabMapR.png", {"rg"}), (Sketch{"g", "r"}));
    // The file name decides the turn: the left end goes to the bottom here, but to the top for
    // RulesTabMapL. For RulesTabConfL the red corners are emptied as well.
    EXPECT_EQ(turned("RulesTabDocsL.png", {".kk", "kww", ".kk"}), (Sketch{"kwk", "kwk", ".k."}));
    EXPECT_EQ(turned("RulesTabConfL.png", {"rkk", "www", "rkk"}), (Sketch{"kwk", "kwk", ".w."}));
}

TEST(Mogrifier, PatchesImagesOnceTheirPatchesAreLoaded) {
    const Res res({{"assets/RifleSelOver.png", numbered(2, 170)->toPng()},
                   {"assets/papers/BulletinInnerMissingTutPhone.png", numbered(2, 170)->toPng()},
                   {"assets/papers/BulletinInnerCorrelateTutPh.png", numbered(2, 170)->toPng()}});
    const auto phone = Mogrifier::makeForPlatform(PlatformKind::PHONE);
    const auto load = [&](std::string_view path) { return phone->mogrifyImage(path, std::make_shared<Image>(2, 170)); };
    const auto tranq = load("assets/RifleTranq.png");
    const auto kill = load("assets/RifleKill.png");
    const auto missing = load("assets/papers/BulletinInnerMissingTut.png");
    const auto correlate = load("assets/papers/BulletinInnerCorrelateTut.png");
    // The pictures were handed out before this call and are read after it, so the patches must be
    // drawn into those same objects.
    phone->processAfterLoad(res);

    const auto rows = [](const auto& image, int y) { return std::pair(image->get(1, y), image->get(1, y + 1)); };
    // Row 85 gets the patch's row 0 here, but its row 85 for RifleKill: one patch serves both
    // pictures from different halves.
    EXPECT_EQ(rows(tranq, 84), std::pair(0u, at(1, 0)));
    EXPECT_EQ(rows(kill, 84), std::pair(0u, at(1, 85)));
    EXPECT_EQ(rows(missing, 68), std::pair(0u, at(1, 69)));
    EXPECT_EQ(rows(correlate, 129), std::pair(at(1, 129), 0u));
}

TEST(Mogrifier, MovesTheRuleBooksMarksWithItsPages) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Rules", "pos='150 10'", "123 17"},
        {"Rules", "pos='40 10'", "37 17"},
        {"Rules", "pos='150 10' link='home'", "152 17"},
        {"Rules", "pos='236 40' image='RulesTabMapR.png'", "158 1"},
        {"Rules", "pos='0 40' image='RulesTabDocsL.png'", "66 166"},
        {"Rules", "pos='5 40' image='RulesTabOther.png'", "5 40"},
        {"Passport", "pos='150 10'", "150 10"},
    };
    for (const auto& [paper, mark, pos] : cases) {
        Xml root = Xml::parseRoot(fmt::format("<r><paper id='{}'><page><mark {}/></page></paper></r>", paper, mark));
        Mogrifier::makeForPlatform(PlatformKind::PHONE)->mogrifyXml("assets/data/Papers.xml", root);
        EXPECT_EQ(root.child("paper").child("page").child("mark").att("pos"), pos) << mark;
    }
}

}  // namespace
}  // namespace kestrova
