#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace kestrova {

/// 0xAARRGGBB, with straight alpha.
using Pixel = std::uint32_t;

/// Arithmetic on pixels. Every division truncates.
namespace pixel {

constexpr unsigned a(Pixel p) {
    return p >> 24;
}
constexpr unsigned r(Pixel p) {
    return (p >> 16) & 0xFF;
}
constexpr unsigned g(Pixel p) {
    return (p >> 8) & 0xFF;
}
constexpr unsigned b(Pixel p) {
    return p & 0xFF;
}

/// From four channels of 0 to 255.
constexpr Pixel pack(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// From four numbers, each clamped to 0..1: 0.5 gives 127, and only 1 gives 255.
constexpr Pixel fromRGBA(float red, float green, float blue, float alpha) {
    auto channel = [](float v) { return v > 0 ? static_cast<unsigned>(std::min(v, 1.0f) * 255.0f) : 0u; };
    return pack(channel(red), channel(green), channel(blue), channel(alpha));
}

/// `over` laid on `base`. The result's alpha is the larger of the two.
constexpr Pixel blend(Pixel base, Pixel over) {
    auto mix = [alpha = a(over)](unsigned under, unsigned top) { return (alpha * top + (255 - alpha) * under) / 255; };
    return pack(mix(r(base), r(over)), mix(g(base), g(over)), mix(b(base), b(over)), std::max(a(base), a(over)));
}

/// Multiplies each channel by a factor of 0 to 255.
constexpr Pixel mult2(Pixel p, unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    return pack(red * r(p) / 255, green * g(p) / 255, blue * b(p) / 255, alpha * a(p) / 255);
}

constexpr Pixel mult(Pixel p, Pixel q) {
    return mult2(p, r(q), g(q), b(q), a(q));
}

std::string toString(Pixel p);

}  // namespace pixel
}  // namespace kestrova
