#pragma once

#include <cstdint>
#include <memory>

#include "host/gfx/Texture.h"
#include "host/gfx/TextureCache.h"

namespace kestrova {

class QuadIter;

/// The off-screen picture of the game: its canvas at its subpixel count.
class RenderTarget {
public:
    /// Draws on the graphics device. Where SDL has fallen back to its software renderer, whose triangles sample the
    /// wrong texels, the game's own draws instead.
    static std::unique_ptr<RenderTarget> make(SDL_Renderer& renderer, int width, int height, int subpixelCount);

    virtual ~RenderTarget() = default;

    /// Replaces the picture by the quads over black. `frame` is the host's frame number, which also rises in the frames
    /// that draw nothing.
    virtual void render(QuadIter& quads, std::int64_t frame) = 0;
    virtual const Texture& texture() const = 0;
    /// What the last picture did to the uploaded textures.
    virtual TextureStats textureStats() const { return {}; }
};

}  // namespace kestrova
