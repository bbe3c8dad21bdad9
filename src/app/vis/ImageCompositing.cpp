/*
 * Moves pixels between images: fills and pastes of rectangles, overlays through a matrix, and
 * stretched quads. Each drawing operation first cuts its area down to what lies inside the images
 * and returns with the generation unmoved when nothing is left; otherwise it writes straight into
 * the buffer and calls dirty() once. Apart from fills and the plain row copy in paste, each pixel
 * is decided by put. The functions that return a new image size it first and then rely on paste,
 * draw or fill for the clipping.
 */
#include "app/vis/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/Failure.h"
#include "app/Num.h"
#include "app/vis/Quad.h"

namespace kestrova {
namespace {

constexpr Pixel kNoTint = ColorMode::DEFAULT.tint;

/// Along one axis, the stretch of a copy that lies inside both images.
struct ClippedRun {
    int src = 0;
    int dst = 0;
    int length = 0;
};

/// In 64 bits, so that no position or length from a data file can overflow.
ClippedRun clipRun(std::int64_t dst, int dstSize, std::int64_t src, std::int64_t length, int srcSize) {
    // Counts the leading steps that fall before either image. With dst -3, dstSize 5, src 0,
    // length 10 and srcSize 10, first is 3 and end is 8, so 5 pixels go from source 3 to
    // destination 0.
    const std::int64_t first = std::max({std::int64_t{0}, -src, -dst});
    const std::int64_t end = std::min({length, srcSize - src, dstSize - dst});
    // Covers a negative length as well as ranges that do not meet. Callers test for the length of
    // 0 before they index a buffer.
    if (first >= end) return {};
    return {static_cast<int>(src + first), static_cast<int>(dst + first), static_cast<int>(end - first)};
}

/// Along one axis, the pixels that a quad covers and the source pixels stretched over them.
class StretchedRun {
public:
    StretchedRun(float from, float to, float uvFrom, float uvTo, int srcSize)
        : begin_(edge(from)),
          end_(edge(to)),
          srcBegin_(sourceEdge(uvFrom, srcSize)),
          srcEnd_(sourceEdge(uvTo, srcSize)) {}

    /// Cuts both ranges in proportion. False when nothing is left.
    bool clipTo(int size) {
        // Past this test, a run that gets cut has begin_ below end_, so neither division below is
        // by zero.
        if (end_ < 1 || begin_ >= size) return false;
        if (begin_ < 0) {
            // Must come before begin_ changes, since it needs the old length. A run from -4 to 4
            // over source 0 to 8 loses half, so the source starts at 4; for the mirrored 8 to 0
            // the same sum also gives 4.
            srcBegin_ += -begin_ * (srcEnd_ - srcBegin_) / (end_ - begin_);
            begin_ = 0;
        }
        if (end_ > size) {
            srcEnd_ += (size - end_) * (srcEnd_ - srcBegin_) / (end_ - begin_);
            end_ = size;
        }
        // A quad from 2.2 to 2.7 has both edges at 2 and covers no pixel.
        return begin_ != end_;
    }

    int begin() const { return static_cast<int>(begin_); }
    int end() const { return static_cast<int>(end_); }

    /// A reversed source range gives the exact mirror of the forward one.
    int sourceAt(int position) const {
        const bool mirrored = srcEnd_ < srcBegin_;
        // Mirrored runs count from the far end. Four pixels over source 0 to 2 read 0, 0, 1, 1,
        // and over 2 to 0 they read 1, 1, 0, 0.
        const std::int64_t step = mirrored ? end_ - 1 - position : position - begin_;
        const auto travelled = static_cast<double>(step * std::abs(srcEnd_ - srcBegin_));
        return Num::toInt(travelled / static_cast<double>(end_ - begin_) + std::min(srcBegin_, srcEnd_));
    }

private:
    static std::int64_t edge(double value) {
        constexpr int kFar = 1 << 30;
        // With edges held to 2^30 either way, the product of an offset and a source length stays
        // within 64 bits.
        return std::clamp(Num::floorToInt(value), -kFar, kFar);
    }
    /// The nudge keeps a whole pixel that was stored as a fraction from falling to the one before.
    static std::int64_t sourceEdge(float fraction, int size) {
        return edge(fraction * static_cast<float>(size) + 0.001);
    }

