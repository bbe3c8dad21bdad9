#include "host/gfx/ScreenQuad.h"

#include <SDL.h>

#include "app/Num.h"
#include "app/plat/IGame.h"
#include "app/vis/Image.h"

namespace kestrova {
namespace {

constexpr Uint8 kPausedBrightness = 140;

void copy(SDL_Renderer& renderer, const Texture& texture, const Rect& area, SDL_ScaleMode scaleMode) {
    const SDL_Rect destination{Num::toInt(area.x), Num::toInt(area.y), Num::toInt(area.w), Num::toInt(area.h)};
    SDL_SetTextureScaleMode(texture.get(), scaleMode);
    SDL_RenderCopy(&renderer, texture.get(), nullptr, &destination);
}

void setBrightness(const Texture& texture, Uint8 brightness) {
    SDL_SetTextureColorMod(texture.get(), brightness, brightness, brightness);
}

}  // namespace

ScreenQuad::ScreenQuad(SDL_Renderer& renderer, const IGame& game, bool stretch)
    : renderer_(renderer),
      width_(game.width()),
      height_(game.height()),
      stretch_(stretch),
      target_(RenderTarget::make(renderer, width_, height_, game.subpixelCount())),
      phantomCursor_(renderer, *game.phantomCursorImage()) {}

Viewport ScreenQuad::viewport() const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(&renderer_, &windowWidth, &windowHeight);
    return Viewport::fit(width_, height_, windowWidth, windowHeight, stretch_);
}

void ScreenQuad::paint(std::optional<Point> cursor, bool paused) {
    const Viewport view = viewport();
    // At a fractional zoom, plain sampling makes some pixels fatter than others and smoothing blurs them all. Enlarging
    // by a whole factor first and smoothing only the small step back down keeps them even and sharp.
    const bool isWholeZoom = Num::toInt(view.area.w) % width_ == 0 && Num::toInt(view.area.h) % height_ == 0;
    const Texture& picture = isWholeZoom ? target_->texture() : enlargeToCover(view.area);

    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    if (cursor) paintPhantomCursor(view, *cursor);
    if (paused) setBrightness(picture, kPausedBrightness);
    copy(renderer_, picture, view.area, isWholeZoom ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    setBrightness(picture, 255);
}

/// It lies under the picture, which has the game's own cursor, so it shows only where the mouse is in the margin.
void ScreenQuad::paintPhantomCursor(const Viewport& view, Point cursor) {
    const Rect gameRect(cursor.x - 1, cursor.y - 1, phantomCursor_.width(), phantomCursor_.height());
    copy(renderer_, phantomCursor_, view.toWindow(gameRect), SDL_ScaleModeNearest);
}

const Texture& ScreenQuad::enlargeToCover(const Rect& area) {
    const Texture& picture = target_->texture();
    const int factor = Num::ceilToInt(area.w / picture.width());
    if (factor <= 1) return picture;

    const int width = picture.width() * factor;
    const int height = picture.height() * factor;
    if (!enlarged_ || enlarged_->width() != width) enlarged_ = Texture::makeTarget(renderer_, width, height);
    SDL_SetRenderTarget(&renderer_, enlarged_->get());
    copy(renderer_, picture, Rect(0, 0, width, height), SDL_ScaleModeNearest);
    SDL_SetRenderTarget(&renderer_, nullptr);
    return *enlarged_;
}

}  // namespace kestrova
