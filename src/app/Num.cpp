/*
 * Shapes numbers for easing curves and turns them to and from text. Two of the curves first derive
 * their fraction of the way from a pair of edges, through a shared and clamped ramp. Both parsers
 * strip white space and one sign, read the bare magnitude, ignore what follows it and put the sign
 * back last.
 */
#include "app/Num.h"

#include <charconv>
#include <numbers>
#include <numeric>

#include <fmt/format.h>

#include "app/StringUtil.h"

namespace kestrova::Num {
namespace {

/// Drops leading white space and a sign; true when the sign was a minus.
bool takeSign(std::string_view& text) {
    text = StringUtil::trimView(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// The edges must differ, since an x equal to both gives 0/0. They may run downwards: edges 3 and 1
// with x 2 give 0.5.
double unitRamp(double edge0, double edge1, double x) {
    return clamp((x - edge0) / (edge1 - edge0), 0, 1);
}

}  // namespace

double lerpScale(double inVal, double inMin, double inMax, double outMin, double outMax) {
    if (inVal > inMax) inVal = inMax;
    if (inVal < inMin) inVal = inMin;
    return outMin + (outMax - outMin) * (inVal - inMin) / (inMax - inMin);
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = unitRamp(edge0, edge1, x);
    return t * t * (3 - 2 * t);
}

double smootherstep(double edge0, double edge1, double x) {
    const double t = unitRamp(edge0, edge1, x);
    return t * t * t * (t * (6 * t - 15) + 10);
}

double invpow(double x, double n) {
    return 1 - std::pow(1 - x, n);
}

// With `count` 1 the phase runs to 1.5: `b` is first reached at t = 1/3, the value is back by
// `perc` at 2/3, and it returns at 1. Later falls shrink evenly; of two, the second is 2/3 of
// `perc`.
double bounceBack(int count, double perc, double a, double b, double t) {
    // The cosine is not quite 0 there, and a pixel position must not come to rest a hair short.
    if (t == 1) return b;
    const double phase = (count + 0.5) * t;
    const double bounce = std::floor(phase + 0.5);
    const double amplitude = bounce < 1 ? 1 : perc * (1 - (bounce - 1) / (count + 1.0));
    return lerp(a, b, 1 - amplitude * std::abs(std::cos(std::numbers::pi * phase)));
}

int getGCD(int x, int y) {
    return std::gcd(x, y);
}

std::optional<int> tryParseInt(std::string_view text) {
    const bool negative = takeSign(text);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);

    uint32_t magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude, hex ? 16 : 10).ec != std::errc()) {
        return std::nullopt;
    }
    // A minus allows one more, for -2147483648. "0xFFFFFFFF" becomes -1, while decimal
    // "2147483648" is refused.
    const uint32_t limit = negative ? 0x80000000 : hex ? 0xFFFFFFFF : 0x7FFFFFFF;
    if (magnitude > limit) return std::nullopt;
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

int parseInt(std::string_view text) {
    return tryParseInt(text).value_or(0);
}

double parseFloat(std::string_view text) {
    const bool negative = takeSign(text);
    double value = std::numeric_limits<double>::quiet_NaN();
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.find_first_of("0123456789.") != 0) return value;

    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The error covers both too large and too small. The number's own sign is gone, so a minus
        // here belongs to the exponent: "1e-999" gives 0, "1e999" infinity.
        const bool tiny = StringUtil::contains(std::string_view(text.data(), end), "-");
        value = tiny ? 0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::string toString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The zero test also catches -0, which would format as "-0".
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

}  // namespace kestrova::Num
