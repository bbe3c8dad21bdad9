#pragma once

#include <map>

#include "kit/Lettering.h"

namespace kestrova::art {

struct Glyph {
    Shape ink;  ///< Relative to the pen, with y 0 at the top of the capitals.
    int advance = 0;
};

/// The finished letters of one `Type`, the space among them.
struct Typeface {
    int capHeight = 0;
    int lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;

    static const Typeface& of(Type type);
};

}  // namespace kestrova::art