    std::int64_t begin_, end_, srcBegin_, srcEnd_;
};

inline void put(Pixel& dst, Pixel src, PasteMode mode, Pixel tint) {
    // The tint comes first, so the tests below judge the tinted alpha and not the source's own.
    if (tint != kNoTint) src = pixel::mult(src, tint);
    const unsigned alpha = pixel::a(src);
    // Opaque pixels are copied in every mode, which leaves only alphas 1 to 254 for blending. A
    // fully transparent pixel overwrites only under REPLACE.
    if (mode == PasteMode::REPLACE || alpha == 255) {
        dst = src;
    } else if (mode == PasteMode::OVERLAY) {
        if (alpha >= Image::kOverlayAlphaThreshInt) dst = src;
    } else if (alpha != 0) {
        dst = pixel::blend(dst, src);
    }
}

int limitOf(std::optional<int> clip, int size) {
    // A missing or negative clip means the whole side. A larger one is cut to the side, which
    // keeps render inside the buffer.
    return clip && *clip >= 0 ? std::min(*clip, size) : size;
}

}  // namespace

Image& Image::fill(Pixel color, std::optional<Rect> rect) {
    const Rect area = rect.value_or(this->rect());
    // The rectangle is both source and destination within one image, so clipRun simply trims it to
    // the edges.
    const ClippedRun columns = clipRun(area.ix(), width_, area.ix(), area.iw(), width_);
    const ClippedRun rows = clipRun(area.iy(), height_, area.iy(), area.ih(), height_);
    if (columns.length == 0 || rows.length == 0) return *this;

    for (int y = 0; y < rows.length; ++y)
        std::fill_n(&pixels_[indexOf(columns.dst, rows.dst + y)], columns.length, color);
    return dirty();
}

Image& Image::paste(const Image& src, double dstX, double dstY, std::optional<Rect> srcRect, PasteMode pasteMode,
                    ColorMode colorMode) {
    const Rect window = srcRect.value_or(src.rect());
    // A window that starts outside the source keeps its alignment: one starting at x -2 skips two
    // columns and lands two further right.
    const ClippedRun columns = clipRun(Num::toInt(dstX), width_, window.ix(), window.iw(), src.width_);
    const ClippedRun rows = clipRun(Num::toInt(dstY), height_, window.iy(), window.ih(), src.height_);
    if (columns.length == 0 || rows.length == 0) return *this;

    for (int y = 0; y < rows.length; ++y) {
        const Pixel* from = &src.pixels_[src.indexOf(columns.src, rows.src + y)];
        Pixel* to = &pixels_[indexOf(columns.dst, rows.dst + y)];
        if (pasteMode == PasteMode::REPLACE && colorMode.tint == kNoTint) {
            // The two runs may overlap within a row when src is this same image, which memmove
            // permits.
            std::memmove(to, from, columns.length * sizeof(Pixel));
        } else {
            for (int x = 0; x < columns.length; ++x) put(to[x], from[x], pasteMode, colorMode.tint);
        }
    }
    return dirty();
}

Image& Image::draw(const Image& src, const Affine& affine) {
    const auto [min, max] = affine.extentOf(src.width_, src.height_);
    const int left = std::max(0, Num::toInt(min.x));
    const int top = std::max(0, Num::toInt(min.y));
    // The bounds are exclusive, hence the 1: a maximum of 3.5 gives 4, so column 3 is still
    // visited. The box may be too generous, because the test inside the loop decides.
    const int right = std::min(width_, Num::toInt(max.x + 1));
    const int bottom = std::min(height_, Num::toInt(max.y + 1));
    if (left >= right || top >= bottom) return *this;

    // Reached only when the box meets this image, so a matrix without an inverse goes unnoticed
    // when there is nothing to draw.
    const Affine inverse = affine.inverted();
    // Copied, because for all the compiler knows a pixel written might be the image's own width.
    const int srcWidth = src.width_;
    const int srcHeight = src.height_;
    const Pixel* const srcPixels = src.pixels_.data();
    for (int y = top; y < bottom; ++y) {
        Pixel* const row = &pixels_[indexOf(0, y)];
        for (int x = left; x < right; ++x) {
            // Going back from destination to source gives each pixel one source pixel, so
            // enlarging leaves no holes. The negated test below also turns away NaN, before the
            // casts to int.
            const Point from = inverse.transformPoint(Point(x, y));
            // Coordinates are cut toward zero, so the first row and column reach back to -1.
            if (!(from.x > -1 && from.x < srcWidth && from.y > -1 && from.y < srcHeight)) continue;
            const Pixel color = srcPixels[static_cast<int>(from.y) * srcWidth + static_cast<int>(from.x)];
            put(row[x], color, PasteMode::OVERLAY, kNoTint);
        }
    }
    return dirty();
}

void Image::render(const Quad& quad, PasteMode pasteMode, std::optional<int> clipWidth, std::optional<int> clipHeight) {
    if (!quad.valid) return;
    const Image& src = *quad.image;
    StretchedRun columns(quad.px, quad.pr, quad.ux, quad.ur, src.width_);
    StretchedRun rows(quad.py, quad.pb, quad.uy, quad.ub, src.height_);
    // Both runs must be clipped before the loops, which index the buffer without a check of their
    // own.
    if (!columns.clipTo(limitOf(clipWidth, width_)) || !rows.clipTo(limitOf(clipHeight, height_))) return;

    const Pixel tint = pixel::fromRGBA(quad.cr, quad.cg, quad.cb, quad.ca);
    dirty();
    for (int y = rows.begin(); y < rows.end(); ++y) {
        const int v = rows.sourceAt(y);
        for (int x = columns.begin(); x < columns.end(); ++x) {
            const int u = columns.sourceAt(x);
            // A language pack may replace an image with a smaller one than the quad was cut from.
            if (src.contains(u, v)) put(pixels_[indexOf(x, y)], src.get(u, v), pasteMode, tint);
        }
    }
}

std::shared_ptr<Image> Image::copy(std::optional<Rect> rect) const {
    if (!rect) return clone();
    // Only NaN needs catching here; a negative or oversized result is refused by the constructor.
    if (std::isnan(rect->w) || std::isnan(rect->h)) throw Failure("Invalid image size: " + rect->toString());
    auto result = std::make_shared<Image>(rect->iw(), rect->ih());
    // Pixels that paste skips stay transparent black, as the constructor left them.
    result->paste(*this, 0, 0, rect);
    return result;
}

std::shared_ptr<Image> Image::transformed(double rotationInRadians, double scale) const {
    // The centre moves to the origin first, so that the turn and the scaling happen around it. A
    // 4x2 image at scale 2 without a turn then spans -4 to 4 and -2 to 2, which makes the result
    // 8x4, and the last translation by 4 and 2 brings its corner to 0, 0.
    Affine affine =
        Affine::makeTranslation(-width_ / 2.0, -height_ / 2.0).rotate(rotationInRadians).scale(scale, scale);
    const auto [min, max] = affine.extentOf(width_, height_);
    auto result = std::make_shared<Image>(Num::ceilToInt(max.x - min.x), Num::ceilToInt(max.y - min.y));
    result->draw(*this, affine.translate(-min.x, -min.y));
    return result;
}

std::shared_ptr<Image> Image::bordered(int thickness, Color color) const {
    const Rect outer = rect().expanded(thickness, thickness);
    auto result = std::make_shared<Image>(outer.iw(), outer.ih());
    // The paste replaces, so transparent parts of the picture stay transparent and do not show the
    // border's colour.
    result->fill(color.toUInt()).paste(*this, thickness, thickness);
    return result;
}

}  // namespace kestrova
