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
    auto result = std::make_shared<Image>(rect.iw(), rect.ih());
    const int left = std::max(0, rect.ix());
    const int top = std::max(0, rect.iy());
    const int right = std::min(width_, rect.ix() + rect.iw());
    const int bottom = std::min(height_, rect.iy() + rect.ih());
    const std::span<Pixel> pixels = result->accessUInts();
    for (int y = top; y < bottom; ++y) {
        const auto* from = &indices_[static_cast<std::size_t>(y) * width_];
        Pixel* to = &pixels[static_cast<std::size_t>(y - rect.iy()) * result->width()];
        for (int x = left; x < right; ++x) to[x - rect.ix()] = palette_[from[x]];
    }
    return result;
}

}  // namespace kestrova
