#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/vis/Pixel.h"

namespace kestrova {

/// A tint, opaque white by default. Channels are nominally 0 to 1, and are clamped only on the way to a pixel.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, CYAN, WHITE, BLACK, GREY, CLEAR;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1)
        : r(static_cast<float>(r)), g(static_cast<float>(g)), b(static_cast<float>(b)), a(static_cast<float>(a)) {}

    static constexpr Color fromUInt(Pixel p) {
        auto channel = [](unsigned v) { return static_cast<float>(v) / 255.0f; };
        return {channel(pixel::r(p)), channel(pixel::g(p)), channel(pixel::b(p)), channel(pixel::a(p))};
    }
    constexpr Pixel toUInt() const { return pixel::fromRGBA(r, g, b, a); }

    /// Colours are equal when they give the same pixel.
    constexpr bool operator==(const Color& other) const { return toUInt() == other.toUInt(); }

    constexpr Color& setA(double alpha) { return *this = withA(alpha); }
    constexpr Color& setRGB(double red, double green, double blue) { return *this = {red, green, blue, a}; }
    constexpr Color& setRGBA(double red, double green, double blue, double alpha) {
        return *this = {red, green, blue, alpha};
    }
    constexpr Color withA(double alpha) const { return {r, g, b, alpha}; }

    /// Both act on alpha too.
    static constexpr Color mul(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
    static Color lerp(Color from, Color to, double t);

    /// Red at 0, then orange, yellow, green, blue and purple. With `wrap` the ramp is red again at every whole number;
    /// without, it ends on purple at 1.
    static Color getRainbowColor(double t, bool wrap = true);

    std::string toString() const;
};

inline constexpr Color Color::RED{1, 0, 0};
inline constexpr Color Color::ORANGE{1, 0.5, 0};
inline constexpr Color Color::YELLOW{1, 1, 0};
inline constexpr Color Color::GREEN{0, 1, 0};
inline constexpr Color Color::BLUE{0, 0, 1};
inline constexpr Color Color::PURPLE{0.5, 0, 1};
inline constexpr Color Color::CYAN{0, 1, 1};
inline constexpr Color Color::WHITE{1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::GREY{0.5, 0.5, 0.5};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// Something drawn in one colour: its own, or one that it shares with others so that they all fade together.
class Tinted {
public:
    /// The colour in use. A change to a shared one shows on everything that shares it.
    Color& color() { return shared_ ? *shared_ : own_; }
    const Color& color() const { return shared_ ? *shared_ : own_; }

    /// Takes a colour of its own, and so stops sharing.
    void setColor(Color color) {
        own_ = color;
        shared_.reset();
    }
    void shareColor(std::shared_ptr<Color> color) { shared_ = std::move(color); }

    double alpha() const { return color().a; }
    void setAlpha(double alpha) { color().setA(alpha); }

private:
    Color own_;
    std::shared_ptr<Color> shared_;
};

}  // namespace kestrova
