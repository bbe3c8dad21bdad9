/*
 * Owns an SDL texture in 32-bit ARGB, either filled from an image or made as a target to draw
 * into. Both go through one private constructor, which throws if SDL can't make the texture, so an
 * existing object starts with a valid one.
 */
#include "host/gfx/Texture.h"

#include <SDL.h>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/vis/Image.h"

namespace kestrova {

Texture::Texture(SDL_Renderer& renderer, int access, int width, int height)
    : texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height), SDL_DestroyTexture),
      width_(width),
      height_(height) {
    if (!texture_) throw Failure(fmt::format("Cannot make a texture of {}x{}: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(get(), SDL_ScaleModeNearest);
}

Texture::Texture(SDL_Renderer& renderer, const Image& image)
    : Texture(renderer, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()) {
    SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
    upload(image);
}

Texture Texture::makeTarget(SDL_Renderer& renderer, int width, int height) {
    return {renderer, SDL_TEXTUREACCESS_TARGET, width, height};
}

void Texture::upload(const Image& image) {
    // The pitch is the bytes from one row to the next. Rows follow each other without padding, so
    // 16 pixels of 4 bytes give 64.
    SDL_UpdateTexture(get(), nullptr, image.pixels().data(), width_ * static_cast<int>(sizeof(Pixel)));
}

}  // namespace kestrova
