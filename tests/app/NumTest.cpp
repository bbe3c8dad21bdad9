/*
 * Checks number parsing, printing and conversion at the limits of their ranges. Parsing takes the
 * number at the start of the text and reports failure as an empty optional for integers and as NaN
 * for floats. toInt limits its input to the int range and maps NaN to 0, where a plain cast would
 * be undefined.
 */
#include "app/Num.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

TEST(Num, ParsesTheIntegerAtTheStart) {
    // Hex may fill all 32 bits, so 0xFFFFFFFF is -1, whereas decimal 2147483648 is out of range.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" -12px", -12},    {"+7", 7},   {"0x1F", 31}, {"0xFFFFFFFF", -1}, {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"--1", {}}, {"x", {}},    {"", {}},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(Num::tryParseInt(text), number) << text;
}

TEST(Num, ParsesAndPrintsFloats) {
    EXPECT_EQ(Num::parseFloat(" -.5e1x"), -5);
    EXPECT_EQ(Num::parseFloat("1.5.5"), 1.5);
    EXPECT_EQ(Num::parseFloat("1e999"), INFINITY);
    for (const char* text : {"", ".", "inf", "+-1"}) EXPECT_TRUE(std::isnan(Num::parseFloat(text))) << text;

    const std::pair<double, const char*> cases[] = {{3, "3"},           {-0.0, "0"},        {0.1 + 0.2, "0.3"},
                                                    {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1e15, "1E+15"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Num::toString(number), text);
}

TEST(Num, ConversionToIntIsAlwaysDefined) {
    EXPECT_EQ(Num::toInt(-2.9), -2);
    EXPECT_EQ(Num::toInt(NAN), 0);
    EXPECT_EQ(Num::toInt(1e300), INT32_MAX);
    EXPECT_EQ(Num::toInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(Num::suint(-1), UINT32_MAX);
}

TEST(Num, LerpScaleLimitsItsInput) {
    // 3 lies a quarter of the way from 2 to 6, so 100 falls to 75.
    EXPECT_EQ(Num::lerpScale(3, 2, 6, 100, 0), 75);
    EXPECT_EQ(Num::lerpScale(9, 2, 6, 100, 0), 0);
    EXPECT_EQ(Num::lerpScale(0, 2, 6, 100, 0), 100);
}

}  // namespace
}  // namespace kestrova
