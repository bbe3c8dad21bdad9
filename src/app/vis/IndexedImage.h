#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Pixel.h"

namespace kestrova {

class Image;

/// A picture of at most 256 colours, for one that is kept whole and only ever copied from. Each pixel takes the fewest
/// of 1, 2, 4 or 8 bits that can tell its colours apart, so it needs a quarter of the room or less.
class IndexedImage {
public:
    static constexpr std::size_t kMaxColors = 256;

    /// Throws when the image has more colours than that.
    explicit IndexedImage(const Image& image);
    /// Null when the image has more colours than that.
    static std::shared_ptr<const IndexedImage> ofFewColours(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }

    /// As Image::copy: what lies outside the picture is transparent.
    std::shared_ptr<Image> copy(const Rect& rect) const;

private:
    IndexedImage(int width, int height) : width_(width), height_(height) {}
    /// False, with the picture half made, when it has too many colours.
    bool index(const Image& image);

    int width_;
    int height_;
    std::vector<Pixel> palette_;
    int bitsPerPixel_ = 8;
    /// Each row starts on a byte; the first pixel of a byte sits in its lowest bits.
    std::size_t bytesPerRow_ = 0;
    std::vector<std::uint8_t> indices_;
};

}  // namespace kestrova
