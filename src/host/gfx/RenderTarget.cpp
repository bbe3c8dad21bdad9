/*
 * Draws the game's quads into a texture by one of two ways, chosen once from the kind of SDL
 * renderer. One batches them on the graphics device with cached textures; the other draws them in
 * memory and uploads the finished picture. Callers see only the resulting texture.
 */
#include "host/gfx/RenderTarget.h"

#include <SDL.h>

#include "app/ent/QuadIter.h"
#include "app/vis/SoftwareRenderer.h"
#include "host/gfx/QuadBatcher.h"

namespace kestrova {
namespace {

class DeviceTarget : public RenderTarget {
public:
    DeviceTarget(SDL_Renderer& renderer, int width, int height, int subpixelCount)
        : renderer_(renderer),
          target_(Texture::makeTarget(renderer, width * subpixelCount, height * subpixelCount)),
          cache_(renderer),
          batcher_(renderer, subpixelCount) {}

    void render(QuadIter& quads, std::int64_t frame) override {
        // Must precede the texture lookups: it may destroy textures, and none may go while quads
        // that use them are waiting.
        cache_.beginFrame(frame);
        SDL_SetRenderTarget(&renderer_, target_.get());
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);

        const Image* image = nullptr;
        SDL_Texture* texture = nullptr;
        while (quads.hasNext()) {
            const Quad& quad = quads.next();
            // An image without pixels is skipped, for a texture of no size can't be made and the
            // attempt would throw.
            if (!quad.valid || quad.image->pixels().empty()) continue;
            // Successive quads often share an image, so the cache is asked only when it changes.
            if (quad.image != image) {
                image = quad.image;
                texture = cache_.getTexture(*image);
            }
            batcher_.add(quad, texture);
        }
        // The last batch must be drawn while the target is still set, or it would land in the
        // window.
        batcher_.flush();
        SDL_SetRenderTarget(&renderer_, nullptr);
    }

    const Texture& texture() const override { return target_; }
    TextureStats textureStats() const override { return cache_.stats(); }

private:
    SDL_Renderer& renderer_;
    Texture target_;
    TextureCache cache_;
    QuadBatcher batcher_;
};

class SoftwareTarget : public RenderTarget {
public:
    // The texture is made from the renderer's image, so the renderer must stay declared before it.
    SoftwareTarget(SDL_Renderer& renderer, int width, int height, int subpixelCount)
        : software_(width, height, subpixelCount), texture_(renderer, *software_.image()) {
        // A texture made from an image blends by its alpha; the finished picture is to replace
        // what lies beneath it.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }

    void render(QuadIter& quads, std::int64_t /*frame*/) override {
        software_.renderFromQuadIter(quads);
        texture_.upload(*software_.image());
    }

    const Texture& texture() const override { return texture_; }

private:
    SoftwareRenderer software_;
    Texture texture_;
};

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::make(SDL_Renderer& renderer, int width, int height, int subpixelCount) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // If the query fails, the flags stay zero and the device is used.
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        return std::make_unique<SoftwareTarget>(renderer, width, height, subpixelCount);
    }
    return std::make_unique<DeviceTarget>(renderer, width, height, subpixelCount);
}

}  // namespace kestrova
