#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace kestrova {

class Image;

/// Pixels on the graphics device, sampled without filtering. It must not outlive its renderer.
class Texture {
public:
    /// A copy of the image, blended by its alpha when drawn.
    Texture(SDL_Renderer& renderer, const Image& image);

    /// An opaque texture that can be drawn into.
    static Texture makeTarget(SDL_Renderer& renderer, int width, int height);

    /// The image must have the texture's size.
    void upload(const Image& image);

    SDL_Texture* get() const { return texture_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Texture(SDL_Renderer& renderer, int access, int width, int height);

    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
    int width_;
    int height_;
};

}  // namespace kestrova
