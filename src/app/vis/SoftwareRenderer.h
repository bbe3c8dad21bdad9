#pragma once

#include <memory>

#include "app/vis/Image.h"

namespace kestrova {

class Drawer;
class QuadIter;

/// Draws a frame's quads into an image, without a graphics device: for screenshots, recordings and tests.
class SoftwareRenderer {
public:
    /// The image is `width` by `height` times the whole part of `postScale`.
    SoftwareRenderer(int width, int height, double postScale = 1);

    /// Draws everything that the drawer has collected over opaque black.
    void render(const Drawer& drawer);
    /// The same, from an iterator that the caller has begun.
    void renderFromQuadIter(QuadIter& quadIter);

    /// Overwritten by each render.
    const std::shared_ptr<Image>& image() const { return image_; }

private:
    std::shared_ptr<Image> image_;
    float postScale_;
};

}  // namespace kestrova
