/*
 * Checks pictures, their packed form, PNG reading and writing, and the scaling tools. Small
 * pictures are written as rows of letters by imageOf and turned back into rows by sketchOf, with a
 * dot for a clear pixel, so an expectation can be read as a drawing. The packed form is mostly
 * judged by comparing its copies with those of the plain image. Damaged PNGs are made from a good
 * one with lengths and checksums redone, so that the intended fault is the one met.
 */
#include "app/vis/Image.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "app/Digest.h"
#include "app/Failure.h"
#include "app/vis/ImageTools.h"
#include "app/vis/IndexedImage.h"
#include "support/app/AllocationCounter.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using namespace std::string_literals;

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;

// Reads two digits for each byte, so "ff" becomes 255. The input needs an even number of digits.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(Image, WhitePixelHasTheFirstIdWhateverWasMadeBefore) {
    // Made before the white pixel is first asked for here, yet it does not get id 1, which is kept
    // back for that pixel.
    const Image earlier(1, 1);
    EXPECT_EQ(Image::white1x1()->guid(), 1u);
    EXPECT_GT(earlier.guid(), 1u);
    EXPECT_NE(earlier.clone()->guid(), earlier.guid());
}

TEST(Image, RefusesImpossibleSizes) {
    // Two negative sides multiply to 1, so a check of the product alone would let them through. In
    // the next case 65536 x 65536 is 2^32, which wraps to 0 in 32 bits.
    EXPECT_THROW(Image(-1, -1), Failure);
    EXPECT_THROW(Image(65536, 65536), Failure);
    EXPECT_THROW(Image(2, 2, {kRed}), Failure);
    EXPECT_THROW(Image(2, 2).copy(Rect(0, 0, NAN, 1)), Failure);
    EXPECT_THROW(Image(2, 2).copy(Rect(0, 0, 1e30, 1)), Failure);
}

TEST(Image, FillIsTruncatedAndClipped) {
    Image image(4, 3);
    // The first area starts outside and keeps only columns 0 and 1 of row 0. In the second each
    // number is cut by itself to 2, 1, 9, 1. Adding first would give a lower edge of 3.8 and fill
    // row 2 as well.
    image.fill(kRed, Rect(-2, -2, 4, 3)).fill(kBlue, Rect(2.9, 1.9, 9, 1.9));
    EXPECT_THAT(sketchOf(image), ElementsAre("rr..", "..bb", "...."));
}

TEST(Image, GenerationMovesOnlyWhenTheHostMustUploadAgain) {
    Image image(4, 4);
    const Image other(2, 2);
    // None of these calls reaches a pixel: a picture 2 wide pasted at -2 ends just before column
    // 0. set_nodirty does change one, but leaves the count alone by design.
    image.fill(kRed, Rect(20, 20, 5, 5)).paste(other, -2, 0).paste(other, 1e20, -1e20);
    image.draw(other, Affine::makeTranslation(9, 9)).set_nodirty(0, 0, kRed);
    EXPECT_EQ(image.generation(), 0u);

    // Eight calls, each counted once however many pixels it touches.
    image.fill(kRed).paste(other).draw(other, {}).tint(kRed).flipH().flipV().replace(0, 1).replaceNonTransparent(kRed);
    EXPECT_EQ(image.generation(), 8u);

    auto setter = image.pixelSetter();
    // Rows -1 and 4 lie outside and are ignored. The four pixels that are set raise the count by
    // one in total, not by one each.
    for (int y = -1; y <= 4; ++y) setter.set(0, y, kBlue);
    EXPECT_EQ(image.generation(), 9u);
}

TEST(Image, MirrorsAndTurns) {
    const auto image = imageOf({"rgb", "kw."});
    EXPECT_THAT(sketchOf(image->clone()->flipH()), ElementsAre("bgr", ".wk"));
    EXPECT_THAT(sketchOf(image->clone()->flipV()), ElementsAre("kw.", "rgb"));
    EXPECT_THAT(sketchOf(*image->rotatedLeft90()), ElementsAre("b.", "gw", "rk"));
    EXPECT_THAT(sketchOf(*image->rotatedRight90()), ElementsAre("kr", "wg", ".b"));
}

