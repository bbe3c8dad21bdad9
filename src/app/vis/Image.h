#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Pixel.h"

namespace kestrova {

class Image;
struct ImagePart;
struct Quad;

/// How images are handed around. To change one, `clone()` it and keep the `std::shared_ptr<Image>`.
using ImagePtr = std::shared_ptr<const Image>;

/// What a source pixel does to the pixel that it lands on.
enum class PasteMode {
    REPLACE,
    OVERLAY,  ///< Replaces it when the source's alpha is at least 128.
    BLEND,    ///< See `pixel::blend`.
};

/// What every source pixel is multiplied by before it is pasted.
struct ColorMode {
    Pixel tint = 0xFFFFFFFF;

    static const ColorMode DEFAULT;
    static constexpr ColorMode TINT(Pixel tint) { return {tint}; }
};

inline constexpr ColorMode ColorMode::DEFAULT{};

/// A picture in memory, top row first. Its size never changes. Everything works in whole pixels: coordinates are
/// truncated toward zero, whatever falls outside either image is left out, and nothing is filtered.
///
/// The host keeps a texture for each `guid()` and uploads it again when `generation()` has moved. Every operation moves
/// it except `set_nodirty`.
class Image : public std::enable_shared_from_this<Image> {
public:
    static constexpr unsigned kOverlayAlphaThreshInt = 128;
    /// Far beyond any picture of the game, and small enough that a damaged size cannot exhaust the memory.
    static constexpr std::int64_t kMaxPixelCount = 1 << 26;

    /// Transparent black. Throws when the size is negative or absurd.
    Image(int width, int height);
    /// Adopts `width * height` pixels.
    Image(int width, int height, std::vector<Pixel> pixels);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// One opaque white pixel: the texture of everything drawn in a solid colour.
    static const ImagePtr& white1x1();

    /// Decodes the bytes of a PNG file of any colour type. Throws when they are damaged.
    static std::shared_ptr<Image> fromPng(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<Image> fromPng(std::string_view bytes);
    /// Checks the file without decoding it: throws for a header that fromPng would refuse, and for any chunk whose
    /// bytes no longer match the CRC-32 stored beside them, so that any byte changed since the file was written shows.
    static void checkPng(std::string_view bytes);
    /// The bytes of a PNG file with 8 bits a channel and alpha.
    std::string toPng() const;
    /// Writes a PNG file, replacing any that is there. Throws when it cannot.
    const Image& save(const std::filesystem::path& filename) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rect rect() const { return Rect(0, 0, width_, height_); }
    std::uint32_t guid() const { return guid_; }
    std::uint32_t generation() const { return generation_; }
    /// In memory each pixel is the bytes blue, green, red, alpha.
    std::span<const Pixel> pixels() const { return pixels_; }

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    /// The position must lie inside the image.
    Pixel get(int x, int y) const { return pixels_[indexOf(x, y)]; }
    Pixel getClamped(int x, int y) const;

    /// Writes without telling the host: call `dirty()` once for a batch. An x beyond the row lands in the next row, and
    /// a write outside the buffer is ignored.
    void set_nodirty(int x, int y, Pixel color) {
        if (std::size_t index = indexOf(x, y); index < pixels_.size()) pixels_[index] = color;
    }
    Image& dirty() {
        ++generation_;
        return *this;
    }
    /// The pixels, for writing. Counts as a change.
    std::span<Pixel> accessUInts() { return dirty().pixels_; }

    /// Writes a batch of single pixels that the host sees as one change.
    class PixelSetter {
    public:
        explicit PixelSetter(Image& image) : image_(image.dirty()) {}
        void set(int x, int y, Pixel color) { image_.set_nodirty(x, y, color); }

    private:
        Image& image_;
    };
    PixelSetter pixelSetter() { return PixelSetter(*this); }

    /// Only for an image that a `shared_ptr` owns.
    ImagePart part(double x, double y, double w, double h) const;

    /// Without blending; the whole image when no rectangle is given.
    Image& fill(Pixel color, std::optional<Rect> rect = std::nullopt);
    Image& tint(Pixel color);
    Image& replace(Pixel replace, Pixel with);
    Image& replaceNonTransparent(Pixel with);
    Image& flipH();
    Image& flipV();

    Image& paste(const Image& src, double dstX = 0, double dstY = 0, std::optional<Rect> srcRect = std::nullopt,
                 PasteMode pasteMode = PasteMode::REPLACE, ColorMode colorMode = ColorMode::DEFAULT);
    /// Overlays `src` through a matrix that maps source to destination. Throws when the matrix has no inverse.
    Image& draw(const Image& src, const Affine& affine);
    /// Draws a quad as the graphics device would, within the top-left `clipWidth` by `clipHeight` pixels.
    void render(const Quad& quad, PasteMode pasteMode = PasteMode::BLEND, std::optional<int> clipWidth = std::nullopt,
                std::optional<int> clipHeight = std::nullopt);

    std::shared_ptr<Image> clone() const;
    /// Whatever of the rectangle lies outside this image is transparent in the copy.
    std::shared_ptr<Image> copy(std::optional<Rect> rect = std::nullopt) const;
    std::shared_ptr<Image> rotatedLeft90() const;
    std::shared_ptr<Image> rotatedRight90() const;
    /// Turned clockwise and scaled, in an image that just holds it. Pixels with alpha below 128 are lost.
    std::shared_ptr<Image> transformed(double rotationInRadians, double scale = 1) const;
    std::shared_ptr<Image> bordered(int thickness, Color color) const;

    std::string toString() const;

private:
    /// Throws when no image may have this size.
    static std::size_t checkedPixelCount(std::int64_t width, std::int64_t height);
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(x + std::int64_t{y} * width_); }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
    std::uint32_t guid_;
    std::uint32_t generation_ = 0;
};

/// A rectangle of an image, or all of it. An image converts to the part that is all of it.
struct ImagePart {
    ImagePtr image;
    std::optional<Rect> rect;

    ImagePart() = default;
    ImagePart(ImagePtr image, std::optional<Rect> rect = std::nullopt) : image(std::move(image)), rect(rect) {}
    ImagePart(std::shared_ptr<Image> image) : image(std::move(image)) {}

    /// The rectangle meant, which is empty when there is neither a rectangle nor an image.
    Rect bounds() const { return rect ? *rect : image ? image->rect() : Rect(); }
    int width() const { return bounds().iw(); }
    int height() const { return bounds().ih(); }
};

}  // namespace kestrova
