/*
 * Keeps one tile in step with an image part and two scales. Each setter stores its value and
 * rebuilds the tile at once, while the colour waits for the tiles to be built. Baking draws
 * through a matrix into a canvas, which then becomes the sprite's own image.
 */
#include "app/vis/Sprite.h"

#include <utility>

#include "app/Num.h"

namespace kestrova {

Sprite::Sprite(ImagePart imagePart) {
    // The tile must exist first, since setting the image part writes to it.
    allocateTiles(1);
    setImagePart(std::move(imagePart));
}

void Sprite::setImagePart(ImagePart imagePart) {
    imagePart_ = std::move(imagePart);
    affineBakedImage_.reset();
    rebuild();
}

void Sprite::setImage(ImagePtr image) {
    setImagePart(std::move(image));
}

void Sprite::setScaleX(double scale) {
    scaleX_ = scale;
    rebuild();
}

void Sprite::setScaleY(double scale) {
    scaleY_ = scale;
    rebuild();
}

void Sprite::setScale(double scale) {
    scaleX_ = scaleY_ = scale;
    rebuild();
}

void Sprite::bakeAffine(const Image& image, const Affine& affine) {
    const auto [min, max] = affine.extentOf(image.width(), image.height());
    const Point needed(Num::ceilToInt(max.x - min.x), Num::ceilToInt(max.y - min.y));

    std::shared_ptr<Image> canvas = affineBakedImage_;
    if (canvas && canvas->width() >= needed.x && canvas->height() >= needed.y) {
        // Wipes the last picture, which a smaller one would not cover.
        canvas->fill(0);
    } else {
        // Room to spare, so that an animation whose bounds vary a little allocates only once.
        canvas = std::make_shared<Image>(Num::toInt(2 * needed.x), Num::toInt(2 * needed.y));
    }
    // Shifts the result's corner to the canvas's origin; `pos` makes up for it below.
    canvas->draw(image, Affine(affine).translate(-min.x, -min.y));

    setImage(canvas);
    // Stored only now, because `setImage` drops the baked canvas.
    affineBakedImage_ = std::move(canvas);
    pos = min;
}

void Sprite::rebuild() {
    const Rect source = imagePart_.bounds();
    tile().image = imagePart_.image;
    tile().srcRect = source;
    tile().dstRect = {0, 0, source.w * scaleX_, source.h * scaleY_};
}

bool Sprite::willDraw() const {
    return visible && hasImage() && alpha() > 0;
}

}  // namespace kestrova