TEST(Image, CopiesStayAlignedWhenClippedByEitherImage) {
    const auto image = imageOf({"rgb", "kwr"});
    // Clipping at the target's edge must move the source by the same amount: the pixel at 1,1, a
    // "w", lands at 0,0.
    EXPECT_THAT(sketchOf(Image(3, 2).paste(*image, -1, -1)), ElementsAre("wr.", "..."));
    EXPECT_THAT(sketchOf(Image(3, 2).paste(*image, 2, 1, Rect(1, 0, 9, 9))), ElementsAre("...", "..g"));
    // A copy keeps the size asked for. What lies outside the source stays clear, so the source's
    // first pixel appears at 1,1.
    EXPECT_THAT(sketchOf(*image->copy(Rect(-1, -1, 3, 2))), ElementsAre("...", ".rg"));
    EXPECT_THAT(sketchOf(*imageOf({"r."})->bordered(1, Color::BLUE)), ElementsAre("bbbb", "br.b", "bbbb"));
}

TEST(IndexedImage, CopiesAsTheImageDoesAndRefusesTooManyColours) {
    const auto image = imageOf({"rgb.", "kwrr", "..bg"});
    const IndexedImage indexed(*image);
    for (const Rect rect :
         {Rect(0, 0, 4, 3), Rect(1, 1, 2, 2), Rect(-1, -1, 3, 2), Rect(3, 2, 4, 4), Rect(5, 5, 1, 1)}) {
        EXPECT_EQ(sketchOf(*indexed.copy(rect)), sketchOf(*image->copy(rect))) << rect.toString();
    }
    // A picture without columns has rows without bytes.
    EXPECT_THAT(IndexedImage(Image(0, 3)).copy(Rect(0, 0, 2, 2))->pixels(), ElementsAre(0, 0, 0, 0));

    // One colour more than an index of 8 bits can tell apart.
    Image colourful(257, 1);
    for (int x = 0; x < 257; ++x) colourful.set_nodirty(x, 0, 0xFF000000 | static_cast<Pixel>(x));
    EXPECT_THAT([&] { IndexedImage{colourful}; },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("more than 256 colours")));
    // Without its first column the picture has exactly 256 colours and is accepted. Column 255 of
    // the copy was column 256 before, hence 0x100, and it shows that the last index works too.
    EXPECT_EQ(IndexedImage(*colourful.copy(Rect(1, 0, 256, 1))).copy(Rect(255, 0, 1, 1))->get(0, 0), 0xFF000100);
}

TEST(IndexedImage, PacksFewColoursWithoutMixingNeighbours) {
    // Around each step of 1, 2, 4 and 8 bits, on rows that end within a byte.
    for (const int colours : {1, 2, 3, 4, 5, 16, 17, 256}) {
        // Thirteen pixels take 13, 26 or 52 bits at 1, 2 or 4 bits each, none of them whole bytes.
        // Neighbours in a row differ by 7 modulo the number of colours, so with more than one
        // colour an index read from the next slot gives a wrong pixel.
        Image image(13, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 13; ++x)
                image.set_nodirty(x, y, 0xFF000000 | static_cast<Pixel>((x * 7 + y) % colours));
        }
        const IndexedImage indexed(image);
        for (const Rect rect : {Rect(0, 0, 13, 3), Rect(3, 1, 7, 2), Rect(-2, -1, 16, 5)}) {
            EXPECT_TRUE(std::ranges::equal(indexed.copy(rect)->pixels(), image.copy(rect)->pixels()))
                << colours << " " << rect.toString();
        }
    }
}

