/*
 * Blinks between the two halves of one picture and slides them into or out of view as `visible`
 * changes. update moves the progress, and draw turns it into a height.
 */
#include "play/day/booth/stamp/ReasonLight.h"

#include <cmath>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"

namespace kestrova {

ReasonLight::ReasonLight(Ent& parent) : Ent(parent) {
    const ImagePtr image = env().res.getImage("assets/ReasonLight.png");
    const int frameWidth = image->width() / 2;
    frames_ = {std::make_shared<Sprite>(image->part(0, 0, frameWidth, image->height())),
               std::make_shared<Sprite>(image->part(frameWidth, 0, frameWidth, image->height()))};
    setClipRect(std::make_shared<Rect>(0, 0, 100, 100));
}

void ReasonLight::setClipRect(const std::shared_ptr<Rect>& clip) {
    // Both frames share the caller's rectangle, so later changes to it show without another call.
    for (const auto& frame : frames_) frame->clip = clip;
}

void ReasonLight::update() {
    constexpr double kSlideDuration = 0.25;
    // A full slide takes a quarter of a second; turned back halfway, it goes on from where it is.
    visibleT_ = Num::clamp(visibleT_ + (visible ? 1 : -1) * env().clock.dt() / kSlideDuration, 0, 1);
}

void ReasonLight::draw(Drawer& drawer) {
    if (visibleT_ == 0) return;
    const auto& frame = frames_[std::fmod(env().clock.time(), 1) > 0.5 ? 0 : 1];
    // Runs from -height to 0: halfway, 0.25 - 1 leaves three quarters still hidden.
    frame->setY(height() * (visibleT_ * visibleT_ - 1));
    drawer.add(worldPos(), frame);
}

double ReasonLight::width() const {
    return frames_[0]->width();
}

double ReasonLight::height() const {
    return frames_[0]->height();
}

}  // namespace kestrova
