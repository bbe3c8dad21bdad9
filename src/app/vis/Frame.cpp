/*
 * Draws a bordered panel from one image cut into nine parts: corners keep their size, edges
 * stretch one way and the centre both ways. The scale rectangle marks the centre in image pixels,
 * and the borders are what remains around it. Position and outer size are stored, and an inner
 * rectangle is converted to them by adding the borders.
 */
#include "app/vis/Frame.h"

#include <array>
#include <utility>

namespace kestrova {
namespace {

/// A column or a row of the nine slices.
struct Slice {
    double src, srcSize, dst, dstSize;
};

// For borders 10 and 12 and an outer size of 100, the middle runs from 10 to 88. An outer size
// below the two borders together makes the middle negative.
std::array<Slice, 3> slices(double before, double middle, double after, double outer) {
    return {{{0, before, 0, before},
             {before, middle, before, outer - after - before},
             {before + middle, after, outer - after, after}}};
}

}  // namespace

Frame::Frame(ImagePtr image, std::optional<Rect> scale9Rect) : image(std::move(image)), scale9Rect(scale9Rect) {}

std::shared_ptr<Frame> Frame::makeBasic(Color color) {
    return std::make_shared<Frame>(Image(1, 1).bordered(1, color), Rect(1, 1, 1, 1));
}

double Frame::borderL() const {
    return image && scale9Rect ? scale9Rect->x : 0;
}

double Frame::borderR() const {
    return image && scale9Rect ? image->width() - scale9Rect->r() : 0;
}

double Frame::borderT() const {
    return image && scale9Rect ? scale9Rect->y : 0;
}

double Frame::borderB() const {
    return image && scale9Rect ? image->height() - scale9Rect->b() : 0;
}

void Frame::setOuterRect(const Rect& rect) {
    pos = rect.xy();
    outerSize = rect.size();
}

void Frame::setInnerRect(Rect rect) {
    // The borders count as 0 without an image and scale rectangle, so set both before calling
    // this.
    applyBorder(rect);
    setOuterRect(rect);
}

void Frame::applyBorder(Rect& rect) const {
    rect = {rect.x - borderL(), rect.y - borderT(), rect.w + borderLR(), rect.h + borderTB()};
}

void Frame::buildTiles() {
    if (!image || !scale9Rect) {
        tileCount = 0;
        return;
    }
    allocateTiles(9);
    const auto columns = slices(borderL(), scale9Rect->w, borderR(), outerSize.x);
    auto tile = tiles.begin();
    // Tiles are filled row by row, left to right, pairing each row slice with the three columns.
    for (const Slice& row : slices(borderT(), scale9Rect->h, borderB(), outerSize.y)) {
        for (const Slice& column : columns) {
            tile->image = image;
            tile->color = color();
            tile->srcRect = {column.src, row.src, column.srcSize, row.srcSize};
            tile->dstRect = {column.dst, row.dst, column.dstSize, row.dstSize};
            ++tile;
        }
    }
}

bool Frame::willDraw() const {
    return visible && outerSize.x > 0 && outerSize.y > 0;
}

}  // namespace kestrova
