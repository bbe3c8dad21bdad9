/*
 * Composes faces from a synthetic sheet in which each part of each cell has its own colour, so a
 * single pixel tells which piece it came from. The sheets, key pictures, palettes and XML are
 * drawn in code, packed as PNG files into a resource archive and read back by the face library.
 * Later tests cover the errors for unusable sheets, the text form of a face specification and the
 * cycler that deals faces out. A specification reads sex, shoulders, head, eyes, nose and mouth,
 * palette, flip.
 */
#include "data/people/Face.h"

#include <fmt/format.h>

#include "app/Rand.h"
#include "data/Res.h"
#include "data/people/FaceCycler.h"
#include "data/people/FaceLib.h"
#include "data/people/FacePiece.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

constexpr Pixel kDark = FacePiece::kFaceColor0;
constexpr Pixel kSkin = FacePiece::kFaceColor1;
/// Each cell of the sheet adds its own number to these.
constexpr Pixel kEye = 0xFF100000;
constexpr Pixel kMouth = 0xFF200000;
constexpr Pixel kCoat = 0xFF300000;
constexpr Pixel kHat = 0xFF400000;

/// A block of a head whose skull starts at row 20, with one eye, at x 66, and a mouth. The fourth lacks a key point.
void drawCell(Image& colors, Image& keys, int cell, Pixel dark, Pixel skin) {
    // Cells lie two to a row, each 150 by 120, so cell 3 has its corner at (150, 120).
    const Point corner(cell % 2 * 150, cell / 2 * 120);
    const auto paint = [&](Rect rect, Pixel color, Pixel key) {
        colors.fill(color, rect.translated(corner));
        keys.fill(key, rect.translated(corner));
    };
    paint({20, 95, 110, 25}, kCoat + cell, FacePiece::kShouldersKey);
    paint({55, 15, 41, 5}, kHat + cell, 0xFF808080);
    // The skin block has to come before the dark row and the eye, since it covers both of their
    // positions and would erase them.
    paint({55, 20, 41, 75}, skin, 0xFF808080);
    paint({55, 20, 41, 1}, dark, 0xFF808080);
    paint({66, 50, 1, 1}, kEye + cell, FacePiece::kEyeKey1);
    paint({70, 76, 11, 1}, kMouth + cell, FacePiece::kNoseMouthKey1);
    // The marks go into the key picture alone. The fourth cell, number 3, skips the one at x 120
    // and so keeps six of the seven, which a later test relies on to provoke the error.
    for (const Point point : {Point(65, 52), {85, 52}, {75, 62}, {75, 78}, {75, 90}, {30, 110}, {120, 110}}) {
        if (cell != 3 || point.x != 120)
            keys.fill(FacePiece::kMarkKey, Rect(point.x, point.y, 1, 1).translated(corner));
    }
}

std::vector<Archive::File> faceFiles() {
    Image booth(300, 240), doc(300, 240), keys(300, 240), palettes(41, 81);
    for (int cell = 0; cell < 4; ++cell) {
        drawCell(booth, keys, cell, kDark, kSkin);
        // The document sheet uses the same geometry and keys, and differs in its two face colours.
        drawCell(doc, keys, cell, FacePiece::kDocFaceColor0, FacePiece::kDocFaceColor1);
    }
    // Nine palettes stand ten rows apart, at y 0 to 80, which is why the picture is 81 high.
    // Column 10 alone varies, holding the skin colour plus the palette's number, so palette 3
    // turns skin into kSkin + 3. Palette 9 does not exist.
    for (int row = 0; row < 9; ++row)
        palettes.fill(0xFF010101, Rect(0, 10 * row, 41, 1)).set_nodirty(10, 10 * row, kSkin + row);

    std::string xml = "<faces>";
    for (int piece = 0; piece < FaceSpec::kPieceMax; ++piece) {
        if (piece % 4 == 0) xml += fmt::format("<sheet id='M{}'>", piece / 4);
        // Three pieces carry a mark, each for a different part. That keeps faces fit for confusion
        // rare, as the cycler test needs.
        const char* confusing = piece == 5 ? "head" : piece == 6 ? "eyes" : piece == 7 ? "mouth" : "";
        xml += fmt::format("<face age='{}' bmi='{}' hairheight='2' head='h{}' neyes='e{}' canbeconfusing='{}'/>",
                           30 + piece, 20 + 6 * piece, piece, piece, confusing);
        // Four pieces share a sheet, so the piece number splits into sheet and cell: piece 5 is
        // M1, cell 1.
        if (piece % 4 == 3) xml += "</sheet>";
    }
    return {{"assets/faces/SheetM0.png", booth.toPng()},
            {"assets/faces/SheetM0d.png", doc.toPng()},
            {"assets/faces/SheetM0p.png", keys.toPng()},
            {"assets/FacePalette.png", palettes.toPng()},
            {"assets/data/Faces.xml", xml + "</faces>"}};
}

