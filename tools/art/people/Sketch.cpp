/*
 * Keeps a piece of a face as pixels in one cell and turns it into its two renderings. Drawing
 * calls shift face coordinates by kMiddle and originRow_ into the cell, and silhouette shifts
 * back. The cell keeps the half tones until atWindow or inPhotograph resolves them, each on a
 * canvas of its own, so one sketch can serve for both.
 */
#include "people/Sketch.h"

#include "kit/TextGrid.h"

namespace kestrova::art::people {
namespace {

const Legend kTones{{'#', kShade}, {'+', kHalfShade}, {'-', kFlesh},     {'~', kHalfShine},
                    {'o', kShine}, {'R', kClothDark}, {'r', kClothLight}};

/// The grain of a photograph at (column, row), from the four pixels that it stands for. These are paired outwards from
/// the middle of the face, so that what is symmetric stays so.
Argb grain(const Canvas& cell, int column, int row) {
    // Column 10 reads x 21 and 22, and its mirror image, column 64, reads 129 and 128. Column 37
    // reads x 75 twice, so a single dark pixel on the middle line is enough to darken its grain.
    const int outer = 2 * column + 1;
    const int inner = outer + (outer < kMiddle) - (outer > kMiddle);
    int covered = 0, dark = 0;
    for (int y : {2 * row, 2 * row + 1}) {
        for (int x : {outer, inner}) {
            const Argb tone = cell.at(x, y);
            covered += isVisible(tone);
            dark += tone == kShade || tone == kGrizzle || tone == kClothDark;
        }
    }
    // Dark wins over light, and a lone visible pixel is dropped.
    return dark >= 2 ? kPhotoDark : covered >= 2 ? kPhotoLight : kClear;
}

}  // namespace

Sketch& Sketch::fill(const Shape& shape, Argb tone) {
    cell_.fill(shape.moved(kMiddle, originRow_), tone);
    return *this;
}

Sketch& Sketch::fill(const Shape& shape, Argb tone, Argb edge) {
    return fill(shape, tone).fill(shape.border(), edge);
}

Sketch& Sketch::grid(int x, int y, std::string_view grid) {
    cell_.grid(kMiddle + x, originRow_ + y, grid, kTones);
    return *this;
}

Sketch& Sketch::gridPair(int x, int y, std::string_view grid) {
    const Canvas side = Canvas::fromGrid(grid, kTones);
    cell_.paste(side, kMiddle + x, originRow_ + y);
    // The + 1 makes x 0 the axis: a grid six wide at x -26 fills -26 to -21, and its reflection 21
    // to 26.
    cell_.paste(side.flippedX(), kMiddle - x - side.width() + 1, originRow_ + y);
    return *this;
}

Sketch& Sketch::grains(int y, std::string_view leftHalf) {
    for (std::string_view row : splitAt(leftHalf, '/')) {
        // Starts so that the last character falls on x 0. That one is a single pixel wide, the
        // others two, which matches the pairs that grain reads.
        int x = 2 - 2 * static_cast<int>(row.size());
        for (char cell : row) {
            if (cell == '#') fill(pair(rect(x, y, x == 0 ? 1 : 2, 2)), kShade);
            x += 2;
        }
        y += 2;
    }
    return *this;
}

Shape Sketch::silhouette() const {
    return cell_.silhouette().moved(-kMiddle, -originRow_);
}

Canvas Sketch::atWindow() const {
    return Canvas(cell_).paint(cell_.silhouette(), [](int x, int y, Argb tone) {
        const bool strong = (x + y) % 2 == 0;
        if (tone == kHalfShade) return strong ? kShade : kFlesh;
        if (tone == kHalfShine) return strong ? kShine : kFlesh;
        return tone == kGrizzle ? kFlesh : tone;
    });
}

Canvas Sketch::inPhotograph(bool outlined) const {
    Canvas half(kCellWidth / 2, kCellHeight / 2);
    half.paint(half.all(), [&](int x, int y, Argb) { return grain(cell_, x, y); });
    if (outlined) {
        // Outlined before scaling, so the line also consists of whole 2x2 blocks.
        const Shape figure = half.silhouette();
        half.fill(figure.rim(-1, 0) | figure.rim(1, 0) | figure.rim(0, -1), kPhotoDark);
    }
    return half.scaled(2);
}

Shape symmetricBlob(const Points& rightHalf) {
    Points whole = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        // Points on the axis are not repeated. The blob's right half is then mirrored, which makes
        // both sides equal to the pixel.
        if (point->x != 0) whole.push_back({-point->x, point->y});
    }
    return pair(blob(whole).where([](int x, int) { return x >= 0; }));
}

Shape pair(const Shape& shape) {
    return shape.symmetric(0);
}

// Row y itself is left out here but belongs to below(y), so the two never overlap.
Shape above(int y) {
    return rect(-kMiddle, y - kCellHeight, kCellWidth, kCellHeight);
}

Shape below(int y) {
    return rect(-kMiddle, y, kCellWidth, kCellHeight);
}

}  // namespace kestrova::art::people
