/*
 * Holds fingerprints as one ridge pattern per finger, and draws them side by side as a strip. The
 * ridges come from the code, while the outline is drawn anew for each picture, so two prints of
 * one code can differ in shape. The `Rand` passed in is kept by pointer and has to outlive the
 * code.
 */
#include "data/people/FingerprintCode.h"

#include <fmt/format.h>

#include "app/Rand.h"
#include "app/vis/Image.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr int kNumPatterns = 10;
constexpr int kCell = FingerprintCode::kSrcCellSize;

/// The sheet keeps a finger's outline in its alpha and its ridges in its blue, so any two rows can be combined.
std::shared_ptr<Image> makePrint(const Image& sheet, int column, int outlineRow, int ridgeRow, Pixel color) {
    auto print = sheet.copy(Rect(column * kCell, outlineRow * kCell, kCell, kCell));
    const auto ridges = sheet.copy(Rect(column * kCell, ridgeRow * kCell, kCell, kCell));
    const std::span<Pixel> pixels = print->accessUInts();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The bluer the ridge pixel, the more transparent the print: alpha 255 with blue 55 leaves
        // 200.
        const Pixel alpha = (pixels[i] >> 24) - (ridges->pixels()[i] & 0xFF);
        pixels[i] = alpha << 24 | (color & 0xFFFFFF);
    }
    return print;
}

}  // namespace

FingerprintCode::FingerprintCode(Rand& rand) : rand_(&rand) {
    randomize();
}

int FingerprintCode::makeRandomSingle(Rand& rand) {
    return rand.below(kNumPatterns);
}

void FingerprintCode::randomize() {
    for (int& finger : fingers) finger = makeRandomSingle(*rand_);
    // These pairs share a column of the sheet, and would show the same ridges twice.
    while (fingers[1] == fingers[2]) fingers[2] = makeRandomSingle(*rand_);
    while (fingers[3] == fingers[4]) fingers[4] = makeRandomSingle(*rand_);
}

FingerprintCode FingerprintCode::fromString(Rand& rand, std::string_view text) {
    // The constructor has already drawn random fingers, which the loop then overwrites, so reading
    // a text still advances `rand`.
    FingerprintCode code(rand);
    for (std::size_t i = 0; i < code.fingers.size(); ++i) {
        const char c = i < text.size() ? text[i] : '0';
        // The text "12-4" gives 1, 2, blank and 4, and the fingers after its end become 0.
        code.fingers[i] = c == '-' ? kBlank : c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return code;
}

std::string FingerprintCode::toString() const {
    return fmt::format("{}", fmt::join(fingers, ""));
}

std::shared_ptr<Image> FingerprintCode::getImage(const Res& res, std::uint32_t color, bool allFingers,
                                                 int dstCellSizeX) const {
    const int count = allFingers ? static_cast<int>(fingers.size()) : 1;
    const int step = dstCellSizeX != 0 ? dstCellSizeX : kSrcCellSize;
    const ImagePtr sheet = res.getImage("assets/FingerSworls.png");

    auto strip = std::make_shared<Image>(count * step, kDstCellSizeY);
    // Column (i + 1) / 2 gives the first finger column 0 to itself, the next two column 1 and the
    // two after them column 2.
    for (int i = 0; i < count; ++i) {
        // Drawn for a blank finger too, so the number of draws depends on the count of fingers
        // alone.
        const int outlineRow = makeRandomSingle(*rand_);
        if (fingers[i] == kBlank) {
            strip->paste(*res.getImage("assets/FingerSworlBlank.png"), i * step, 0);
        } else {
            strip->paste(*makePrint(*sheet, (i + 1) / 2, outlineRow, fingers[i], color), i * step, 0);
        }
    }
    return strip;
}

}  // namespace kestrova
