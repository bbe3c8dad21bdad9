// The operations of Canvas.h that make a new canvas from existing ones.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Canvas.h"

namespace kestrova::art {
namespace {

// The callers give the source colour for each place of the new canvas. They read it through `at`,
// so a place outside the source simply comes out transparent. Working from target to source also
// leaves no gaps.
template <class ColourAt>
Canvas generate(int width, int height, ColourAt colourAt) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) canvas.dot(x, y, colourAt(x, y));
    }
    return canvas;
}

/// Unlike a paste, this keeps the colour that lies under transparent pixels.
void copyInto(Canvas& target, const Canvas& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) target.dot(left + x, top + y, source.at(x, y));
    }
}

/// Where `place` of a stretched length comes from.
int unstretch(int place, int stretched, int original, int middleStart, int middleLength) {
    // What lies before the middle and after it keeps its size. For a length of 10 with a middle of
    // 4 from 3, stretched to 20, places 0 to 2 stay, 17 to 19 come from 7 to 9, and place 10 comes
    // from 3 + 7 * 4 / 14 = 5.
    const int tail = original - middleStart - middleLength;
    if (place < middleStart) return place;
    if (place >= stretched - tail) return original - (stretched - place);
    // The divisor is above zero here: if the ends leave no room for a middle, one of the two
    // returns above has already been taken.
    return middleStart + (place - middleStart) * middleLength / (stretched - tail - middleStart);
}

}  // namespace

Canvas Canvas::cropped(Box box) const {
    return generate(box.w, box.h, [&](int x, int y) { return at(box.x + x, box.y + y); });
}

Canvas Canvas::trimmed() const {
    return cropped(silhouette().bounds());
}

Canvas Canvas::flippedX() const {
    return generate(width_, height_, [&](int x, int y) { return at(width_ - 1 - x, y); });
}

Canvas Canvas::flippedY() const {
    return generate(width_, height_, [&](int x, int y) { return at(x, height_ - 1 - y); });
}

Canvas Canvas::turned(int quarters) const {
    if (quarters % 4 == 0) return *this;
    // Makes one clockwise quarter, in which the top left pixel comes from the bottom left, and
    // leaves the rest to the next call. The mask keeps the count from 0 to 3 for negative turns
    // too: -1 gives (-2) & 3 = 2 more quarters, three in all.
    return generate(height_, width_, [&](int x, int y) { return at(y, height_ - 1 - x); }).turned((quarters - 1) & 3);
}

Canvas Canvas::rotated(double degrees) const {
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    // The size of the upright box round the turned picture: 10 by 4 turned by 90 degrees becomes 4
    // by 10.
    const int width = static_cast<int>(std::lround(width_ * std::abs(cosine) + height_ * std::abs(sine)));
    const int height = static_cast<int>(std::lround(width_ * std::abs(sine) + height_ * std::abs(cosine)));
    return generate(width, height, [&](int x, int y) {
        // Takes the middle of each new pixel, measured from the middle of the canvas, and turns it
        // back to find its source. `floor` matters near the edge: a cast would pull -0.3 to 0 and
        // smear the border outwards.
        const Pt p{x + 0.5 - width / 2.0, y + 0.5 - height / 2.0};
        return at(static_cast<int>(std::floor(width_ / 2.0 + p.x * cosine + p.y * sine)),
                  static_cast<int>(std::floor(height_ / 2.0 - p.x * sine + p.y * cosine)));
    });
}

Canvas Canvas::scaled(int factor) const {
    return resized(width_ * factor, height_ * factor);
}

Canvas Canvas::resized(int width, int height) const {
    return generate(width, height, [&](int x, int y) {
        // Samples at pixel middles in whole numbers. From 4 wide to 2, places 0 and 1 read 1 and
        // 3; from 2 to 4, the four places read 0, 0, 1, 1.
        return at((2 * x + 1) * width_ / (2 * width), (2 * y + 1) * height_ / (2 * height));
    });
}

Canvas Canvas::nineSliced(Box middle, int width, int height) const {
    return generate(width, height, [&](int x, int y) {
        return at(unstretch(x, width, width_, middle.x, middle.w), unstretch(y, height, height_, middle.y, middle.h));
    });
}

Canvas Canvas::recoloured(const Swaps& swaps) const {
    return generate(width_, height_, [&](int x, int y) {
        // Each pixel is looked up once by its old colour, so two colours can be exchanged in one
        // call. The match is exact, alpha included, and the first entry for a colour wins.
        const auto swap = std::ranges::find(swaps, at(x, y), &Swaps::value_type::first);
        return swap == swaps.end() ? at(x, y) : swap->second;
    });
}

Canvas Canvas::outlined(Argb colour) const {
    return Canvas(*this).fill(silhouette().outline(), colour);
}

Canvas stacked(const std::vector<Canvas>& frames) {
    int width = 0, height = 0;
    for (const Canvas& frame : frames) {
        width = std::max(width, frame.width());
        height += frame.height();
    }
    Canvas strip(width, height);
    int y = 0;
    for (const Canvas& frame : frames) {
        // Frames narrower than the widest start at the left, and the rest of their rows stays
        // transparent.
        copyInto(strip, frame, 0, y);
        y += frame.height();
    }
    return strip;
}

Canvas sideBySide(const std::vector<Canvas>& frames) {
    int width = 0, height = 0;
    for (const Canvas& frame : frames) {
        width += frame.width();
        height = std::max(height, frame.height());
    }
    Canvas strip(width, height);
    int x = 0;
    for (const Canvas& frame : frames) {
        copyInto(strip, frame, x, 0);
        x += frame.width();
    }
    return strip;
}

// Every cell takes the size of the largest, with smaller pictures in its top left corner. Seven
// cells in 3 columns make (7 + 2) / 3 = 3 rows. `columns` must be at least 1, even for an empty
// list, because it divides.
Canvas sheet(const std::vector<Canvas>& cells, int columns) {
    int width = 0, height = 0;
    for (const Canvas& cell : cells) {
        width = std::max(width, cell.width());
        height = std::max(height, cell.height());
    }
    const int count = static_cast<int>(cells.size());
    Canvas whole(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        copyInto(whole, cells[static_cast<std::size_t>(i)], i % columns * width, i / columns * height);
    }
    return whole;
}

}  // namespace kestrova::art