class FaceTest : public testing::Test {
protected:
    std::shared_ptr<const Face> faceOf(std::string_view spec, bool forDoc = false) {
        return lib.makeFace(FaceSpec::fromString(rand, spec), forDoc);
    }

    const Res res{faceFiles()};
    // Has to follow the resources it is built from, because members are initialised in the order
    // they are declared.
    const FaceLib lib{res};
    Rand rand{1};
};

TEST_F(FaceTest, TakesEachPartFromItsOwnPiece) {
    const auto face = faceOf("M-0-1-2-0-0-0");
    // Reads one telltale pixel per part: coat from piece 0, hat from head 1, eye from 2, mouth
    // from 0.
    EXPECT_EQ(face->image->get(40, 115), kCoat + 0);
    EXPECT_EQ(face->image->get(60, 16), kHat + 1);
    EXPECT_EQ(face->image->get(66, 50), kEye + 2);
    EXPECT_EQ(face->image->get(75, 76), kMouth + 0);
    EXPECT_EQ(face->image->get(5, 5), 0u);
    EXPECT_EQ(face->headOnlyImage->get(40, 115), 0u);

    EXPECT_DOUBLE_EQ(face->heightInMeters(), 1 + 98.0 / 110);
    EXPECT_EQ(face->meta->age, 31);
    EXPECT_EQ(face->meta->bmi, 24);
    // The two decorations come from different pieces: the one worn from head 1, the one ruled out
    // from eyes 2.
    EXPECT_EQ(face->meta->decorationYes, (FaceMetadata::Decorations{{"head", "h1"}}));
    EXPECT_EQ(face->meta->decorationNo, (FaceMetadata::Decorations{{"eyes", "e2"}}));
}

TEST_F(FaceTest, IsMirroredAndRecoloured) {
    const auto face = faceOf("M-0-1-2-0-3-1");
    // The skull spans x 55 to 95, so its middle is 75 and the eye at 66 lands on 2 * 75 - 66 = 84.
    // Its old place then shows plain skin, in palette 3. The head-only picture keeps the unpainted
    // skin colour, which lets the photo heads below apply palettes of their own.
    EXPECT_EQ(face->image->get(84, 50), kEye + 2);
    EXPECT_EQ(face->image->get(66, 50), kSkin + 3);
    EXPECT_EQ(face->headOnlyImage->get(66, 50), kSkin);
    EXPECT_EQ(face->getPhotoHeadImage(lib, true)->get(25, 40), kSkin + Face::kPalPhotoFront);
    EXPECT_EQ(face->getPhotoHeadImage(lib, false)->get(25, 40), kSkin + Face::kPalPhotoBack);
}

TEST_F(FaceTest, APhotographIsCroppedAndTakesThePapersColours) {
    const auto face = faceOf("M-0-1-2-0-3-0", true);
    EXPECT_FALSE(face->meta);
    // Half scale gives 40 by 48, hence a crop of 80 by 96 out of the 150 by 120 cell.
    EXPECT_EQ(face->getDocImage(rand, 0.5, false, false)->rect(), Rect(0, 0, 40, 48));

    const auto photo = face->getDocImage(rand, 1, true, true, 0x112233, 0x445566);
    // The paper's colours are passed without alpha and come out opaque. The dark document tone
    // must be gone from every pixel, or the photo would show a colour foreign to its paper.
    EXPECT_EQ(photo->get(0, 30), 0xFF445566);
    EXPECT_EQ(photo->get(40, 95), kCoat);
    EXPECT_EQ(std::ranges::count(photo->pixels(), FacePiece::kDocFaceColor0), 0);
}

TEST_F(FaceTest, NamesWhatItCannotCompose) {
    EXPECT_THAT([&] { faceOf("M-0-20-0-0-0-0"); }, failsWith("Face piece out of range: 20"));
    EXPECT_THAT([&] { faceOf("M-0-0-0-0-9-0"); }, failsWith("Face palette not found: 9"));
    EXPECT_THAT([&] { faceOf("M-0-0-3-0-0-0"); }, failsWith("too few key points: M0:3"));
    // The XML describes male sheets alone, so female piece 5 is missing and is named by sheet and
    // cell, F1:1.
    EXPECT_THAT([&] { lib.getPieceMetadata(false, 5); }, failsWith("F1:1"));
}

