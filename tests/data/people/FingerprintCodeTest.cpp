/*
 * Checks fingerprint codes as text and as pictures. The first test sends random codes through
 * their string form and back, and the second renders a known code from a sheet whose cells are
 * numbered through their blue value, so each sampled pixel reveals which cell was cut.
 */
#include "data/people/FingerprintCode.h"

#include <gmock/gmock.h>

#include "app/Rand.h"
#include "app/vis/Image.h"
#include "data/Res.h"

namespace kestrova {
namespace {

TEST(FingerprintCode, ReadsBackAndNeverRepeatsWithinAPair) {
    Rand rand(1);
    for (int i = 0; i < 200; ++i) {
        const FingerprintCode code(rand);
        EXPECT_NE(code.fingers[1], code.fingers[2]);
        EXPECT_NE(code.fingers[3], code.fingers[4]);
        EXPECT_TRUE(FingerprintCode::fromString(rand, code.toString()).isEqual(code));
    }
    // A dash reads as -1, a missing finger, while an unreadable character and an absent one both
    // become 0.
    EXPECT_THAT(FingerprintCode::fromString(rand, "3-7x").fingers, testing::ElementsAre(3, -1, 7, 0, 0));
}

TEST(FingerprintCode, CutsEachFingersRidgesOutOfAnOutline) {
    Image sheet(96, 320);
    for (int column = 0; column < 3; ++column) {
        for (int digit = 0; digit < 10; ++digit)
            sheet.fill(0xFF000000 | (10 * column + digit), Rect(32 * column, 32 * digit, 32, 32));
    }
    const Res res({{"assets/FingerSworls.png", sheet.toPng()},
                   {"assets/FingerSworlBlank.png", Image(32, 32).fill(0xFF777777).toPng()}});
    Rand rand(1);
    const auto code = FingerprintCode::fromString(rand, "31-72");
    // The darker the sheet, the stronger the ink: blue 11 gives alpha 244 over the requested
    // colour.
    const auto ink = [](Pixel blue) { return (255 - blue) << 24 | 0x123456; };

    const auto strip = code.getImage(res, 0xFF123456, true, 40);
    ASSERT_EQ(strip->rect(), Rect(0, 0, 200, 32));
    // Samples carry ten times the sheet column plus the digit. Code 31-72 thus yields 3, 11, a
    // blank, 27 and 22. At x 32 the gap between pictures 32 wide and 40 apart is transparent.
    const std::pair<int, Pixel> samples[] = {{31, ink(3)},     {32, 0},        {40, ink(11)},
                                             {80, 0xFF777777}, {120, ink(27)}, {191, ink(22)}};
    for (const auto& [x, color] : samples) EXPECT_EQ(strip->get(x, 31), color) << x;

    // With a spacing of 24 the pictures overlap, and the later one replaces what lies beneath
    // instead of blending with it.
    EXPECT_EQ(code.getImage(res, 0x123456, true, 24)->get(24, 0), ink(11));
    EXPECT_EQ(code.getImage(res, 0, false)->width(), 32);
}

}  // namespace
}  // namespace kestrova
