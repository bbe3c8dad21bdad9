#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/Lettering.h"
#include "kit/Palette.h"
#include "kit/Shape.h"

namespace kestrova::art {

/// What the characters of a text grid stand for.
using Legend = std::vector<std::pair<char, Argb>>;
/// Colours and what becomes of them.
using Swaps = std::vector<std::pair<Argb, Argb>>;

/// A picture being drawn. Drawing replaces pixels and never blends, so `kClear` erases; whatever falls outside is
/// dropped. The drawing calls chain, and the calls named with a participle return a changed copy.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Argb background = kClear);

    /// One row of pixels to a line of text, white space around the rows ignored; '.' is transparent. Short rows end
    /// in transparency. Throws on a character that the legend lacks.
    static Canvas fromGrid(std::string_view grid, const Legend& legend);

    int width() const { return width_; }
    int height() const { return height_; }
    Box box() const { return {0, 0, width_, height_}; }
    /// Transparent outside the canvas.
    Argb at(int x, int y) const { return box().has(x, y) ? pixels_[static_cast<std::size_t>(y * width_ + x)] : kClear; }
    bool operator==(const Canvas&) const = default;

    Shape all() const;
    /// The pixels that are not transparent.
    Shape silhouette() const;
    Shape pixelsOf(Argb colour) const;

    Canvas& dot(int x, int y, Argb colour);
    Canvas& rect(int x, int y, int w, int h, Argb colour);
    Canvas& rect(Box box, Argb colour);
    /// The outermost pixels of the rectangle.
    Canvas& frame(int x, int y, int w, int h, Argb colour, int width = 1);
    Canvas& hline(int x, int y, int length, Argb colour);
    Canvas& vline(int x, int y, int length, Argb colour);
    Canvas& line(Pt from, Pt to, Argb colour, int width = 1);
    /// `y` is the top of the capitals; see `lettering`.
    Canvas& text(Type type, std::string_view text, int x, int y, Argb colour, Align align = Align::Left);

    Canvas& fill(const Shape& shape, Argb colour);
    /// Fills the shape and draws a line round the outside of it.
    Canvas& fill(const Shape& shape, Argb colour, Argb outline);
    /// Fills the shape as a raised thing lit from the top left. Swap `light` and `dark` for a sunken one.
    Canvas& bevel(const Shape& shape, Argb light, Argb body, Argb dark, int depth = 1);
    /// A bevel in the ramp's middle tones, outlined in its deepest.
    Canvas& solid(const Shape& shape, const Ramp& ramp, int depth = 1);
    /// Fills the shape as a rounded body lit from the top left, in the ramp's tones; `depth` is about its radius.
    Canvas& rounded(const Shape& shape, const Ramp& ramp, int depth);
    /// Bands of the tones from the top of the shape to its bottom, dithered into each other.
    Canvas& bands(const Shape& shape, const std::vector<Argb>& tones);
    /// Moves the visible pixels under the shape towards a colour: a cast shadow, a pool of lamplight, a stain.
    Canvas& tint(const Shape& shape, Argb towards, double amount);
    /// Scuffs, specks and faint stains on the visible pixels under the shape; `amount` runs from 0 to 1.
    Canvas& wear(const Shape& shape, double amount, int seed);
    /// Gives each pixel under the shape the colour that `brush` makes of its place and its present colour.
    Canvas& paint(const Shape& shape, const std::function<Argb(int x, int y, Argb old)>& brush);
    Canvas& replace(Argb from, Argb to);

    /// Copies the visible pixels of `source`.
    Canvas& paste(const Canvas& source, int x, int y);
    /// The same, but only into the pixels of `clip`.
    Canvas& paste(const Canvas& source, int x, int y, const Shape& clip);
    Canvas& pasteCentred(const Canvas& source, int centreX, int centreY);
    /// Covers the shape with copies of `source`, laid from the canvas's corner.
    Canvas& tile(const Shape& shape, const Canvas& source);
    /// Pastes `fromGrid(grid, legend)`.
    Canvas& grid(int x, int y, std::string_view grid, const Legend& legend);

    /// The box may reach outside the canvas, which pads the copy.
    Canvas cropped(Box box) const;
    /// Without its transparent margins.
    Canvas trimmed() const;
    Canvas flippedX() const;
    Canvas flippedY() const;
    /// Turned clockwise by quarters.
    Canvas turned(int quarters) const;
    /// Turned clockwise about its middle, on a canvas that just holds it.
    Canvas rotated(double degrees) const;
    Canvas scaled(int factor) const;
    /// To any size, by the nearest pixel.
    Canvas resized(int width, int height) const;
    /// To any size, stretching only what lies in line with `middle`.
    Canvas nineSliced(Box middle, int width, int height) const;
    Canvas recoloured(const Swaps& swaps) const;
    /// With a line round the visible pixels, where the canvas has room for it.
    Canvas outlined(Argb colour) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Argb> pixels_;
};

/// Frames from top to bottom, and from left to right.
Canvas stacked(const std::vector<Canvas>& frames);
Canvas sideBySide(const std::vector<Canvas>& frames);
/// Cells of one size, row by row.
Canvas sheet(const std::vector<Canvas>& cells, int columns);

}  // namespace kestrova::art
