/*
 * Gives a pixel a repeatable value from its coordinates: `noise` hashes them, `smoothNoise` blends
 * the hashes at the four corners of a cell, and `ditherAt` compares a fixed table with the
 * density.
 */
#include "kit/Noise.h"

#include <cmath>

namespace kestrova::art {

double noise(int x, int y, int seed) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    return (hash ^ hash >> 16) / 4294967296.0;
}

double smoothNoise(int x, int y, double cellWidth, double cellHeight, int seed) {
    const double u = x / cellWidth;
    const double v = y / cellHeight;
    // `floor`, unlike a plain cast, puts x = -1 with cells 4 wide in column -1, three quarters
    // across.
    const int column = static_cast<int>(std::floor(u));
    const int row = static_cast<int>(std::floor(v));
    const auto blend = [](double a, double b, double t) { return a + (b - a) * t * t * (3 - 2 * t); };
    const auto along = [&](int r) { return blend(noise(column, r, seed), noise(column + 1, r, seed), u - column); };
    return blend(along(row), along(row + 1), v - row);
}

bool ditherAt(int x, int y, double density) {
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half makes the ends exact: density 0 sets none of the 16 cells, 0.5 sets eight and 1
    // sets all.
    return kOrder[y & 3][x & 3] + 0.5 < density * 16;
}

}  // namespace kestrova::art
