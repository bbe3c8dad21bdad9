/*
 * Draws quads one after another in software into a single image, which is filled with black at the
 * start of each render.
 */
#include "app/vis/SoftwareRenderer.h"

#include "app/Num.h"
#include "app/ent/QuadIter.h"

namespace kestrova {

SoftwareRenderer::SoftwareRenderer(int width, int height, double postScale)
    : image_(std::make_shared<Image>(Num::toInt(postScale * width), Num::toInt(postScale * height))),
      postScale_(static_cast<float>(postScale)) {}

void SoftwareRenderer::render(const Drawer& drawer) {
    renderFromQuadIter(QuadIter().begin(drawer));
}

void SoftwareRenderer::renderFromQuadIter(QuadIter& quadIter) {
    image_->fill(Color::BLACK.toUInt());
    while (quadIter.hasNext()) {
        Quad quad = quadIter.next();
        // The image was sized by the same factor in the constructor, so the quads must be scaled
        // to match.
        quad.applyPostScale(postScale_);
        image_->render(quad);
    }
}

}  // namespace kestrova
