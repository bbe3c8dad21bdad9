#pragma once

#include <memory>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Image.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// Shows an image, or a rectangle of one, scaled and tinted.
class Sprite : public Visual, public Tinted {
public:
    explicit Sprite(ImagePart imagePart = {});

    const ImagePart& imagePart() const { return imagePart_; }
    void setImagePart(ImagePart imagePart);
    const ImagePtr& image() const { return imagePart_.image; }
    /// Shows all of the image, or nothing for null.
    void setImage(ImagePtr image);
    bool hasImage() const { return imagePart_.image != nullptr; }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    /// Shows `image` through a matrix, and moves `pos` to the corner of the result. The picture is drawn in software
    /// into a canvas with room to spare, which later calls reuse; `width()` and `height()` are those of the canvas.
    void bakeAffine(const Image& image, const Affine& affine);

    /// Its image and rectangles last until the next `rebuild()`; its colour is overwritten whenever it is drawn.
    Tile& tile() { return tiles.front(); }
    /// Makes the tile follow the image part and the scales. Every setter does this.
    void rebuild();

    double width() const override { return tiles.front().dstRect.w; }
    double height() const override { return tiles.front().dstRect.h; }
    void buildTiles() override { tile().color = color(); }
    bool willDraw() const override;

private:
    ImagePart imagePart_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    std::shared_ptr<Image> affineBakedImage_;
};

}  // namespace kestrova
