/*
 * Packs a picture of few colours into a palette and rows of small indices, and unpacks rectangles
 * of it again. Both ways of making one run the same pass, which gathers the palette in order of
 * first appearance, then settles the bits per pixel, then packs the rows. They differ in what too
 * many colours does: one throws, the other gives null. Copying only reads what that pass left
 * behind.
 */
#include "app/vis/IndexedImage.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/Failure.h"
#include "app/vis/Image.h"

namespace kestrova {
namespace {

/// Writes the colours of the pixels from `left` to `right` of a packed row, the first of them to `to`.
template <int kBits>
void unpackRow(const std::uint8_t* row, int left, int right, std::span<const Pixel> palette, Pixel* to) {
    constexpr unsigned kMask = (1U << kBits) - 1;
    constexpr int kPerByte = 8 / kBits;
    const std::uint8_t* from = row + left / kPerByte;
    // At 2 bits a byte holds 4 pixels, so `left` = 5 starts in byte 1 at shift 2, its second
    // pixel.
    int shift = left % kPerByte * kBits;
    for (int x = left; x < right; ++x) {
        *to++ = palette[(*from >> shift) & kMask];
        shift += kBits;
        // The widths 1, 2, 4 and 8 all divide 8, so the shift lands on 8 exactly and no pixel
        // straddles two bytes.
        if (shift == 8) {
            shift = 0;
            ++from;
        }
    }
}

}  // namespace

IndexedImage::IndexedImage(const Image& image) : IndexedImage(image.width(), image.height()) {
    if (!index(image)) throw Failure("The picture has more than 256 colours");
}

std::shared_ptr<const IndexedImage> IndexedImage::ofFewColours(const Image& image) {
    std::shared_ptr<IndexedImage> indexed(new IndexedImage(image.width(), image.height()));
    return indexed->index(image) ? indexed : nullptr;
}

bool IndexedImage::index(const Image& image) {
    std::vector<std::uint8_t> wide;
    wide.reserve(image.pixels().size());
    std::size_t last = 0;
    for (const Pixel pixel : image.pixels()) {
        // Neighbours mostly share a colour, and the palettes are short.
        if (last >= palette_.size() || palette_[last] != pixel) {
            // A colour not found gives the palette's size, which is just the index that
            // `push_back` then gives it.
            last = static_cast<std::size_t>(std::ranges::find(palette_, pixel) - palette_.begin());
            if (last == palette_.size()) {
                // Stopping at the 257th colour keeps every index within a byte.
                if (palette_.size() == kMaxColors) return false;
                palette_.push_back(pixel);
            }
        }
        wide.push_back(static_cast<std::uint8_t>(last));
    }

    while (bitsPerPixel_ > 1 && palette_.size() <= std::size_t{1} << (bitsPerPixel_ / 2)) bitsPerPixel_ /= 2;
    // Rounds up to whole bytes: 10 pixels of 2 bits are 20 bits, so 3 bytes.
    bytesPerRow_ = (static_cast<std::size_t>(width_) * bitsPerPixel_ + 7) / 8;
    if (bitsPerPixel_ == 8) {
        indices_ = std::move(wide);
        return true;
    }
    // The new bytes are zero, which the OR below relies on.
    indices_.resize(bytesPerRow_ * height_);
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * bytesPerRow_;
        for (int x = 0; x < width_; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * bitsPerPixel_;
            indices_[row + bit / 8] |=
                static_cast<std::uint8_t>(wide[static_cast<std::size_t>(y) * width_ + x] << (bit % 8));
        }
    }
    return true;
}

std::shared_ptr<Image> IndexedImage::copy(const Rect& rect) const {
    const int x0 = rect.ix();
    const int y0 = rect.iy();
    auto result = std::make_shared<Image>(rect.iw(), rect.ih());
    const int left = std::max(0, x0);
    const int right = std::min(width_, x0 + result->width());
    const int bottom = std::min(height_, y0 + result->height());
    const std::span<Pixel> pixels = result->accessUInts();
    const auto unpack = bitsPerPixel_ == 1   ? &unpackRow<1>
                        : bitsPerPixel_ == 2 ? &unpackRow<2>
                        : bitsPerPixel_ == 4 ? &unpackRow<4>
                                             : &unpackRow<8>;
    // A rectangle wholly to one side has no columns to unpack, and the untouched result is
    // returned.
    if (left >= right) return result;
    for (int y = std::max(0, y0); y < bottom; ++y) {
        const std::uint8_t* from = &indices_[static_cast<std::size_t>(y) * bytesPerRow_];
        // The target is offset by what was cut off: with `x0` = -3, `left` is 0 and writing starts
        // in column 3.
        Pixel* to = pixels.data() + static_cast<std::size_t>(y - y0) * result->width() + (left - x0);
        unpack(from, left, right, palette_, to);
    }
    return result;
}

}  // namespace kestrova
