/*
 * Draws the border small and in four colours on two monitors, and pans the border's view when one
 * is pressed. The renderer makes the reduced pictures once, and both monitors draw from them. For
 * each build of its tiles, a monitor's visual lays down the background and then copies those of
 * the border's atlas tiles that touch its view, so it needs no knowledge of the figures. A press
 * swaps that picture for moving noise for a short while.
 */
#include "play/day/border/BorderCam.h"

#include <string>
#include <utility>

#include "app/Failure.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Atlas.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/day/border/Border.h"

namespace kestrova {
namespace {

/// From each monitor's view to its end of the picture.
constexpr double kLeftInset = 30;
constexpr double kRightInset = 20;

// The palette goes on after the shrinking, since scaling can blend neighbouring pixels into
// colours outside the four. The border's own picture is left untouched.
ImagePtr posterised(const Image& image, double scale, const BorderCamRenderer::Palette& palette) {
    const std::shared_ptr<Image> small = image.transformed(0, scale);
    BorderCamRenderer::applyPalette(*small, palette);
    return small;
}

}  // namespace

// The background is copied here once, so bullet holes shot into the border later do not show on
// the monitors.
BorderCamRenderer::BorderCamRenderer(const Res& res, const Border& border, double scale)
    : atlas(border.atlas()), scale(scale) {
    const Palette palette = readPalette(res);
    backImage = posterised(border.backgroundImage(), scale, palette);
    atlasImage = posterised(*atlas->image(), scale, palette);
}

BorderCamRenderer::Palette BorderCamRenderer::readPalette(const Res& res) {
    const std::string filename = "assets/BorderCamPalette.png";
    const ImagePtr image = res.getImage(filename);
    const auto pixels = image->pixels();
    // The last colour is read at index 30, so at least 31 pixels are needed.
    if (pixels.size() <= 30) throw Failure("Palette has too few pixels: " + filename);
    return {pixels[0], pixels[10], pixels[20], pixels[30]};
}

void BorderCamRenderer::applyPalette(Image& image, const Palette& palette) {
    for (Pixel& color : image.accessUInts()) {
        if (pixel::a(color) == 0) continue;
        // A blue of 63 gives the first colour, 64 the second, 96 the third and 128 the last. The
        // whole pixel is replaced, its alpha included.
        const unsigned blue = pixel::b(color);
        color = palette[blue < 64 ? 0 : blue < 96 ? 1 : blue < 128 ? 2 : 3];
    }
}

BorderCamVisual::BorderCamVisual(std::shared_ptr<const BorderCamRenderer> renderer, const Rect& srcRectInBorder)
    : renderer_(std::move(renderer)), srcRectInBorder_(srcRectInBorder) {
    // Cut down to whole pixels: a view 121 wide at a scale of 0.25 gives 30, not 30.25.
    const Point size = (srcRectInBorder.size() * renderer_->scale).floored();
    setClip({0, 0, size.x, size.y});
}

void BorderCamVisual::buildTiles() {
    const Atlas& atlas = *renderer_->atlas;
    const double scale = renderer_->scale;
    // Room for the background and every atlas tile. `tileCount` then says how many are really
    // used, as figures outside the view are skipped.
    allocateTiles(atlas.tileCount + 1);

    Tile& back = tiles.front();
    back.image = renderer_->backImage;
    back.color = Color(1, 1, 1);
    back.srcRect = back.image->rect();
    // The picture is already shrunk, so only the shift is scaled: a view starting at 30, at a
    // scale of 0.5, moves it by -15.
    back.dstRect = back.srcRect.translated(srcRectInBorder_.xy() * -scale);

    tileCount = 1;
    for (int i = 0; i < atlas.tileCount; ++i) {
        const Tile& figure = atlas.tiles[i];
        if (!figure.dstRect.intersects(srcRectInBorder_)) continue;
        Tile& tile = tiles[tileCount++];
        tile.image = renderer_->atlasImage;
        tile.color = back.color;
        // The atlas picture was shrunk too, so the place to read from shrinks with it.
        tile.srcRect = Rect(figure.srcRect).scale1(scale);
        tile.dstRect = figure.dstRect.translated(-srcRectInBorder_.xy()).scale1(scale);
        tile.srcFlip = figure.srcFlip;
    }
}

BorderCam::BorderCam(Ent& parent, Border& border, std::shared_ptr<const BorderCamRenderer> renderer, bool leftSide,
                     int seed)
    : Ent(parent),
      border_(border.weakSelf<Border>()),
      leftSide_(leftSide),
      rand_(seed),
      noiseSprite_(std::make_shared<Sprite>(env().res.getImage("assets/BorderCamNoise.png"))) {
    const Rect monitor = (leftSide ? env().layout.borderCamRectL : env().layout.borderCamRectR).value();
    pos = monitor.xy();

    // The view is in picture pixels: a monitor 60 wide at a scale of 0.5 watches 120 of them.
    Rect view(kLeftInset, 0, monitor.w / renderer->scale, monitor.h / renderer->scale);
    if (!leftSide) view.x = Layout::kBorderFullWidth - view.w - kRightInset;
    // The renderer is moved away here, so its scale has to be read before this.
    camVisual_ = std::make_shared<BorderCamVisual>(std::move(renderer), view);
    noiseSprite_->clip = camVisual_->clip;
    noiseSprite_->visible = false;
}

void BorderCam::react(Input& input) {
    // Presses are ignored while the noise shows, so two tweens never run at once.
    if (noiseSprite_->visible || !input.checkPointerJustDown(*this, worldPos(), localRect())) return;
    if (const auto border = border_.lock()) border->panToSide(leftSide_);
    env().speaker.play("border-pan");
    tweener().tween({this, &BorderCam::tween_buttonPressed}, 0.5);
}

void BorderCam::draw(Drawer& drawer) {
    if (noiseSprite_->visible) {
        drawer.add(worldPos(), noiseSprite_);
    } else {
        drawer.add(worldPos(), camVisual_);
    }
}

void BorderCam::tween_buttonPressed(double t) {
    noiseSprite_->visible = t < 1;
    if (t >= 1) return;
    // How far the noise can slide and still cover the monitor. With a slack of 40 and a draw of
    // 0.5 it sits at -20, and each step draws anew.
    const Point slack(noiseSprite_->width() - width(), noiseSprite_->height() - height());
    noiseSprite_->pos = (-Point::random(rand_) * slack).rounded();
}

}  // namespace kestrova
