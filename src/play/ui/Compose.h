#pragma once

#include <cmath>
#include <memory>
#include <string_view>

#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"

namespace kestrova {

class Db;
class Layout;

/// Shorthand for the visuals that menus and dialogs are put together from.
namespace compose {

constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Pixel kBlack = 0xFF000000;

/// Where something of the inner size begins when it is centred in the outer one, on a whole pixel.
inline double centered(double outer, double inner) {
    return std::floor((outer - inner) / 2);
}

/// A text of one line.
std::shared_ptr<Text> label(const Db& db, std::string_view fontId, std::string_view text, Pixel color = kWhite);
/// A text of several lines. With a wrap width of 0 it breaks only where it says so itself.
std::shared_ptr<Text> paragraph(const Db& db, std::string_view fontId, std::string_view text, int wrapWidth,
                                Text::Align align = Text::Align::CENTER, Pixel color = kWhite);
std::shared_ptr<Sprite> sprite(const Db& db, std::string_view imagePath);
/// In the middle of the canvas.
std::shared_ptr<Sprite> centeredSprite(const Db& db, const Layout& layout, std::string_view imagePath);
std::shared_ptr<Fill> fill(Pixel color, const Rect& rect);
/// Black, over the whole canvas.
std::shared_ptr<Fill> curtain(const Layout& layout, double alpha = 1);

}  // namespace compose
}  // namespace kestrova
