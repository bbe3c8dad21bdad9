#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "host/gfx/Texture.h"

namespace kestrova {

/// What happened to the textures in the current frame.
struct TextureStats {
    int added = 0;
    int removed = 0;
    int updated = 0;

    bool operator==(const TextureStats&) const = default;
};

/// A texture for each image that was drawn lately. Images are known by their guid, as an address may be reused.
/// The texture of an image that a shared pointer held goes with the image, and any texture goes after ten idle frames.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Starts the host's frame number `frame`, which rises in the frames that draw nothing as well: clears the
    /// statistics and destroys the textures whose images are gone or that the last ten frames have not drawn.
    void beginFrame(std::int64_t frame);

    /// Uploads the image if it is new or has changed. The texture lasts at least until the next frame begins.
    SDL_Texture* getTexture(const Image& image);

    const TextureStats& stats() const { return stats_; }

private:
    struct CachedTexture {
        Texture texture;
        std::uint32_t imageGeneration;
        std::int64_t lastUsedFrame;
        /// Empty for an image that no shared pointer held when it was first drawn.
        std::weak_ptr<const Image> image;
        bool wasShared;
    };

    SDL_Renderer& renderer_;
    std::unordered_map<std::uint32_t, CachedTexture> textures_;
    std::int64_t frame_ = 0;
    TextureStats stats_;
};

}  // namespace kestrova