TEST(Image, PasteModesApplyAfterTheTint) {
    // OVERLAY is all or nothing: alpha 0x7F leaves the target alone and 0x80 replaces it, alpha
    // included. The tint comes first, so an opaque red tinted to 0x7F is dropped as well. BLEND
    // mixes: red at 128/255 over blue gives 128 red and 127 blue, or 0xFF80007F.
    const struct {
        PasteMode mode;
        Pixel src, tint, expected;
    } cases[] = {
        {PasteMode::REPLACE, 0x00123456, 0xFFFFFFFF, 0x00123456},
        {PasteMode::REPLACE, 0xFF808080, 0x80FF8000, 0x80804000},
        {PasteMode::OVERLAY, 0x7FFF0000, 0xFFFFFFFF, kBlue},
        {PasteMode::OVERLAY, 0x80FF0000, 0xFFFFFFFF, 0x80FF0000},
        {PasteMode::OVERLAY, kRed, 0x7FFFFFFF, kBlue},
        {PasteMode::BLEND, 0x00FFFFFF, 0xFFFFFFFF, kBlue},
        {PasteMode::BLEND, 0x80FF0000, 0xFFFFFFFF, 0xFF80007F},
        {PasteMode::BLEND, 0xFFFFFFFF, 0x80FF0000, 0xFF80007F},
    };
    for (const auto& c : cases) {
        Image image(1, 1, {kBlue});
        image.paste(Image(1, 1, {c.src}), 0, 0, std::nullopt, c.mode, ColorMode::TINT(c.tint));
        EXPECT_EQ(image.get(0, 0), c.expected) << pixel::toString(c.src) << " by " << pixel::toString(c.tint);
    }
}

TEST(Image, TransformsByNearestPixel) {
    const Image image(3, 1, {kRed, 0x7F00FF00, kBlue});
    EXPECT_THAT(sketchOf(*image.transformed(0, 2)), ElementsAre("rr..bb", "rr..bb"));
    // Scaling to nothing gives an empty picture, whereas drawing with a matrix that flattens an
    // axis, and so has no inverse, is refused.
    EXPECT_EQ(image.transformed(1, 0)->width(), 0);
    EXPECT_THROW(Image(2, 2).draw(image, Affine::makeScale(0, 1)), Failure);

    const auto clockwise = imageOf({"rrrrbbbb", "rrrrbbbb"})->transformed(std::numbers::pi / 2);
    // The left half ends up on top. Both points lie well away from the seam near row 4, so
    // rounding at the edges cannot change them.
    EXPECT_EQ(clockwise->get(1, 1), kRed);
    EXPECT_EQ(clockwise->get(1, 6), kBlue);
}

TEST(Png, SavedFileReadsBackExactly) {
    // The second pixel is fully clear but has a colour, which must survive the trip as well.
    const Image image(2, 2, {0x80112233, 0x00445566, kRed, kBlue});
    const auto path = std::filesystem::path(testing::TempDir()) / "kestrova-image-test.png";
    image.save(path);
    std::ifstream file(path, std::ios::binary);
    const auto loaded = Image::fromPng(std::string(std::istreambuf_iterator<char>(file), {}));
    std::filesystem::remove(path);

    EXPECT_EQ(loaded->width(), 2);
    EXPECT_THAT(loaded->pixels(), ElementsAreArray(image.pixels()));
    // The file has just been removed, so its path cannot serve as a folder.
    EXPECT_THROW(image.save(path / "no-such-folder.png"), Failure);
}

TEST(Png, TakesTransparencyFromAPaletteOrAColourKey) {
    const std::string palette = fromHex(
        "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c5445ff00000000ff6ca1fd8e00"
        "00000174524e5380ad5e5b460000000b49444154789c636060040000040002bf7a3f4a0000000049454e44ae426082");
    const std::string keyed = fromHex(
        "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000674524e5300ff00000000a4c2c01d00"
        "00000d49444154789c63f8cf0004ff01070001ffe2239e590000000049454e44ae426082");
    EXPECT_THAT(Image::fromPng(palette)->pixels(), ElementsAre(0x80FF0000, kBlue));
    // The pixel matching the key becomes clear but keeps its red, while a palette can also give
    // partial alpha, as the 0x80 above shows.
    EXPECT_THAT(Image::fromPng(keyed)->pixels(), ElementsAre(0x00FF0000, kBlue));
}

