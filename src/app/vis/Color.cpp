/*
 * Blends colours channel by channel, picks colours from a six-step rainbow and formats a colour
 * for display.
 */
#include "app/vis/Color.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/Num.h"

namespace kestrova {

Color Color::lerp(Color from, Color to, double t) {
    return {Num::lerp(from.r, to.r, t), Num::lerp(from.g, to.g, t), Num::lerp(from.b, to.b, t),
            Num::lerp(from.a, to.a, t)};
}

Color Color::getRainbowColor(double t, bool wrap) {
    static constexpr std::array kRainbow{RED, ORANGE, YELLOW, GREEN, BLUE, Color(0.75, 0, 0.75)};
    constexpr int kCount = kRainbow.size();

    // Wrapped, 1.25 gives position 1.5, between orange and yellow. Unwrapped, 1 gives position 5,
    // where the remainder below pairs purple with red at weight 0.
    const double position = wrap ? (t - std::floor(t)) * kCount : Num::clamp(t, 0, 1) * (kCount - 1);
    const int index = Num::toInt(position);
    return lerp(kRainbow[index % kCount], kRainbow[(index + 1) % kCount], position - index);
}

std::string Color::toString() const {
    return fmt::format("({}, {}, {}, {} | {:X})", r, g, b, a, toUInt());
}

}  // namespace kestrova
