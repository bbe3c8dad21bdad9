/*
 * Draws a black fill whose size follows coverT and, while any of it is left, can mask the whole
 * rectangle from input, so a partly open cover blocks as much as a closed one.
 */
#include "play/day/booth/tutor/TutorCover.h"

#include "app/ent/Drawer.h"
#include "app/ent/Input.h"
#include "app/vis/Fill.h"

namespace kestrova {

TutorCover::TutorCover(Ent& parent, const Rect& rect, TutorHideDir hideDir, bool maskInput)
    : Ent(parent),
      size_(rect.size()),
      hideDir_(hideDir),
      maskInput_(maskInput),
      fill_(std::make_shared<Fill>(Color::BLACK, rect.w, rect.h)) {
    pos = rect.xy();
}

void TutorCover::setCoverT(double t) {
    coverT_ = t;
    const auto [w, h] = size_;
    switch (hideDir_) {
        // The fill shrinks towards the edge it hides at: with h 100 and t 0.25 it spans y 75 to
        // 100.
        case TutorHideDir::DOWN: fill_->setRect({0, h * (1 - t), w, h * t}); break;
        case TutorHideDir::LEFT: fill_->setRect({0, 0, w * t, h}); break;
        case TutorHideDir::RIGHT: fill_->setRect({w * (1 - t), 0, w * t, h}); break;
    }
}

void TutorCover::react(Input& input) {
    if (maskInput_ && coverT_ > 0) input.maskAreaUntilFrameEnd(worldRect());
}

void TutorCover::draw(Drawer& drawer) {
    if (coverT_ > 0) drawer.add(worldPos(), fill_);
}

}  // namespace kestrova
