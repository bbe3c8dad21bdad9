/*
 * Renders part of an entity tree into an image, apart from the normal drawing. A shot gathers the
 * quads of the subject, lays a mask over them, shifts them so that the wanted rectangle starts at
 * the film's origin, and finally clears the key color.
 */
#include "play/day/booth/inspect/SpotCamera.h"

#include <algorithm>
#include <limits>

#include "app/ent/Ent.h"
#include "app/vis/Frame.h"
#include "app/vis/Image.h"
#include "data/Res.h"

namespace kestrova {

namespace {

std::shared_ptr<Frame> makeFrame(const ImagePtr& image) {
    return std::make_shared<Frame>(image, Rect(4, 4, image->width() - 9, image->height() - 9));
}

}  // namespace

SpotCamera::SpotCamera(const Res& res) {
    const auto mask = res.getImage("assets/MagnifierHighlightMask.png")->clone();
    // Works on a clone, so that the shared resource image keeps its colors.
    mask->replace(mask->get(0, 0), kKeyColor);
    maskFrame_ = makeFrame(mask);
    // Puts the mask above whatever the subject draws.
    maskFrame_->layer = std::numeric_limits<int>::max();
}

std::shared_ptr<Frame> SpotCamera::makeHighlightFrame(const Res& res) {
    auto frame = makeFrame(res.getImage("assets/MagnifierHighlight.png"));
    frame->visible = false;
    return frame;
}

void SpotCamera::shoot(Image& film, Pixel ground, const Rect& worldRect, Ent& subject, const Ent* ignored) {
    drawTree(subject, ignored);
    maskFrame_->setOuterRect(worldRect);
    drawer_.add({}, maskFrame_);

    const int width = std::min(worldRect.iw(), film.width());
    const int height = std::min(worldRect.ih(), film.height());
    const auto left = static_cast<float>(worldRect.x);
    const auto top = static_cast<float>(worldRect.y);
    film.fill(ground);
    for (quadIter_.begin(drawer_); quadIter_.hasNext();) {
        Quad& quad = quadIter_.next();
        quad.px -= left;
        quad.pr -= left;
        quad.py -= top;
        quad.pb -= top;
        film.render(quad, PasteMode::BLEND, width, height);
    }
    // Clears what the mask covers, and also the bare ground when the caller passes the key color
    // as ground.
    film.replace(kKeyColor, 0);
    // Without this, the next shot would still contain these shifted quads.
    drawer_.reset();
}

// The trunk's own walk cannot serve: it may be the one that is calling.
void SpotCamera::drawTree(Ent& ent, const Ent* ignored) {
    // Leaves out the children of the ignored entity as well.
    if (&ent == ignored) return;
    ent.draw(drawer_);
    for (size_t i = 0; i < ent.children().size(); ++i) {
        if (Ent& child = *ent.children()[i]; child.active()) drawTree(child, ignored);
    }
}

}  // namespace kestrova
