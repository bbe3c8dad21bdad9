#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Arithmetic helpers, and numbers to and from text without the locale.
namespace kestrova::Num {

/// Truncates toward zero. The one safe way from a double to an int: NaN gives 0 and huge values saturate.
constexpr int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value != value) return 0;
    if (value <= Limits::min()) return Limits::min();
    if (value >= Limits::max()) return Limits::max();
    return static_cast<int>(value);
}
inline int floorToInt(double value) {
    return toInt(std::floor(value));
}
inline int ceilToInt(double value) {
    return toInt(std::ceil(value));
}
/// Halves round up, negative ones too: -1.5 gives -1.
inline int roundToInt(double value) {
    return floorToInt(value + 0.5);
}
constexpr int sint(float value) {
    return toInt(value);
}
/// A negative value converts as a signed one and wraps.
constexpr uint32_t suint(float value) {
    if (!(value > 0)) return static_cast<uint32_t>(toInt(value));
    return value >= 4294967296.0f ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(value);
}

/// Adds modulo 2^32, as seeds do.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int imin(int a, int b) {
    return a < b ? a : b;
}
constexpr int imax(int a, int b) {
    return a > b ? a : b;
}
constexpr int iabs(int a) {
    return a < 0 ? static_cast<int>(0u - static_cast<uint32_t>(a)) : a;
}

/// Unlike std::clamp, the clamps here allow `min` above `max`; `min` is tested first.
constexpr double clamp(double f, double min, double max) {
    return f < min ? min : f > max ? max : f;
}
constexpr float sclamp(float f, float min, float max) {
    return f < min ? min : f > max ? max : f;
}
constexpr int iclamp(int f, int min, int max) {
    return f < min ? min : f > max ? max : f;
}

constexpr double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
/// Maps `inVal`, limited to the input range, linearly onto the output range.
double lerpScale(double inVal, double inMin, double inMax, double outMin, double outMax);
double smoothstep(double edge0, double edge1, double x);
double smootherstep(double edge0, double edge1, double x);
/// 1 - (1 - x)^n: starts fast and eases out.
double invpow(double x, double n);
/// Arrives at `b` early, then falls back `count` times, the first time by `perc` of the way.
double bounceBack(int count, double perc, double a, double b, double t);
int getGCD(int x, int y);

/// The decimal or "0x" integer at the start of the text; none without digits or when it does not fit in 32 bits.
/// Unsigned hexadecimal up to 0xFFFFFFFF is read as a bit pattern, so that colours fit.
std::optional<int> tryParseInt(std::string_view text);
/// As `tryParseInt`, with 0 for none.
int parseInt(std::string_view text);
/// The number at the start of the text; NaN when there is none.
double parseFloat(std::string_view text);
/// At most 15 significant digits and no fraction for a whole number: "3", "0.25", "1E-05".
std::string toString(double value);

}  // namespace kestrova::Num
