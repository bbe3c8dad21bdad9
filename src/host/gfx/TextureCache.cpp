/*
 * Keeps uploaded textures by image guid and uploads again only when an image's generation has
 * changed. Beginning a frame sets the number by which use is dated and clears out old entries, so
 * it must come before that frame's lookups.
 */
#include "host/gfx/TextureCache.h"

#include "app/vis/Image.h"

namespace kestrova {
namespace {

constexpr int kMaxIdleFrames = 10;

}  // namespace

void TextureCache::beginFrame(std::int64_t frame) {
    frame_ = frame;
    const auto isStale = [this](const auto& entry) {
        const CachedTexture& cached = entry.second;
        // An empty weak pointer also counts as expired, so the flag keeps images that were never
        // shared. A texture last used in frame 5 survives frame 15 and goes in frame 16.
        return (cached.wasShared && cached.image.expired()) || cached.lastUsedFrame < frame_ - kMaxIdleFrames;
    };
    stats_ = {.removed = static_cast<int>(std::erase_if(textures_, isStale))};
}

SDL_Texture* TextureCache::getTexture(const Image& image) {
    auto found = textures_.find(image.guid());
    if (found == textures_.end()) {
        std::weak_ptr<const Image> owner = image.weak_from_this();
        const bool wasShared = !owner.expired();
        found = textures_
                    .emplace(image.guid(),
                             CachedTexture{{renderer_, image}, image.generation(), frame_, std::move(owner), wasShared})
                    .first;
        ++stats_.added;
    }
    CachedTexture& cached = found->second;
    // A new entry already has the current generation, so it isn't uploaded twice.
    if (cached.imageGeneration != image.generation()) {
        cached.texture.upload(image);
        cached.imageGeneration = image.generation();
        ++stats_.updated;
    }
    cached.lastUsedFrame = frame_;
    return cached.texture.get();
}

}  // namespace kestrova