TEST(FacePiece, RefusesKeyPointsThatCouldNotBeScaledBy) {
    Image keys(300, 240);
    // Seven marks are enough in number, but they share x 75. The sideways distance between them is
    // zero and cannot serve as a divisor for scaling.
    for (int y = 0; y < 7; ++y) keys.fill(FacePiece::kMarkKey, Rect(75, y, 1, 1));
    const Res res({{"assets/faces/SheetF0.png", keys.toPng()},
                   {"assets/faces/SheetF0p.png", keys.toPng()},
                   {"assets/FacePalette.png", Image(1, 1).toPng()},
                   {"assets/data/Faces.xml", "<faces/>"}});
    const FaceLib lib(res);
    EXPECT_THAT([&] { FacePiece(lib, FacePiece::Kind::EYES, false, 0, false); }, failsWith("without distance: F0:0"));
}

TEST(FaceLib, NamesASheetThatHasTooManyColoursToKeep) {
    Image colourful(300, 240);
    // Each of the 300 columns gets its own colour, which exceeds the limit of 256. Cutting a
    // single pixel is enough to raise the error, because the whole sheet is loaded for it.
    for (int x = 0; x < 300; ++x) colourful.fill(0xFF000000 | static_cast<Pixel>(x), Rect(x, 0, 1, 240));
    const Res res({{"assets/faces/SheetF0.png", colourful.toPng()},
                   {"assets/FacePalette.png", Image(1, 1).toPng()},
                   {"assets/data/Faces.xml", "<faces/>"}});
    const FaceLib lib(res);
    EXPECT_THAT([&] { lib.cutFromSheet("F0", ".png", Rect(0, 0, 1, 1)); },
                failsWith("assets/faces/SheetF0.png: The picture has more than 256 colours"));
}

TEST_F(FaceTest, AConfusingFaceIsFoundHoweverRare) {
    // Several seeds are tried because a single lucky deal could hide a search that gives up too
    // early.
    for (int seed = 0; seed < 20; ++seed) {
        EXPECT_TRUE(lib.getMetadata(FaceCycler(seed).getNextConfusingFaceSpec(true, lib)).isOkForConfusingGender());
    }
}

TEST(FaceSpec, DrawsOnlyTheFieldsLeftOpen) {
    Rand rand(1), twin(1);
    EXPECT_EQ(FaceSpec::fromString(rand, "M-3-12-7-19-2-1").toString(), "M-3-12-7-19-2-1");
    // The star costs one draw from 0 to 19, while the unreadable eyes and the flip of 2 both
    // become 0 without a draw. The equal states afterwards also prove that the complete
    // specification above consumed nothing.
    EXPECT_EQ(FaceSpec::fromString(rand, "F-1-*-x-4-5-2").toString(), fmt::format("F-1-{}-0-4-5-0", twin.below(20)));
    EXPECT_EQ(rand.getState(), twin.getState());
}

TEST(FaceSpec, AForgedPhotoSharesNoPiece) {
    Rand rand(1);
    for (int i = 0; i < 200; ++i) {
        using testing::Ne;
        const FaceSpec own = FaceSpec::fromString(rand, "*");
        // Sex, palette and flip stay, so the forged face resembles its owner, yet each of the four
        // pieces must differ.
        EXPECT_THAT(own.getInvalid(rand), testing::FieldsAre(own.male, Ne(own.shoulders), Ne(own.head), Ne(own.eyes),
                                                             Ne(own.noseMouth), own.palette, own.flip));
    }
}

TEST(FaceCycler, DealsEveryHeadBeforeAnyReturns) {
    // The largest int is used as seed, so the cycler has to cope with the top of the range.
    FaceCycler cycler(std::numeric_limits<int>::max());
    std::set<int> heads;
    for (int i = 0; i < FaceSpec::kPieceMax; ++i) {
        const int head = cycler.getNextFaceSpec(true).head;
        heads.insert(head);
        // Interleaving the sexes checks that a female deal does not use up a male head, and that
        // both follow the same sequence.
        EXPECT_EQ(cycler.getNextFaceSpec(false).shoulders, head);
    }
    EXPECT_EQ(std::ssize(heads), FaceSpec::kPieceMax);
}

}  // namespace
}  // namespace kestrova
