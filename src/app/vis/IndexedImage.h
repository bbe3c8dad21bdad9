#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Pixel.h"

namespace kestrova {

class Image;

/// A picture of at most 256 colours in a quarter of the room, for one that is kept whole and only ever copied from.
class IndexedImage {
public:
    static constexpr std::size_t kMaxColors = 256;

    /// Throws when the image has more colours than that.
    explicit IndexedImage(const Image& image);

    int width() const { return width_; }
    int height() const { return height_; }

    /// As Image::copy: what lies outside the picture is transparent.
    std::shared_ptr<Image> copy(const Rect& rect) const;

private:
    int width_;
    int height_;
    std::vector<Pixel> palette_;
    std::vector<std::uint8_t> indices_;
};

}  // namespace kestrova
