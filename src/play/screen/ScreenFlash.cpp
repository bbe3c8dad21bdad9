/*
 * Holds a black and a white cover and sets how opaque each is. It has no clock: after startFlash
 * the caller passes the elapsed time to applyFlash until that returns false.
 */
#include "play/screen/ScreenFlash.h"

#include <algorithm>

#include "app/ent/Drawer.h"

namespace kestrova {
namespace {

std::shared_ptr<Fill> makeCover(Color color, double width, double height) {
    constexpr int kLayer = 10;
    auto fill = std::make_shared<Fill>(color, width, height);
    fill->layer = kLayer;
    fill->visible = false;
    return fill;
}

void setOpacity(Fill& fill, double opacity) {
    fill.setAlpha(opacity);
    fill.visible = opacity != 0;
}

}  // namespace

ScreenFlash::ScreenFlash(double width, double height)
    : fadeFill_(makeCover(Color::BLACK, width, height)), flashFill_(makeCover(Color::WHITE, width, height)) {}

void ScreenFlash::setFadeT(double t) {
    setOpacity(*fadeFill_, t);
}

void ScreenFlash::setFlashT(double t) {
    setOpacity(*flashFill_, t);
}

bool ScreenFlash::isFading() const {
    constexpr double kFaintest = 0.01;
    // A trace of black at 0.01 or below does not count as fading.
    return fadeFill_->visible && fadeT() > kFaintest;
}

void ScreenFlash::startFlash(double flashDuration, double flashFadeDuration) {
    flashDuration_ = flashDuration;
    flashFadeDuration_ = flashFadeDuration;
}

bool ScreenFlash::applyFlash(double time) {
    // With durations of 0.5 and 2, the white is at 0.5 after 0.25 seconds, full at 0.5, and back
    // at 0.5 after 1.5 seconds. Black is full beneath it by then, so the white gives way to black
    // and not to the screen, and the black stays when the flash is over.
    if (time > flashDuration_) {
        setFlashT(1 - std::min(1.0, (time - flashDuration_) / flashFadeDuration_));
        setFadeT(1);
    } else {
        setFlashT(time < flashDuration_ ? time / flashDuration_ : 1);
    }
    return time < flashDuration_ + flashFadeDuration_;
}

void ScreenFlash::draw(Drawer& drawer) const {
    drawer.add(Point::ZERO, fadeFill_);
    drawer.add(Point::ZERO, flashFill_);
}

}  // namespace kestrova
