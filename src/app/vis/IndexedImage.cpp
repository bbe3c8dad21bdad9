#include "app/vis/IndexedImage.h"

#include <algorithm>

#include "app/Failure.h"
#include "app/vis/Image.h"

namespace kestrova {

IndexedImage::IndexedImage(const Image& image) : width_(image.width()), height_(image.height()) {
    indices_.reserve(image.pixels().size());
    std::size_t last = 0;
    for (const Pixel pixel : image.pixels()) {
        // Neighbours mostly share a colour, and the palettes are short.
        if (last >= palette_.size() || palette_[last] != pixel) {
            last = static_cast<std::size_t>(std::ranges::find(palette_, pixel) - palette_.begin());
            if (last == palette_.size()) {
                if (palette_.size() == kMaxColors) throw Failure("The picture has more than 256 colours");
                palette_.push_back(pixel);
            }
        }
        indices_.push_back(static_cast<std::uint8_t>(last));
    }
}

std::shared_ptr<Image> IndexedImage::copy(const Rect& rect) const {
    const int x0 = rect.ix();
    const int y0 = rect.iy();
    auto result = std::make_shared<Image>(rect.iw(), rect.ih());
    const int left = std::max(0, x0);
    const int right = std::min(width_, x0 + result->width());
    const int bottom = std::min(height_, y0 + result->height());
    const std::span<Pixel> pixels = result->accessUInts();
    for (int y = std::max(0, y0); y < bottom; ++y) {
        const std::uint8_t* from = &indices_[static_cast<std::size_t>(y) * width_];
        Pixel* to = pixels.data() + static_cast<std::size_t>(y - y0) * result->width();
        for (int x = left; x < right; ++x) to[x - x0] = palette_[from[x]];
    }
    return result;
}

}  // namespace kestrova
