/*
 * Holds a picture as one row-major vector of pixels and draws on it. The simple figures reduce to
 * `rect`, while the others become a `Shape` whose pixels go through `fill` or `paint`. Both end in
 * `dot`, which drops what lies outside, so callers need not clip. Because drawing replaces pixels,
 * the order of the calls decides what is seen, and the shading methods rely on this by laying
 * broad tones first and narrow rims over them. Only `tint`, and `wear` through it, mixes a new
 * colour with the old one.
 */
#include "kit/Canvas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/Failure.h"
#include "kit/Noise.h"
#include "kit/TextGrid.h"

namespace kestrova::art {

Canvas::Canvas(int width, int height, Argb background) : width_(width), height_(height) {
    // Each side is tested by itself because the product can hide the mistake: -2 by -3 would pass
    // for 6 pixels. Zero is allowed and gives a canvas without pixels.
    if (width < 0 || height < 0) throw Failure(fmt::format("A canvas cannot be {}x{}", width, height));
    pixels_.assign(static_cast<std::size_t>(width * height), background);
}

Canvas Canvas::fromGrid(std::string_view grid, const Legend& legend) {
    const std::vector<std::string_view> rows = gridRows(grid);
    Canvas canvas(gridWidth(rows), static_cast<int>(rows.size()));
    int y = 0;
    for (std::string_view row : rows) {
        int x = 0;
        for (char cell : row) {
            // The legend is asked first, so it may give even '.' or a space a colour. Only when it
            // has no entry do those two mean transparent.
            const auto entry = std::ranges::find(legend, cell, &Legend::value_type::first);
            if (entry != legend.end()) {
                canvas.dot(x, y, entry->second);
            } else if (cell != '.' && cell != ' ') {
                throw Failure(fmt::format("The legend lacks '{}' of the row {}", cell, row));
            }
            ++x;
        }
        ++y;
    }
    return canvas;
}

Shape Canvas::all() const {
    return art::rect(box());
}

Shape Canvas::silhouette() const {
    return {box(), [this](int x, int y) { return isVisible(at(x, y)); }};
}

Shape Canvas::pixelsOf(Argb colour) const {
    return {box(), [&](int x, int y) { return at(x, y) == colour; }};
}

// On a canvas 10 wide, (3, 2) is pixel 23. Without the test an x of 10 would not fail but land at
// the start of the next row.
Canvas& Canvas::dot(int x, int y, Argb colour) {
    if (box().has(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
    return *this;
}

Canvas& Canvas::rect(int x, int y, int w, int h, Argb colour) {
    // Clipping the loops first means that a huge rectangle costs no more than its visible part.
    // With x = -2 and w = 5, columns 0 to 2 are drawn; a negative size draws nothing.
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + w, width_); ++column) dot(column, row, colour);
    }
    return *this;
}

Canvas& Canvas::rect(Box box, Argb colour) {
    return rect(box.x, box.y, box.w, box.h, colour);
}

// The four strips lie inside the rectangle and overlap at the corners, which is harmless since
// drawing replaces. With x = 0, w = 10 and width 1, the right strip is column 9.
Canvas& Canvas::frame(int x, int y, int w, int h, Argb colour, int width) {
    rect(x, y, w, width, colour).rect(x, y + h - width, w, width, colour);
    return rect(x, y, width, h, colour).rect(x + w - width, y, width, h, colour);
}

Canvas& Canvas::hline(int x, int y, int length, Argb colour) {
    return rect(x, y, length, 1, colour);
}

Canvas& Canvas::vline(int x, int y, int length, Argb colour) {
    return rect(x, y, 1, length, colour);
}

Canvas& Canvas::line(Pt from, Pt to, Argb colour, int width) {
    return fill(art::line(from, to, width), colour);
}

Canvas& Canvas::text(Type type, std::string_view text, int x, int y, Argb colour, Align align) {
    return fill(lettering(type, text, x, y, align), colour);
}

Canvas& Canvas::fill(const Shape& shape, Argb colour) {
    shape.forEach([&](int x, int y) { dot(x, y, colour); });
    return *this;
}

Canvas& Canvas::fill(const Shape& shape, Argb colour, Argb outline) {
    // The grown shape has to go first: the shape then covers all of it but the ring outside.
    return fill(shape.grown(), outline).fill(shape, colour);
}

Canvas& Canvas::bevel(const Shape& shape, Argb light, Argb body, Argb dark, int depth) {
    // The body goes down first and the dark rims last, so where a thin shape has light and dark
    // rims on the same pixel, dark wins.
    fill(shape, body).fill(shape.rim(-depth, 0) | shape.rim(0, -depth), light);
    return fill(shape.rim(depth, 0) | shape.rim(0, depth), dark);
}

Canvas& Canvas::solid(const Shape& shape, const Ramp& ramp, int depth) {
    return fill(shape.grown(), ramp.deep).bevel(shape, ramp.light, ramp.mid, ramp.dark, depth);
}

