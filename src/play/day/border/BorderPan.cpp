/*
 * Scrolls the border sideways by one mover per update: following a figure, coasting after a flick,
 * gliding to an edge or bouncing there. A glide or coast that crosses an edge hands over to the
 * bounce, and the bounce falls back to Side::NONE when its time is up. A drag in react also resets
 * to NONE, which cuts a glide or bounce short. The movers may leave x_ fractional or out of range,
 * and update rounds and clamps it afterwards.
 */
#include "play/day/border/BorderPan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Num.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "play/day/border/Person.h"

namespace kestrova {
namespace {

constexpr double kDecay = 0.95;
constexpr double kGlideSpeed = 500;
constexpr double kGlideAcceleration = 1500;
/// The least way that a glide travels, so that it always ends in a bounce.
constexpr double kRunUp = 2;
/// Bounds so wide that the kinetic scroll's own soft edges never act.
constexpr double kUnbounded = 10000;

}  // namespace

BorderPan::BorderPan(const Layout& layout, Ent& border, const Clock& clock)
    : layout_(layout),
      border_(border),
      clock_(clock),
      maxX_(std::max(0.0, layout.border.w - layout.kPixelWidth)),
      kineticScroll_(clock, true, kDecay) {}

void BorderPan::followPersonForOneFrame(const Person& person, double offsetX) {
    followPerson_ = &person;
    followPersonOffsetX_ = offsetX;
}

void BorderPan::panToSide(bool left) {
    wantSide_ = left ? Side::LEFT : Side::RIGHT;
    wantSideDir_ = left ? -1 : 1;
    wantSideStartTime_ = clock_.time();
    wantSideVel_ = kGlideSpeed * wantSideDir_;
    kineticScroll_.clearVel();
    x_ = Num::clamp(left ? std::max(x_, kRunUp) : std::min(x_, maxX_ - kRunUp), 0, maxX_);
}

double BorderPan::makeStash() const {
    return wantSide_ == Side::LEFT ? 0 : wantSide_ == Side::RIGHT ? maxX_ : x_;
}

void BorderPan::update() {
    if (!kineticScroll_.touching()) {
        switch (wantSide_) {
            case Side::NONE: followPerson_ ? follow() : coast(); break;
            case Side::LEFT:
            case Side::RIGHT: glide(); break;
            case Side::BOUNCE_LEFT:
            case Side::BOUNCE_RIGHT: bounce(); break;
        }
    }
    // This must come after the movers, since coast and glide detect an edge by x_ lying outside 0
    // to maxX_.
    x_ = Num::clamp(Num::roundToInt(x_), 0, maxX_);
    if (followPersonCountdown_ > 0) --followPersonCountdown_;
}

void BorderPan::react(Input& input) {
    if (followPersonCountdown_ != 0) return;
    const Rect rect = border_.worldRect();
    Pointer* pointer = input.getPointerOver(border_, rect);
    if (!pointer) return;
    if (pointer->justDown) pointer->captureUntilNextFrameEnd(border_);
    if (!pointer->isCapturing(border_) || !pointer->down || !rect.contains(pointer->worldPos)) return;

    pointer->captureUntilNextFrameEnd(border_);
    x_ = kineticScroll_.drag(pointer->worldPos, x_, 0, maxX_);
    wantSide_ = Side::NONE;
}

void BorderPan::follow() {
    if (maxX_ > 0) {
        const double footX = followPerson_->foot().x + followPersonOffsetX_;
        const double way = footX * layout_.borderScale - layout_.kPixelWidth / 2.0 - x_;
        // The pace grows from 100 pixels a second close by to 1000 at a distance of maxX_, and the
        // clamp below keeps it from overshooting the figure.
        const double reach = Num::lerpScale(std::abs(way), 0, maxX_, 100, 1000) * clock_.dt();
        x_ += Num::clamp(way, -reach, reach);
    }
    followPerson_ = nullptr;
    // The same update lowers this to 1, so react stays blocked after it, and only an update that
    // follows nobody brings it to 0.
    followPersonCountdown_ = 2;
}

void BorderPan::coast() {
    x_ = kineticScroll_.update(x_, -kUnbounded, kUnbounded);
    if (!isPastAnEdge()) return;
    wantSideDir_ = x_ < 0 ? -1 : 1;
    // The speed is saved before clearVel wipes it, because it sets the size of the bounce.
    wantSideVel_ = kineticScroll_.vel().x;
    kineticScroll_.clearVel();
    startBounce();
}

void BorderPan::glide() {
    wantSideVel_ += wantSideDir_ * kGlideAcceleration * clock_.dt();
    x_ += wantSideVel_ * clock_.dt();
    if (isPastAnEdge()) startBounce();
}

void BorderPan::startBounce() {
    wantSide_ = x_ < 0 ? Side::BOUNCE_LEFT : Side::BOUNCE_RIGHT;
    wantSideStartTime_ = clock_.time();
}

void BorderPan::bounce() {
    const double speed = std::abs(wantSideVel_);
    const double amplitude = Num::lerpScale(speed, 0, 400, 4, 10);
    const double t = (clock_.time() - wantSideStartTime_) / Num::lerpScale(speed, 0, 400, 0.2, 0.4);
    // At a speed of 200 the view swings 7 pixels inwards and back within 0.3 seconds, as
    // subtracting along wantSideDir_ points away from either edge.
    x_ = wantSideDir_ < 0 ? 0 : maxX_;
    if (t < 1) {
        x_ -= amplitude * wantSideDir_ * std::sin(t * std::numbers::pi);
    } else {
        wantSide_ = Side::NONE;
    }
}

}  // namespace kestrova
