#pragma once

#include <string_view>

#include "kit/Shape.h"

namespace kestrova::art {

/// The game's letters. README.md lists their sizes and the ids under which the game knows them.
enum class Type { Tiny, Small, Regular, RegularBold, Large, LargeBold, Tall, TallBold, Fixed };

enum class Align { Left, Centre, Right };

/// Text as a shape. `y` is the top of the capitals; `x` is the left edge, the middle or just past the right edge of
/// each line. "\n" breaks lines, and `spacing` adds pixels between letters. Throws on a letter that the type lacks.
Shape lettering(Type type, std::string_view text, int x, int y, Align align = Align::Left, int spacing = 0);

/// The width of the widest line, from its first pixel to its last.
int textWidth(Type type, std::string_view text, int spacing = 0);
int capHeight(Type type);
int lineHeight(Type type);

}  // namespace kestrova::art