Canvas& Canvas::rounded(const Shape& shape, const Ramp& ramp, int depth) {
    // At least 1, because depth 1 would otherwise halve to 0 and leave the solid dark rim with no
    // offset. A depth of 6 gives a third of 2 and a half of 3.
    const int third = std::max(1, depth / 3);
    const int half = std::max(1, depth / 2);
    fill(shape, ramp.mid);
    fill(shape.rim(-half - 1, -half - 1), ramp.light);
    fill((shape.rim(-third - 1, -third - 1) & shape.shrunk()).dithered(depth > 3 ? 0.5 : 0), ramp.pale);
    fill(shape.rim(half + 1, half + 1).dithered(0.5) | shape.rim(half, half), ramp.dark);
    return fill(shape.rim(1, 0) | shape.rim(0, 1), ramp.deep);
}

Canvas& Canvas::bands(const Shape& shape, const std::vector<Argb>& tones) {
    constexpr double kSharpness = 2.5;
    const Box box = shape.bounds();
    const int last = static_cast<int>(tones.size()) - 1;
    if (last < 0) throw Failure("Bands need at least one tone");
    return paint(shape, [&](int x, int y, Argb) {
        // `place` is a whole number at the middle of a band. With three tones over 30 rows, row 10
        // gives 10.5 * 3 / 30 - 0.5 = 0.55, just past halfway from tone 0 to tone 1. The sharpness
        // confines the dithering to fractions from 0.3 to 0.7; here `ditherAt` is handed 0.625.
        const double place = (y - box.y + 0.5) * (last + 1) / box.h - 0.5;
        const double upper = std::floor(place);
        const int band = static_cast<int>(upper) + ditherAt(x, y, 0.5 + (place - upper - 0.5) * kSharpness);
        // The first half band has a negative `place`, whose floor is -1, and the last can reach
        // one past the end. The clamp gives both the outermost tone.
        return tones[static_cast<std::size_t>(std::clamp(band, 0, last))];
    });
}

Canvas& Canvas::tint(const Shape& shape, Argb towards, double amount) {
    return paint(shape, [&](int, int, Argb old) {
        // The old alpha is put back after mixing, so a tint changes the colour of a pixel but not
        // its opacity.
        return isVisible(old) ? withAlpha(mix(old, towards, amount), old >> 24) : old;
    });
}

Canvas& Canvas::wear(const Shape& shape, double amount, int seed) {
    tint(shape.blotched(0.3 * amount, 13, 9, seed), kSoot, 0.06);
    tint(shape.speckled(0.03 * amount, seed + 2), kSoot, 0.16);
    // The different seeds keep the specks and the scuffs from sharing one pattern. Each scuff is
    // doubled to the right into a mark two pixels wide, and `& shape` cuts off a second pixel that
    // would step outside.
    const Shape scuffs = shape.speckled(0.006 * amount, seed + 3);
    return tint((scuffs | scuffs.moved(1, 0)) & shape, kChalk, 0.12);
}

Canvas& Canvas::paint(const Shape& shape, const std::function<Argb(int, int, Argb)>& brush) {
    shape.forEach([&](int x, int y) {
        // The brush is called only for places on the canvas, so it never gets a negative
        // coordinate. `tile` depends on this for its remainders.
        if (box().has(x, y)) dot(x, y, brush(x, y, at(x, y)));
    });
    return *this;
}

Canvas& Canvas::replace(Argb from, Argb to) {
    std::ranges::replace(pixels_, from, to);
    return *this;
}

Canvas& Canvas::paste(const Canvas& source, int x, int y) {
    // Pasting a canvas onto itself needs a copy, or pixels already pasted would be read again as
    // source.
    if (&source == this) return paste(Canvas(source), x, y);
    for (int row = 0; row < source.height_; ++row) {
        for (int column = 0; column < source.width_; ++column) {
            if (const Argb colour = source.at(column, row); isVisible(colour)) dot(x + column, y + row, colour);
        }
    }
    return *this;
}

Canvas& Canvas::paste(const Canvas& source, int x, int y, const Shape& clip) {
    return paint(clip, [&](int px, int py, Argb old) {
        const Argb colour = source.at(px - x, py - y);
        return isVisible(colour) ? colour : old;
    });
}

Canvas& Canvas::pasteCentred(const Canvas& source, int centreX, int centreY) {
    // A source 5 wide centred on 10 covers 8 to 12. One 4 wide covers 8 to 11, so an even size has
    // its extra pixel on the left.
    return paste(source, centreX - source.width_ / 2, centreY - source.height_ / 2);
}

Canvas& Canvas::tile(const Shape& shape, const Canvas& source) {
    // A source without pixels would make the remainders below divide by zero.
    if (source.pixels_.empty()) throw Failure("An empty canvas cannot be tiled");
    return paint(shape, [&](int x, int y, Argb old) {
        // The remainder is taken of the canvas place, not of the place in the shape, so the
        // pattern runs on unbroken between shapes tiled separately.
        const Argb colour = source.at(x % source.width_, y % source.height_);
        return isVisible(colour) ? colour : old;
    });
}

Canvas& Canvas::grid(int x, int y, std::string_view grid, const Legend& legend) {
    return paste(fromGrid(grid, legend), x, y);
}

}  // namespace kestrova::art
