// The drawn people and letters, as the game's own code puts them together. With KESTROVA_PAGES set to a folder, a
// sheet of faces is written there.

#include <cstdlib>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/Rand.h"
#include "app/vis/Font.h"
#include "app/vis/Image.h"
#include "data/people/Face.h"
#include "data/people/FaceCycler.h"
#include "data/people/FingerprintCode.h"
#include "support/data/TestDb.h"

namespace kestrova {
namespace {

constexpr int kPieces = FaceSpec::kPieceMax;
// Alpha is in the top eight bits, so this is a fully opaque colour.
constexpr Pixel kInk = 0xFF574848;

bool isSolid(Pixel pixel) {
    // Alpha of at least one half counts as solid.
    return pixel >> 24 >= 128;
}

int countDifferences(const Image& a, const Image& b) {
    // Walks the pixels of the first image, so the second must have at least as many.
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) count += a.pixels()[i] != b.pixels()[i];
    return count;
}

/// Every head on every pair of shoulders, with the other pieces in rotation.
std::vector<FaceSpec> mixedFaces() {
    std::vector<FaceSpec> specs;
    for (bool male : {true, false}) {
        for (int head = 0; head < kPieces; ++head) {
            for (int shoulders = 0; shoulders < kPieces; ++shoulders) {
                // For a given head, the sum takes each value once while the shoulders run through
                // theirs, so each head meets every choice of that piece. The last flag is set for
                // odd shoulders.
                specs.push_back({male, shoulders, head, (head + shoulders) % kPieces, (head + 3 * shoulders) % kPieces,
                                 0, shoulders % 2 == 1});
            }
        }
    }
    return specs;
}

TEST(People, MixedFacesAreWholeOfHumanHeightAndTrulyDescribed) {
    // Zero is a fully transparent pixel and the rest are opaque, so a half-blended edge between
    // two pieces fails.
    const std::set<Pixel> paletteColours{0, 0xFF3D5043, 0xFF848A6B, 0xFFDED6AC, 0xFF551B18, 0xFF892C27};
    for (const FaceSpec& spec : mixedFaces()) {
        SCOPED_TRACE(spec.toString());
        const auto face = testDb().faceLib.makeFace(spec, false);
        const Image& image = *face->image;
        ASSERT_TRUE(std::ranges::all_of(image.pixels(), [&](Pixel pixel) { return paletteColours.contains(pixel); }));

        const int chinX = static_cast<int>(face->headOnlyChinPos.x);
        int holes = 0;
        // Looks at a strip 21 pixels wide around the chin, from 45 above it to the bottom of the
        // image. A see-through pixel there means that head and shoulders do not meet.
        for (int y = static_cast<int>(face->headOnlyChinPos.y) - 45; y < image.height(); ++y) {
            for (int x = chinX - 10; x <= chinX + 10; ++x) holes += !isSolid(image.get(x, y));
        }
        ASSERT_EQ(holes, 0);
        // Allows 1.72 to 1.88 for men and 1.66 to 1.82 for women.
        ASSERT_NEAR(face->heightInMeters(), spec.male ? 1.8 : 1.74, 0.08);

        ASSERT_FALSE(face->meta->decorationYes.empty());
        ASSERT_FALSE(face->meta->decorationNo.empty());
        // The values that are true of a face and those that are not may have none in common, or a
        // description could be right and wrong at once.
        for (const auto& yes : face->meta->decorationYes) {
            ASSERT_THAT(face->meta->decorationNo, testing::Each(testing::Pair(testing::_, testing::Ne(yes.second))));
        }
    }
}

TEST(People, DealtFacesFillTheirPhotographsInTwoTones) {
    constexpr int kColumns = 8;
    constexpr int kRows = 5;
    // A cell is as wide as the face plus half a photograph. The photograph is centred on the right
    // edge of the face, so its left half covers the face and its right half fills the rest.
    constexpr int kCellWidth = FaceSpec::kSizeInSheetX + Face::kDocImageDefaultWidth / 2;
    constexpr int kCellHeight = FaceSpec::kSizeInSheetY;
    constexpr Pixel kPaper = 0xFFA29490;
    Image sheet(kColumns * kCellWidth, kRows * kCellHeight);
    sheet.fill(0xFF707478);
    FaceCycler cycler(1);
    Rand rand(1);
    for (int i = 0; i < kColumns * kRows; ++i) {
        const FaceSpec spec = cycler.getNextFaceSpec(i % 2 == 0);
        const auto photo = testDb().faceLib.makeFace(spec, true)->getDocImage(rand, 0.5, false, false);
        // Both tones must occur and no other colour may, so a gap left unfilled in the photograph
        // is caught as well.
        EXPECT_EQ(std::set(photo->pixels().begin(), photo->pixels().end()), (std::set{kInk, kPaper}))
            << spec.toString();

        // Fills the sheet row by row: face 11 goes to column 3 of row 1.
        const int x = i % kColumns * kCellWidth;
        const int y = i / kColumns * kCellHeight;
        sheet.paste(*testDb().faceLib.makeFace(spec, false)->image, x, y, std::nullopt, PasteMode::OVERLAY);
        sheet.paste(*photo, x + FaceSpec::kSizeInSheetX - photo->width() / 2, y);
    }
    // The checks above run either way. Only the picture depends on the setting.
    if (const char* folder = std::getenv("KESTROVA_PAGES")) {
        std::filesystem::create_directories(folder);
        sheet.save(std::filesystem::path(folder) / "faces.png");
    }
}

TEST(People, TheHeadAloneTellsAnyTwoPassportPhotosApart) {
    constexpr int kClearDifference = 100;
    for (bool male : {true, false}) {
        // A new list for each sex, so men are compared with men and women with women.
        std::vector<std::shared_ptr<Image>> photos;
        for (int head = 0; head < kPieces; ++head) {
            // Starting again from the same seed gives each photograph the same random choices.
            // With the other pieces held at 0 as well, any difference comes from the head.
            Rand sameFraming(1);
            const auto face = testDb().faceLib.makeFace({male, 0, head, 0, 0, 0, false}, true);
            const auto photo = face->getDocImage(sameFraming, 0.5, false, false);
            for (std::size_t other = 0; other < photos.size(); ++other) {
                EXPECT_GT(countDifferences(*photo, *photos[other]), kClearDifference)
                    << fmt::format("male {}, heads {} and {}", male, head, other);
            }
            photos.push_back(photo);
        }
    }
}

TEST(People, AnyTwoFingerprintsDifferInTheirRidges) {
    constexpr int kClearDifference = 80;
    std::vector<std::shared_ptr<Image>> prints;
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The same seed for each print, so that a difference in outline cannot stand in for one in
        // the ridges.
        Rand sameOutline(1);
        const auto print =
            FingerprintCode::fromString(sameOutline, std::string(5, digit)).getImage(testDb().res, kInk, false);
        // Reduces each pixel to 1 or 0, so that only where the ink lies counts and not its shade.
        for (Pixel& pixel : print->accessUInts()) pixel = isSolid(pixel);
        // Compares with the earlier prints only, which covers each of the 45 pairs once.
        for (const auto& other : prints) EXPECT_GT(countDifferences(*print, *other), kClearDifference) << digit;
        prints.push_back(print);
    }
}

TEST(Fonts, EveryFontLoadsWithItsGermanAndEscapedLetters) {
    for (const auto& [id, def] : testDb().fontLib.getAll()) {
        // Besides the umlauts, these are the characters that XML writes as entities, so a font
        // file that leaves them undecoded would lack them.
        for (char32_t letter : std::u32string_view(U" &<>\"'ÄÖÜäöüß")) EXPECT_TRUE(def.font->findLetter(letter)) << id;
        EXPECT_LE(def.font->ascent(), def.font->lineHeight()) << id;
        // Capitals may fall short of the ascent by one pixel at most.
        EXPECT_LE(def.font->ascent() - def.font->capHeight(), 1) << id;
    }
}

}  // namespace
}  // namespace kestrova
