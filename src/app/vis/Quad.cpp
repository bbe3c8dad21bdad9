/*
 * Turns a tile into screen edges with matching source edges. The order of the steps matters: the
 * flip comes first, then clipping in the visual's space, then the host's position, and last the
 * division by the image's size. A quad becomes valid only when it gets through all of them.
 */
#include "app/vis/Quad.h"

#include <utility>

#include <fmt/format.h>

namespace kestrova {
namespace {

/// Trims the edges `from` and `to` to a range, and moves the source's edges in proportion.
void trim(double clipFrom, double clipTo, float& from, float& to, float& srcFrom, float& srcTo) {
    auto inSource = [&](double distance) { return static_cast<float>(distance * (srcTo - srcFrom) / (to - from)); };
    if (clipFrom > from) {
        const double distance = clipFrom - from;
        // The source edge moves first, because the ratio is taken from the edges as they stand.
        // For 0..10 showing source 0..20, a clip of 4..8 gives source 8..20 here, and then 8..16
        // below.
        srcFrom += inSource(distance);
        from += static_cast<float>(distance);
    }
    if (clipTo < to) {
        // Negative, so both far edges move back.
        const double distance = clipTo - to;
        srcTo += inSource(distance);
        to += static_cast<float>(distance);
    }
}

}  // namespace

void Tile::setSolid(const Rect& rect, Color solidColor) {
    // The quad's colour multiplies the image, so one white pixel stretched over the rectangle
    // gives the plain colour.
    image = Image::white1x1();
    srcRect = {0, 0, 1, 1};
    dstRect = rect;
    color = solidColor;
}

std::string Tile::toString() const {
    return fmt::format("src: {} dst: {} col: {}", srcRect.toString(), dstRect.toString(), color.toString());
}

void Quad::make(Point visualPos, float hostPosX, float hostPosY, const Rect* clip, const Tile& tile) {
    valid = false;
    if (!tile.image || tile.color.a < kAlphaThresh) return;

    px = static_cast<float>(tile.dstRect.x + visualPos.x);
    py = static_cast<float>(tile.dstRect.y + visualPos.y);
    pr = static_cast<float>(tile.dstRect.r() + visualPos.x);
    pb = static_cast<float>(tile.dstRect.b() + visualPos.y);
    ux = static_cast<float>(tile.srcRect.x);
    uy = static_cast<float>(tile.srcRect.y);
    ur = static_cast<float>(tile.srcRect.r());
    ub = static_cast<float>(tile.srcRect.b());
    // Swapped before clipping, so that trimming the left of the screen rectangle takes from the
    // source's right end.
    if (tile.srcFlip & Tile::SRCFLIP_X) std::swap(ux, ur);

    if (clip) {
        // Edges that merely touch count as outside.
        if (clip->r() <= px || clip->x >= pr || clip->b() <= py || clip->y >= pb) return;
        trim(clip->x, clip->r(), px, pr, ux, ur);
        trim(clip->y, clip->b(), py, pb, uy, ub);
    }

    px += hostPosX;
    pr += hostPosX;
    py += hostPosY;
    pb += hostPosY;

    image = tile.image.get();
    const auto imageWidth = static_cast<float>(image->width());
    const auto imageHeight = static_cast<float>(image->height());
    // Source edges 16 and 32 in an image 64 wide become 0.25 and 0.5.
    ux /= imageWidth;
    ur /= imageWidth;
    uy /= imageHeight;
    ub /= imageHeight;

    cr = tile.color.r;
    cg = tile.color.g;
    cb = tile.color.b;
    ca = tile.color.a;
    valid = true;
}

void Quad::applyPostScale(float factor) {
    px *= factor;
    py *= factor;
    pr *= factor;
    pb *= factor;
}

std::string Quad::toString() const {
    return fmt::format("[{},{} {},{}] [{},{} {},{}] [{},{},{},{}] {}", px, py, pr, pb, ux, uy, ur, ub, cr, cg, cb, ca,
                       image ? image->toString() : "null");
}

}  // namespace kestrova
