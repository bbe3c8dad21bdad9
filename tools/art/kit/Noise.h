#pragma once

#include <cstdint>

namespace kestrova::art {

/// A value in [0, 1) that depends only on the place and the seed.
double noise(int x, int y, int seed);

/// Like `noise`, but changing smoothly over about `cellWidth` by `cellHeight` pixels: stains, clouds, wood grain.
double smoothNoise(int x, int y, double cellWidth, double cellHeight, int seed);

/// Whether the 4x4 ordered dither that covers `density` (0 to 1) of the plane sets this pixel.
bool ditherAt(int x, int y, double density);

/// Seeded throws for scattering things. Throw once per statement: the order of arguments is the compiler's choice.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    /// In [0, 1).
    double unit() { return noise(throws_++, 0, seed_); }
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    bool chance(double probability) { return unit() < probability; }

private:
    int seed_;
    int throws_ = 0;
};

}  // namespace kestrova::art
