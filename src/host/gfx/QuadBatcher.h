#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace kestrova {

struct Quad;

/// Draws quads in their order, with one call to the device for each run of them that shares a texture. Its buffers are
/// made once.
class QuadBatcher {
public:
    /// A longer run is drawn in pieces.
    static constexpr int kMaxQuads = 1024;

    /// `scale` is the number of target pixels to a game pixel.
    QuadBatcher(SDL_Renderer& renderer, int scale);

    void add(const Quad& quad, SDL_Texture* texture);

    /// Draws what is still waiting. Call it at the end of the frame.
    void flush();

private:
    struct Vert {
        float x, y;
        std::array<std::uint8_t, 4> color;
        float u, v;
    };

    SDL_Renderer& renderer_;
    float scale_;
    SDL_Texture* texture_ = nullptr;
    std::vector<Vert> verts_;
    std::vector<std::uint16_t> indexes_;
};

}  // namespace kestrova
