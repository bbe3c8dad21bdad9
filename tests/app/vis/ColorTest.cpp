/*
 * Checks how colours given as fractions become pixels of 8 bits a channel, and where the rainbow
 * starts and ends.
 */
#include "app/vis/Color.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

TEST(Color, ClampsAndTruncatesOnTheWayToAPixel) {
    EXPECT_EQ(Color(1, 0.5, 0).toUInt(), 0xFFFF7F00);
    EXPECT_EQ(Color(2, -1, 0.5, 0.999).toUInt(), 0xFEFF007F);
    // Colours are equal when their pixels are: 0.5 and 0.501 both truncate to 127, while 0.504
    // gives 128.
    EXPECT_EQ(Color(0.5, 0, 0), Color(0.501, 0, 0));
    EXPECT_NE(Color(0.5, 0, 0), Color(0.504, 0, 0));
}

TEST(Color, EveryPixelValueSurvivesTheRoundTrip) {
    for (unsigned v = 0; v < 256; ++v) {
        const Pixel p = pixel::pack(v, 255 - v, v / 2, v ^ 0x55);
        ASSERT_EQ(Color::fromUInt(p).toUInt(), p);
    }
}

TEST(Color, RainbowWrapsOrEndsOnPurple) {
    EXPECT_EQ(Color::getRainbowColor(0.25), Color(1, 0.75, 0));
    // Wrapping takes -0.75 to 0.25 and 1 to 0.
    EXPECT_EQ(Color::getRainbowColor(-0.75), Color(1, 0.75, 0));
    EXPECT_EQ(Color::getRainbowColor(1), Color::RED);
    EXPECT_EQ(Color::getRainbowColor(0.1, false), Color(1, 0.25, 0));
    EXPECT_EQ(Color::getRainbowColor(7, false), Color(0.75, 0, 0.75));
}

}  // namespace
}  // namespace kestrova
