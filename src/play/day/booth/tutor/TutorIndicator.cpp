/*
 * Cuts a vertical strip into frame sprites and loops them at a focus point once a start time on
 * the environment's clock has passed. Showing depends only on that time and the visible flag, so a
 * new delay hides a running picture until it is over.
 */
#include "play/day/booth/tutor/TutorIndicator.h"

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"

namespace kestrova {

TutorIndicator::TutorIndicator(EntEnv& env, const Picture& picture, Point focus)
    : env_(env), secondsPerFrame_(picture.secondsPerFrame) {
    const ImagePtr image = env.res.getImage(picture.filename);
    const int frameHeight = image->height() / picture.frameCount;
    for (int frame = 0; frame < picture.frameCount; ++frame) {
        auto sprite = std::make_shared<Sprite>(image->part(0, frame * frameHeight, image->width(), frameHeight));
        sprite->layer = Layout::layerTutorial;
        frameSprites_.push_back(std::move(sprite));
    }
    frameOrigin_ = picture.frameOrigin.value_or(Point(image->width() / 2, frameHeight));
    setFocus(focus);
}

void TutorIndicator::setFocus(Point focus) {
    focus_ = focus;
    for (const auto& sprite : frameSprites_) sprite->pos = (focus - frameOrigin_).floored();
}

void TutorIndicator::showAfterDelay(double delay) {
    visible_ = true;
    showStartTime_ = env_.clock.time() + delay;
}

bool TutorIndicator::isShowing() const {
    return visible_ && env_.clock.time() > showStartTime_;
}

void TutorIndicator::step() {
    // Holds only in the frame in which the clock passes the start time, so each showing sounds
    // once.
    if (isShowing() && env_.clock.prevTime() <= showStartTime_) env_.speaker.play("tutorial");
}

void TutorIndicator::draw(Point hostPos, Drawer& drawer) const {
    if (!isShowing()) return;
    // At 0.5 seconds per frame, 1.2 seconds give floor(2.4) = 2, which a picture of 2 frames wraps
    // to frame 0.
    const int frame = Num::floorToInt((env_.clock.time() - showStartTime_) / secondsPerFrame_);
    drawer.add(hostPos, frameSprites_[frame % frameSprites_.size()]);
}

}  // namespace kestrova
