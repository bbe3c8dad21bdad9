/*
 * Plays a sequence by adding fps times dt to the fractional frame_, which currentFrame cuts to an
 * index into frames_. That list is only pointed to, so it must stay valid while the tile is in
 * use.
 */
#include "play/day/border/CustomTile.h"

#include <cmath>
#include <utility>

#include "app/Num.h"

namespace kestrova {

CustomTile::CustomTile(Atlas& atlas, std::string prefix, double fps)
    : Chip(atlas), prefix(std::move(prefix)), fps(fps) {
    init();
}

void CustomTile::init() {
    frames_ = &atlas().getSequence(prefix);
    showFrame(0);
}

void CustomTile::stepAnim(double dt) {
    const int count = frameCount();
    frame_ += fps * dt;
    if (frame_ >= count) {
        if (!loop) animated = false;
        // In a loop of 5 frames, 5.3 goes on at 0.3, which keeps the pace, and otherwise it stops
        // on 4. An empty sequence is handled first, as std::fmod by 0 gives no number.
        frame_ = count == 0 ? 0 : loop ? std::fmod(frame_, count) : count - 1;
        if (onComplete) onComplete(*this);
    }
    showFrame(currentFrame());
}

void CustomTile::restartAnim() {
    frame_ = 0;
    animated = true;
}

int CustomTile::currentFrame() const {
    return frames_->empty() ? 0 : Num::toInt(frame_) % frameCount();
}

void CustomTile::setCurrentFrame(int frame) {
    frame_ = frames_->empty() ? 0 : frame % frameCount();
    showFrame(currentFrame());
}

void CustomTile::setCenter(Point center) {
    x = center.x;
    y = center.y;
}

void CustomTile::showFrame(int frame) {
    setSourceIndex(frames_->empty() ? 0 : (*frames_)[frame]);
}

}  // namespace kestrova
