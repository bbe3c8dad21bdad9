#pragma once

#include <array>
#include <memory>

#include "app/Rand.h"
#include "app/ent/Ent.h"
#include "app/vis/Image.h"
#include "app/vis/Visual.h"

namespace kestrova {

class Atlas;
class Border;
class Res;
class Sprite;

/// The border's pictures as the monitors show them: small, and in four colours. Both monitors share one.
struct BorderCamRenderer {
    using Palette = std::array<Pixel, 4>;

    BorderCamRenderer(const Res& res, const Border& border, double scale);

    /// Throws when the picture is too small to hold the four colours.
    static Palette readPalette(const Res& res);
    /// Replaces every pixel that is not transparent, going by its blue.
    static void applyPalette(Image& image, const Palette& palette);

    std::shared_ptr<const Atlas> atlas;
    double scale;
    ImagePtr atlasImage;
    ImagePtr backImage;
};

/// A part of the border, with the figures where they were last drawn.
class BorderCamVisual : public Visual {
public:
    BorderCamVisual(std::shared_ptr<const BorderCamRenderer> renderer, const Rect& srcRectInBorder);

    double width() const override { return srcRectInBorder_.w * renderer_->scale; }
    double height() const override { return srcRectInBorder_.h * renderer_->scale; }
    void buildTiles() override;

private:
    std::shared_ptr<const BorderCamRenderer> renderer_;
    Rect srcRectInBorder_;
};

/// One of the two monitors on the tablet's wall. It watches an end of the border, and a press pans the view there.
class BorderCam : public Ent {
public:
    /// Places itself. The layout must have the rectangle for that side.
    BorderCam(Ent& parent, Border& border, std::shared_ptr<const BorderCamRenderer> renderer, bool leftSide, int seed);

    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override { return camVisual_->width(); }
    double height() const override { return camVisual_->height(); }

private:
    void tween_buttonPressed(double t);

    std::weak_ptr<Border> border_;
    bool leftSide_;
    Rand rand_;
    std::shared_ptr<BorderCamVisual> camVisual_;
    std::shared_ptr<Sprite> noiseSprite_;
};

}  // namespace kestrova
