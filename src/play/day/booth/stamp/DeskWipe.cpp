/*
 * Covers the desk with two halves over a dark fill, and animates them through targets added to the
 * caller's states. The clips are in the host's coordinates: the left one grows in width while the
 * right one's x moves left, until both reach the split. The constructor leaves both halves
 * uncovered, so the closing targets must have taken effect before an opening has anything to wipe
 * in.
 */
#include "play/day/booth/stamp/DeskWipe.h"

#include "app/ent/Drawer.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"

namespace kestrova {

DeskWipe::DeskWipe(const Layout& layout, ImagePart left, ImagePart right)
    : layout_(layout),
      left_(std::make_shared<Sprite>(std::move(left))),
      right_(std::make_shared<Sprite>(std::move(right))),
      darkenFill_(std::make_shared<Fill>(Color::BLACK, layout.booth.w, layout.booth.h)) {
    const Rect half(0, 0, splitX(layout), 10000);
    left_->setClip(half);
    right_->setClip(half);
    right_->setX(half.w);
    // The host's origin is the top of the stamp desk, so the fill is raised to darken what lies
    // above it too.
    darkenFill_->setY(-layout.stampDesk->y);
}

double DeskWipe::splitX(const Layout& layout) {
    return layout.stampDesk.value().cx();
}

void DeskWipe::addOpeningTargets(Stater::State& state) {
    constexpr double kDarkness = 0.5;
    const Interp toSplit = Interp::POW(splitX(layout_), 2).seg(0, 0.25);
    state.addTarget(visible_, Interp::STEP(true, 0))
        .addTarget(left_->clip->w, toSplit)
        .addTarget(right_->clip->x, toSplit)
        .addTarget(prop::alpha(*darkenFill_), Interp::LINEAR(kDarkness).seg(0, 0.25));
}

void DeskWipe::addClosingTargets(Stater::State& state) {
    // Closing waits for the second half of the transition, and visible_ drops only at its end, or
    // the wipe would vanish before it was seen.
    const auto lateTo = [](double value) { return Interp::POW(value, 2).seg(0.5, 1); };
    state.addTarget(visible_, Interp::STEP(false, 1))
        .addTarget(left_->clip->w, lateTo(0))
        .addTarget(right_->clip->x, lateTo(layout_.stampDesk->r()))
        .addTarget(prop::alpha(*darkenFill_), lateTo(0));
}

const std::shared_ptr<Rect>& DeskWipe::leftClip() const {
    return left_->clip;
}

void DeskWipe::draw(Point hostPos, Drawer& drawer) const {
    if (!visible_) return;
    drawer.add(hostPos, darkenFill_);
    drawer.add(hostPos, left_);
    drawer.add(hostPos, right_);
}

}  // namespace kestrova