// PNG stores its numbers with the highest byte first: 8000 is 0x1F40 and becomes 00 00 1F 40.
std::string bigEndian(uint32_t value) {
    std::string bytes;
    for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

/// The PNG with a chunk put in before its pixels.
std::string withChunk(const std::string& png, std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    // The length counts the data alone, but the checksum covers the type as well.
    std::string chunk = bigEndian(static_cast<uint32_t>(data.size())) + body + bigEndian(Digest::crc32(body));
    // A chunk starts with its 4-byte length, so the place to insert is 4 bytes before the type's
    // name.
    return std::string(png).insert(png.find("IDAT") - 4, chunk);
}

std::string deflated(const std::string& bytes) {
    // Starts as the largest size the result can have. compress2 replaces it with the real one, to
    // which the string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

TEST(Png, DamagedFilesFailCleanly) {
    const std::string whole = imageOf({"rgb", "kw."})->toPng();
    // Between the last pixel data and the name IEND stand 12 bytes: the checksum ending the zlib
    // stream, that of the chunk, and the length of IEND. Cuts from there on are left out, as the
    // pixels are already complete.
    for (std::size_t size = 0; size < whole.find("IEND") - 12; ++size) {
        EXPECT_THROW(Image::fromPng(whole.substr(0, size)), Failure) << size;
    }
    const std::string claimsToBeHuge = fromHex(
        "89504e470d0a1a0a0000000d49484452000186a0000186a0080200000027309c9f0000000949444154789c630000000100015eff"
        "7df90000000049454e44ae426082");
    EXPECT_THAT([&] { Image::fromPng(claimsToBeHuge); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("100000x100000")));
    EXPECT_THAT([&] { Image::checkPng(claimsToBeHuge); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("100000x100000")));
    EXPECT_NO_THROW(Image::checkPng(whole));

    // Within the largest size allowed, but the file is far too short to hold it.
    std::string claimsToBeLarge = whole;
    // The header's type follows 8 bytes of signature and 4 of length. Its 17 bytes are the type
    // and 13 of data, which begin with width and height. The checksum behind them makes 21 bytes
    // to replace; left as it was, it would be reported instead of the size.
    const std::string header = claimsToBeLarge.substr(12, 17).replace(4, 8, bigEndian(8000) + bigEndian(8000));
    claimsToBeLarge.replace(12, 21, header + bigEndian(Digest::crc32(header)));
    const AllocationCounter allocations;
    EXPECT_THAT([&] { Image::fromPng(claimsToBeLarge); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("cannot hold 8000x8000")));
    EXPECT_THAT([&] { Image::checkPng(claimsToBeLarge); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("cannot hold 8000x8000")));
    // The pixels would need 8000 x 8000 x 4 bytes, or 256 MB. Staying under 1 MiB for both calls
    // shows that the size is refused before room is made for it.
    EXPECT_LT(allocations.bytes(), 1u << 20);

    // A few kilobytes of text or colour profile that would inflate to 16 MB.
    const std::string bomb = deflated(std::string(16 << 20, '\0'));
    // Both chunks begin with a name, a null and a byte for the compression method. The s suffix
    // keeps those nulls, at which a plain literal would end.
    for (const auto& [type, data] : {std::pair("zTXt", "k\0\0"s + bomb), std::pair("iCCP", "p\0\0"s + bomb)}) {
        EXPECT_THAT([&] { Image::fromPng(withChunk(whole, type, data)); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr("limits")))
            << type;
    }
    // A small text passes, so it is the size that is refused and not the chunk.
    EXPECT_EQ(Image::fromPng(withChunk(whole, "tEXt", "k\0small"s))->width(), 3);
}

TEST(ImageTools, ShadowCoversAllButTheFullyTransparent) {
    const Image image(3, 1, {0x00FFFFFF, 0x01FFFFFF, kRed});
    // Alpha 1 already casts a full shadow. The clear pixel keeps its value, white included.
    EXPECT_THAT(ImageTools::createShadow(image, kBlue)->pixels(), ElementsAre(0x00FFFFFF, kBlue, kBlue));
}

TEST(ImageTools, OnlyAnAlphaBetweenClearAndOpaqueIsTranslucent) {
    const struct {
        Pixel pixel;
        bool translucent;
    } cases[] = {{0x00FFFFFF, false}, {kRed, false}, {0x01000000, true}, {0xFEFFFFFF, true}};
    for (const auto& c : cases) {
        // The opaque and the clear neighbour are not translucent, so the middle pixel alone
        // decides.
        const Image image(3, 1, {kRed, c.pixel, 0});
        EXPECT_EQ(ImageTools::hasTranslucentPixels(image), c.translucent) << std::hex << c.pixel;
    }
}

TEST(ImageTools, Scale2xRoundsDiagonals) {
    Image result(5, 4);
    ImageTools::pasteScale2x(result, *imageOf({"wk", "kw"}));
    // Each pixel becomes a block of 2 x 2, and a corner takes the colour of the two neighbours it
    // touches if they agree. The first "w" has "k" to its right and below, so its lower right
    // corner turns "k". The fifth column lies outside the result and stays clear.
    EXPECT_THAT(sketchOf(result), ElementsAre("wwkk.", "wkwk.", "kwkw.", "kkww."));
}

TEST(ImageTools, MmpxJoinsADiagonalButKeepsASquareCorner) {
    Image result(8, 8);
    ImageTools::pasteScaleMMPX(result, *imageOf({"kwww", "wkww", "wwkw", "wwwk"}));
    // Plain doubling would give "wwkkwwww" here and "wwwwkkww" below. The extra "k" in each row
    // closes the step between two pixels of the diagonal.
    EXPECT_EQ(sketchOf(result)[3], "wwkkkwww");
    EXPECT_EQ(sketchOf(result)[4], "wwwkkkww");

    ImageTools::pasteScaleMMPX(result, *imageOf({"kkww", "kkww", "wwww", "wwww"}));
    EXPECT_EQ(sketchOf(result)[3], "kkkkwwww");
}

TEST(ImageTools, EachMmpxRuleHoldsInAllEightOrientations) {
    // The centre is what the middle pixel of the source turns into. The first two cases both have
    // "k" above and to the left of a "w", but only the thick shape rounds the corner; the thin
    // line leaves it as it is.
    const struct {
        const char* shape;
        Sketch source;
        Sketch centre;
    } cases[] = {
        {"inner corner", {"kkkww", "kkkww", "kkwww", "wwwww", "wwwww"}, {"kw", "ww"}},
        {"corner of a thin line", {"wwwww", "wkkww", "wkwww", "wwwww", "wwwww"}, {"ww", "ww"}},
        {"bright inner corner", {"wwwkk", "wwwkk", "wwkkk", "kkkkk", "kkkkk"}, {"kk", "kk"}},
        {"bright diagonal", {"kkkwk", "kkwkk", "kwkkk", "wkkkk", "kkkkk"}, {"wk", "kk"}},
        {"slope of one in two", {"kkkkk", "kkkkk", "kkwww", "wwwww", "wwwww"}, {"kk", "ww"}},
        {"bright tip", {"kkkkk", "kkkkk", "kkwkk", "kwwwk", "wwwww"}, {"kk", "ww"}},
        {"dark tip", {"wwwww", "wwwww", "wwkww", "wkkkw", "kkkkk"}, {"kk", "kk"}},
        {"crossing", {"wwwww", "wwwkw", "kkkwk", "wwwkw", "wwwww"}, {"kw", "kw"}},
        {"fork", {"wwwww", "wwwkw", "kkkww", "wwwkw", "wwwww"}, {"kk", "kk"}},
    };
    for (const auto& c : cases) {
        auto source = imageOf(c.source);
        auto centre = imageOf(c.centre);
        for (int turn = 0; turn < 8; ++turn) {
            Image result(10, 10);
            ImageTools::pasteScaleMMPX(result, *source);
            // The middle pixel is at 2,2 in the source, so its block starts at 4,4.
            EXPECT_EQ(sketchOf(*result.copy(Rect(4, 4, 2, 2))), sketchOf(*centre)) << c.shape << ", turn " << turn;
            for (auto* image : {&source, &centre}) {
                *image = (*image)->rotatedLeft90();
                // After four turns both pictures are back where they began. Mirroring them now
                // makes the remaining four turns cover the other orientations.
                if (turn == 3) (*image)->flipH();
            }
        }
    }
}

}  // namespace
}  // namespace kestrova
