#pragma once

#include <memory>
#include <optional>

#include "host/gfx/RenderTarget.h"
#include "host/gfx/Viewport.h"

namespace kestrova {

class IGame;

/// Shows one game's picture in the window, scaled with crisp pixels.
class ScreenQuad {
public:
    /// With `stretch` the picture fills the window instead of keeping to a whole zoom.
    ScreenQuad(SDL_Renderer& renderer, const IGame& game, bool stretch);

    /// `frame` is the host's frame number, which also rises in the frames that draw nothing.
    void render(QuadIter& quads, std::int64_t frame) { target_->render(quads, frame); }
    TextureStats textureStats() const { return target_->textureStats(); }

    /// Paints the window's next frame from the last picture, dimmed when paused. `cursor` is the mouse in game pixels.
    void paint(std::optional<Point> cursor, bool paused);

    /// For the window as it is now.
    Viewport viewport() const;

private:
    void paintPhantomCursor(const Viewport& view, Point cursor);
    const Texture& enlargeToCover(const Rect& area);

    SDL_Renderer& renderer_;
    int width_;
    int height_;
    bool stretch_;
    std::unique_ptr<RenderTarget> target_;
    Texture phantomCursor_;
    std::optional<Texture> enlarged_;
};

}  // namespace kestrova
