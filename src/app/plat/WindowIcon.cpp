/*
 * Turns a picture made of characters into a 64 by 64 image: each character selects a colour, and
 * each of the 16 by 16 cells becomes a block of four by four pixels.
 */
#include "app/plat/WindowIcon.h"

#include <string_view>

#include "app/vis/Image.h"

namespace kestrova {
namespace {

constexpr int kZoom = 4;
constexpr int kCells = 16;

// clang-format off
constexpr std::string_view kPicture[kCells] = {
    "......####......",
    ".....#WWww#.....",
    ".....#Wwww#.....",
    ".....#wwww#.....",
    "......#ww#......",
    "......#ww#......",
    "...####BB####...",
    "..#BBBBBBBBBb#..",
    "..#Bbbbbbbbbb#..",
    "..############..",
    "...iiiiiiiiii...",
    "................",
    ".##############.",
    "#pppppppppppppp#",
    "#ppiiiiiiiiiipp#",
    "#pppppppppppppp#",
};
// clang-format on

Pixel colourOf(char cell) {
    // A dot falls to the default, whose zero alpha leaves the area around the drawing transparent.
    switch (cell) {
        case '#': return 0xFF1C1A22;
        case 'W': return 0xFFC98F5A;
        case 'w': return 0xFF8E5A36;
        case 'B': return 0xFFE6C86E;
        case 'b': return 0xFFB08C3C;
        case 'i': return 0xFF2E8C82;
        case 'p': return 0xFFE9E2CC;
        default: return 0;
    }
}

}  // namespace

std::shared_ptr<const Image> makeWindowIcon() {
    constexpr int kSize = kCells * kZoom;
    std::vector<Pixel> pixels;
    for (int y = 0; y < kSize; ++y) {
        // Integer division repeats each cell: pixel (25, 3) reads row 0, column 6, a '#'. Every
        // row must therefore hold 16 characters.
        for (int x = 0; x < kSize; ++x) pixels.push_back(colourOf(kPicture[y / kZoom][x / kZoom]));
    }
    return std::make_shared<Image>(kSize, kSize, std::move(pixels));
}

}  // namespace kestrova
