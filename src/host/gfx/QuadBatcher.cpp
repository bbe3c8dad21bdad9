/*
 * Collects quads as vertices in target pixels and draws them together when the texture changes,
 * the batch is full or the caller flushes. The index list is the same for any batch, so it is
 * built once and each draw uses as much of its beginning as it needs.
 */
#include "host/gfx/QuadBatcher.h"

#include <SDL.h>

#include "app/vis/Pixel.h"
#include "app/vis/Quad.h"

namespace kestrova {
namespace {

constexpr int kVertsPerQuad = 4;
// Corners run clockwise from the top left, and the two triangles share the diagonal from corner 1
// to corner 3.
constexpr std::array<int, 6> kQuadCorners = {0, 1, 3, 1, 2, 3};

/// A quad that lies on half a pixel would be sampled exactly between its texels, where rounding noise picks either
/// and lets the neighbours in an atlas bleed in. This much of a shift settles it and changes nothing else.
constexpr float kTieBreak = 1.0f / 64;

std::array<std::uint8_t, 4> toBytes(const Quad& quad) {
    const Pixel tint = pixel::fromRGBA(quad.cr, quad.cg, quad.cb, quad.ca);
    const auto byteAt = [tint](int shift) { return static_cast<std::uint8_t>(tint >> shift); };
    // The packed tint has alpha in its top byte, while SDL_Color wants red first: 0x80FF4020
    // becomes FF, 40, 20, 80.
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

}  // namespace

QuadBatcher::QuadBatcher(SDL_Renderer& renderer, int scale) : renderer_(renderer), scale_(static_cast<float>(scale)) {
    verts_.reserve(kMaxQuads * kVertsPerQuad);
    for (int quad = 0; quad < kMaxQuads; ++quad) {
        // Quad 2 gets 8, 9, 11, 9, 10, 11. The highest index is 1023 * 4 + 3 = 4095, well within
        // 16 bits.
        for (int corner : kQuadCorners) indexes_.push_back(static_cast<std::uint16_t>(quad * kVertsPerQuad + corner));
    }
}

void QuadBatcher::add(const Quad& quad, SDL_Texture* texture) {
    // This must come before the new texture is stored, since the waiting quads are drawn with the
    // old one.
    if (texture != texture_ || verts_.size() == kMaxQuads * kVertsPerQuad) flush();
    texture_ = texture;

    const auto toTarget = [this](float coordinate) { return coordinate * scale_ - kTieBreak; };
    const float left = toTarget(quad.px);
    const float top = toTarget(quad.py);
    const float right = toTarget(quad.pr);
    const float bottom = toTarget(quad.pb);
    const auto color = toBytes(quad);
    verts_.insert(verts_.end(), {{left, top, color, quad.ux, quad.uy},
                                 {right, top, color, quad.ur, quad.uy},
                                 {right, bottom, color, quad.ur, quad.ub},
                                 {left, bottom, color, quad.ux, quad.ub}});
}

void QuadBatcher::flush() {
    if (verts_.empty()) return;
    const Vert& first = verts_.front();
    const int vertCount = static_cast<int>(verts_.size());
    const int indexCount = vertCount / kVertsPerQuad * static_cast<int>(kQuadCorners.size());
    // Position, color and texture coordinates lie interleaved in one array, so all three strides
    // are the size of a vertex.
    SDL_RenderGeometryRaw(&renderer_, texture_, &first.x, sizeof(Vert),
                          reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof(Vert), &first.u, sizeof(Vert),
                          vertCount, indexes_.data(), indexCount, sizeof(std::uint16_t));
    // Clearing keeps the reserved memory for the next batch.
    verts_.clear();
}

}  // namespace kestrova
