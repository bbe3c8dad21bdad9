/*
 * Creates images and does the work that needs no clipping: recolouring, flips and quarter turns.
 * Both constructors end in the one that adopts a pixel vector, which also draws the image's number
 * from a counter shared by the whole process. Edits in place go through accessUInts() or end in
 * dirty(), so each call moves the generation once, while clones and turned copies are new images
 * with numbers of their own.
 */
#include "app/vis/Image.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "app/Failure.h"

namespace kestrova {
namespace {

/// Set aside for `white1x1`, whenever that is first asked for.
constexpr std::uint32_t kWhiteGuid = 1;
// Atomic, so that images made on different threads still get different numbers.
std::atomic<std::uint32_t> nextGuid = kWhiteGuid + 1;

}  // namespace

// The size is checked before the vector is allocated, so a bad one throws without asking for the
// memory.
Image::Image(int width, int height) : Image(width, height, std::vector<Pixel>(checkedPixelCount(width, height))) {}

Image::Image(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), guid_(nextGuid++) {
    // Reads the member, because the parameter has been moved from by now.
    if (pixels_.size() != checkedPixelCount(width, height)) {
        throw Failure(fmt::format("{} pixels do not make an image of {}x{}", pixels_.size(), width, height));
    }
}

std::size_t Image::checkedPixelCount(std::int64_t width, std::int64_t height) {
    auto allowed = [](std::int64_t count) { return count >= 0 && count <= kMaxPixelCount; };
    // Each side is tested before the product. That keeps the product within 2^52, and it stops
    // -2x-3, whose product of 6 would pass. A side of 0 is allowed.
    if (!allowed(width) || !allowed(height) || !allowed(width * height)) {
        throw Failure(fmt::format("Invalid image size: {}x{}", width, height));
    }
    return static_cast<std::size_t>(width * height);
}

const ImagePtr& Image::white1x1() {
    static const ImagePtr white = [] {
        auto image = std::make_shared<Image>(1, 1, std::vector<Pixel>{0xFFFFFFFF});
        // Replaces the number that the constructor drew, before anyone else can see the image.
        image->guid_ = kWhiteGuid;
        return image;
    }();
    return white;
}

Pixel Image::getClamped(int x, int y) const {
    // With no pixels an upper bound could be -1, below the lower one, which std::clamp does not
    // permit.
    if (pixels_.empty()) return 0;
    return get(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

ImagePart Image::part(double x, double y, double w, double h) const {
    return {shared_from_this(), Rect(x, y, w, h)};
}

Image& Image::tint(Pixel color) {
    for (Pixel& p : accessUInts()) p = pixel::mult(p, color);
    return *this;
}

Image& Image::replace(Pixel replace, Pixel with) {
    std::ranges::replace(accessUInts(), replace, with);
    return *this;
}

Image& Image::replaceNonTransparent(Pixel with) {
    // An alpha of 1 is enough, and the whole pixel is overwritten, alpha included.
    for (Pixel& p : accessUInts()) p = pixel::a(p) != 0 ? with : p;
    return *this;
}

Image& Image::flipH() {
    for (int y = 0; y < height_; ++y) std::ranges::reverse(std::span(pixels_).subspan(indexOf(0, y), width_));
    return dirty();
}

Image& Image::flipV() {
    auto row = [this](int y) { return pixels_.data() + indexOf(0, y); };
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 and 4 then 1 and
    // 3 change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height_ - 1 - y));
    return dirty();
}

std::shared_ptr<Image> Image::clone() const {
    return std::make_shared<Image>(width_, height_, pixels_);
}

std::shared_ptr<Image> Image::rotatedLeft90() const {
    auto turned = std::make_shared<Image>(height_, width_);
    PixelSetter setter(*turned);
    for (int y = 0; y < height_; ++y) {
        // In a 3x2 image the top right pixel (2, 0) goes to (0, 0), the top left of the 2x3
        // result.
        for (int x = 0; x < width_; ++x) setter.set(y, width_ - 1 - x, get(x, y));
    }
    return turned;
}

std::shared_ptr<Image> Image::rotatedRight90() const {
    auto turned = std::make_shared<Image>(height_, width_);
    PixelSetter setter(*turned);
    for (int y = 0; y < height_; ++y) {
        // In a 3x2 image the top left pixel (0, 0) goes to (1, 0), the top right of the 2x3
        // result.
        for (int x = 0; x < width_; ++x) setter.set(height_ - 1 - y, x, get(x, y));
    }
    return turned;
}

std::string Image::toString() const {
    return fmt::format("[Image {}x{}]", width_, height_);
}

}  // namespace kestrova
