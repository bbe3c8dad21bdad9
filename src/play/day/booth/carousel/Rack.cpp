/*
 * Draws the row of thumbnails with a needle at the focused slot, and turns a press on it into a
 * slide of the carousel. It works from its own layout, state_, which update() rebuilds when
 * needSync() finds it out of date. The old layout moves to prevState_, and draw() blends the two
 * until the transition ends. Touches are always read against the new one.
 */
#include "play/day/booth/carousel/Rack.h"

#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/day/booth/carousel/Carousel.h"

namespace kestrova {
namespace {

constexpr double kPaddingLR = 32;
constexpr double kItemBottomY = 47;
/// The width of a thumbnail's shadow, by which its paper stands further right.
constexpr double kShadowWidth = 2;
constexpr double kTransitionDuration = 0.25;

}  // namespace

Rack::Rack(Ent& parent, Carousel& carousel, bool useMarginL, bool useMarginR)
    : Ent(parent),
      carousel_(carousel),
      backSprite_(std::make_shared<Sprite>(env().res.getImage("assets/Rack.png"))),
      needleSprite_(std::make_shared<Sprite>(env().res.getImage("assets/RackNeedle.png"))) {
    constexpr double kFarDown = 1000;
    pos = env().layout.rack.value().xy();
    backSprite_->pos.x = useMarginL ? kMarginLR : 0;
    // The clip cuts off the margins in use, and react() takes it as its touch area too, so a press
    // on a margin does not reach the rack.
    backSprite_->setClip(Rect::bounds(backSprite_->pos.x, 0, width() - (useMarginR ? kMarginLR : 0), kFarDown));
    needleSprite_->pos.y = height() - needleSprite_->height();
}

void Rack::addDrawListener(std::function<void(Drawer&)> drawListener) {
    drawListeners_.push_back(std::move(drawListener));
}

// With no transition it is 1, which means the new layout alone; 0.1 s into one it is 0.4.
double Rack::stateLerpT() const {
    return transition_ ? Num::lerpScale(env().clock.time() - transition_->startTime, 0, kTransitionDuration, 0, 1) : 1;
}

Point Rack::autoGetFocusClickWorldPos(int slotIndex) const {
    return worldPos() + Point(state_.getXForSlotIndex(slotIndex) + kPaddingLR + kShadowWidth, kItemBottomY - 2);
}

double Rack::needleXIn(const RackState& state) const {
    return state.getXForSlotIndex(carousel_.focusSlotIndex()) + kPaddingLR + kShadowWidth;
}

void Rack::update() {
    constexpr double kNeedleEasing = 0.25;
    // A change that comes during a transition waits until that one has ended, so a running blend
    // is never restarted.
    if (!transition_ && state_.needSync(carousel_)) startTransition();

    double target = needleXIn(state_);
    if (transition_) {
        const double t = stateLerpT();
        target = Num::lerp(transition_->needleX0, transition_->needleX1, Num::smoothstep(0, 1, t));
        if (t >= 1) {
            prevState_.clear();
            transition_.reset();
        }
    }
    // The needle covers a quarter of what is left at each update: from 100 towards 140 it goes to
    // 110, then 117.5. This softens the moving target as well.
    needleX_ = Num::lerp(needleX_, target, kNeedleEasing);
    needleSprite_->pos.x = std::floor(needleX_ - needleSprite_->width() / 2);
}

void Rack::startTransition() {
    // The swap must come first, as set() overwrites state_ and the old layout would be lost. Both
    // needle ends use the present focus index, one in each layout.
    std::swap(state_, prevState_);
    state_.set(carousel_, width() - 2 * kPaddingLR);
    transition_ = {env().clock.time(), needleXIn(prevState_), needleXIn(state_)};
}

void Rack::react(Input& input) {
    Pointer* pointer = input.getPointerOver(*this, backSprite_->clip->translated(worldPos()));
    if (!pointer) return;
    // Only a press that begins on the rack is captured, so a finger that slides in from elsewhere
    // does not move the strip. The capture lasts one frame and is renewed below while the finger
    // stays down inside.
    if (pointer->justDown) pointer->captureUntilNextFrameEnd(*this);

    const Rect rect = worldRect();
    if (pointer->isCapturing(*this) && pointer->down && rect.contains(pointer->worldPos)) {
        pointer->captureUntilNextFrameEnd(*this);
        // Slots are measured from inside the padding: a press 100 from the rack's left edge is
        // looked up at 68.
        carousel_.slideToSlotIndex(state_.getSlotIndexForX(pointer->worldPos.x - rect.x - kPaddingLR));
    } else {
        // A pointer that merely rests here, or has left while captured, masks the rack's area for
        // this frame.
        input.maskAreaUntilFrameEnd(rect);
    }
}

void Rack::draw(Drawer& drawer) {
    const Point origin = worldPos();
    const Point baseline = origin + Point(kPaddingLR, kItemBottomY);
    drawer.add(origin, backSprite_);
    if (const double t = stateLerpT(); t < 1) {
        prevState_.drawTransition(drawer, baseline, state_, t);
    } else {
        state_.draw(drawer, baseline);
    }
    drawer.add(origin, needleSprite_);
    for (const auto& listener : drawListeners_) listener(drawer);
}

double Rack::width() const {
    return env().layout.rack->w;
}

double Rack::height() const {
    return backSprite_->height();
}

}  // namespace kestrova
