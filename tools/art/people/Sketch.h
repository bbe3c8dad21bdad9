#pragma once

#include <string_view>

#include "kit/Kit.h"

namespace kestrova::art::people {

// The five colours that the game swaps for those of a palette.
constexpr Argb kShade = 0xFF3D5043;
constexpr Argb kFlesh = 0xFF848A6B;
constexpr Argb kShine = 0xFFDED6AC;
constexpr Argb kClothDark = 0xFF551B18;
constexpr Argb kClothLight = 0xFF892C27;

// Tones that exist only in a sketch. At the window they become a chequer with `kFlesh`; a photograph leaves them out.
constexpr Argb kHalfShade = 0xFF606D57;
constexpr Argb kHalfShine = 0xFFB1B08B;
/// Flesh at the window but dark in a photograph, where white hair would otherwise not show against the skin.
constexpr Argb kGrizzle = 0xFF747A5B;

// The two colours of a photograph.
constexpr Argb kPhotoDark = 0xFF574848;
constexpr Argb kPhotoLight = 0xFFA29490;

constexpr int kCellWidth = 150;
constexpr int kCellHeight = 120;
constexpr int kMiddle = 75;

enum class Rendering { Window, Photograph };

/// One piece of a face on a cell of its own, lit from the top left. x counts from the middle of the face, and y from a
/// row that suits the piece. That row is always even, so that all pieces share one chequer and one photograph grain.
class Sketch {
public:
    explicit Sketch(int originRow) : originRow_(originRow) {}

    Sketch& fill(const Shape& shape, Argb tone);
    /// Fills the shape, with its outermost pixels in `edge`.
    Sketch& fill(const Shape& shape, Argb tone, Argb edge);
    /// '#' is shade, '+' half shade, '-' flesh, '~' half shine, 'o' shine, 'R' dark cloth and 'r' light cloth.
    Sketch& grid(int x, int y, std::string_view grid);
    /// The grid, and its reflection on the other side of the face.
    Sketch& gridPair(int x, int y, std::string_view grid);
    /// Shade in the grain of a photograph, on both sides of the face. The rows are parted by '/', and each ends on the
    /// middle of the face; `y` is even.
    Sketch& grains(int y, std::string_view leftHalf);
    Shape silhouette() const;

    /// In the five colours.
    Canvas atWindow() const;
    /// In the two colours and in blocks of 2x2: papers print a photograph at half size by dropping every other row and
    /// column, and this way it does not matter which. `outlined` closes the silhouette with a dark line.
    Canvas inPhotograph(bool outlined) const;

private:
    int originRow_;
    Canvas cell_{kCellWidth, kCellHeight};
};

/// A smooth shape from the points of its right half, listed from the top down.
Shape symmetricBlob(const Points& rightHalf);
/// The shape on both sides of the face.
Shape pair(const Shape& shape);
/// Everything in a cell above the row, and everything from it down.
Shape above(int y);
Shape below(int y);

}  // namespace kestrova::art::people
