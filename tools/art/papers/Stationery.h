#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Kit.h"

namespace kestrova::art {

/// A piece of paper of any outline, a little handled, with a darker cut edge.
Canvas paperStock(int width, int height, const Shape& outline, Argb colour, int seed);
Canvas paperStock(int width, int height, Argb colour, int seed);

/// Grey bars that read as print too small to make out.
Shape smallPrint(Box area, int pitch, int thickness, int seed);

/// A rippling line, `length` pixels long.
Shape ripple(int x, int y, int length, double wavelength, double height, int width = 1);

/// A signature that nobody could read.
Shape signature(int x, int y, int length, int seed);

/// A broken outline: a place to stamp, a perforation, a selection.
Shape dashedFrame(Box box);

/// The text with line breaks put in so that no line is wider than `width`.
std::string wrapped(Type type, std::string_view text, int width);

/// A page that the game fills in. It remembers where the values go and leaves a marker pixel at each place, so
/// Papers.xml must list the page's texts, and then its pictures, in reading order.
class Form {
public:
    Form(Canvas blank, Argb captionColour) : page(std::move(blank)), captionColour_(captionColour) {}

    /// A text whose baseline is `y`.
    void value(int x, int y);
    /// A caption at `x`, and its value at `valueX` on the same baseline.
    void beside(std::string_view caption, int x, int valueX, int y);
    /// A value on a dotted line `width` long, with its caption above it.
    void below(std::string_view caption, int x, int y, int width);
    /// A picture whose top-left corner is (x, y).
    void picture(int x, int y);
    /// A framed photograph at half size.
    void photograph(int x, int y);
    /// Marks out where a seal belongs.
    void sealPlace(Box place);

    Canvas finish() const;

    Canvas page;

private:
    struct Marker {
        int x, y;
        Argb colour;
    };

    Argb captionColour_;
    std::vector<Marker> markers_;
};

}  // namespace kestrova::art
