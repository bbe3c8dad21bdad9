/*
 * Hangs a chain and ring, lets the pointer pull them, and calls whenTriggered_ once the pull goes
 * far enough. react stores the finger's position and update feeds it to the rope, after stepping
 * the states and setting the height that the anchor depends on. The rope and its sprites are in
 * world coordinates, while the entity's own position serves as the anchor. The states go from
 * "off" to "hanging", and from there to "triggered" and back, or to "off".
 */
#include "play/day/booth/stamp/PullChain.h"

#include <algorithm>
#include <cmath>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"

namespace kestrova {

namespace {

constexpr double kLinkSize = 4;
constexpr double kOffscreenLinkSize = 6;

}  // namespace

// The rope takes its ring diameter from the ring's picture, so ringSprite_ must stay declared
// before rope_. Its other segments are 2 * 4 = 8 long.
PullChain::PullChain(Ent& parent, double baseY, std::function<void()> whenTriggered)
    : Ent(parent),
      baseY_(baseY),
      whenTriggered_(std::move(whenTriggered)),
      jostleRand_(Num::toInt(env().clock.time())),
      ringSprite_(std::make_shared<Sprite>(env().res.getImage("assets/PullChainRing.png"))),
      rope_(kChainSpritesPerNode * kLinkSize, ringSprite_->width()) {
    // The links take over this same clip, which cuts off whatever rises above the top of the
    // booth.
    ringSprite_->setClip(Rect(0, env().layout.booth.y, 1000, 1000));
    const ImagePtr links = env().res.getImage("assets/PullChainLink.png");
    const auto makeLink = [&](double x, double size) {
        auto link = std::make_shared<Sprite>(links->part(x, 0, size, size));
        link->clip = ringSprite_->clip;
        return link;
    };
    for (auto& link : chainSprites_) link = makeLink(0, kLinkSize);
    for (auto& link : offscreenSprites_) link = makeLink(kLinkSize, kOffscreenLinkSize);
    addStates();
    stater_.go("off", true);
}

void PullChain::addStates() {
    stater_.addState("off").setInterpDuration(0.2).addTarget(visibleT_, Interp::POW(0, 2)).onExit([this] {
        // Before the first placing, the nodes still stand at x 0 and are yet to be moved by the
        // whole anchor; lining them up then would count the x twice.
        if (placed_) rope_.lineUpAt(worldPos().x);
    });
    stater_.addState("hanging")
        .setInterpDuration(0.2)
        .addTarget(visibleT_, Interp::POW(1, 2))
        .onEnter([this] { playSoundJingle(); })
        .onStep([this] {
            // One frame of slack lets hangAt come before or after this step: last called in frame
            // 10, the chain still hangs in 11 and leaves in 12.
            if (hangingFrame_ + 1 < env().clock.frameCount()) stater_.go("off");
        });
    // It lasts just long enough to take the ring out of the player's hand.
    stater_.addState("triggered").onEnter([this] { whenTriggered_(); }).setDuration(0.001, "hanging");
}

void PullChain::hangAt(double worldX) {
    constexpr double kJingleSpeed = 1000;
    // Worked out as a shift, because pos is in the parent's coordinates and worldX is not.
    const double shift = worldX - worldPos().x;
    if (stater_.isInState("off")) {
        stater_.go("hanging");
    } else if (isFasterThan(std::abs(shift), kJingleSpeed)) {
        playSoundJingle();
    }
    pos.x += shift;
    hangingFrame_ = env().clock.frameCount();
}

void PullChain::jostle() {
    rope_.jostle(jostleRand_);
    playSoundJingle();
}

std::optional<Point> PullChain::tutorGetRingCenterInWorld() const {
    return stater_.isInState("hanging") ? std::optional(ringCenter()) : std::nullopt;
}

void PullChain::update() {
    const double dt = env().clock.dt();
    stater_.step(dt);
    // For a rope 50 long, y goes from baseY_ - 75, with the whole chain above the line, to baseY_
    // - 4.
    setY(baseY_ + Num::lerp(-1.5 * rope_.length(), -kLinkSize, visibleT_));
    if (visibleT_ < 0.0001) return;

    const Point anchor = worldPos();
    // The rope is built at (0, 0), so it is carried to the anchor once; afterwards it follows by
    // its own motion.
    if (!std::exchange(placed_, true)) rope_.translate(anchor);
    if (touching_) {
        rope_.hold(anchor, touchingWorldPos_, dt);
    } else {
        rope_.hang(anchor, dt);
    }
    placeRingAndLinks();
    placeOffscreenLinks();
}

void PullChain::placeRingAndLinks() {
    constexpr double kGrabMargin = 10;
    const Layout& layout = env().layout;
    ringSprite_->pos = (ringCenter() - Point(ringSprite_->width(), ringSprite_->height()) * 0.5).floored();
    // The whole column from the top of the booth can be grabbed, not just the ring, with 10 pixels
    // to spare on either side.
    ringWorldRect_ =
        Rect(ringSprite_->x(), layout.booth.y, ringSprite_->width(), layout.stampDesk->y).expanded(kGrabMargin, 0);

    for (int i = 0; i < kChainSpriteCount; ++i) {
        // Two sprites share a segment: sprite 5 lies halfway between nodes 2 and 3, and sprite 6,
        // the last, on node 3, the link.
        const int node = i / kChainSpritesPerNode;
        const double along = static_cast<double>(i % kChainSpritesPerNode) / kChainSpritesPerNode;
        const Point center = Point::lerp(rope_.nodePos(node), rope_.nodePos(node + 1), along);
        chainSprites_[i]->pos = (center - Point(kLinkSize, kLinkSize) * 0.5).floored();
    }
}

void PullChain::placeOffscreenLinks() {
    constexpr double kRadius = kOffscreenLinkSize / 2;
    const Point top = rope_.nodePos(0);
    const Point towardsAnchor = (worldPos() - top).normalized();
    for (int i = 0; i < kOffscreenSpriteCount; ++i) {
        // The links overlap, 3 pixels apart, from 45 down to 3 beyond the top node. That spans the
        // gap of up to 40 that opens before the pull triggers.
        const Point center = top + towardsAnchor * (kRadius * (kOffscreenSpriteCount - i));
        offscreenSprites_[i]->pos = center.floored() - Point(kRadius, kRadius);
    }
}

void PullChain::react(Input& input) {
    // Outside "hanging" there is no pointer, so a touch still going on ends in the last branch.
    Pointer* pointer = stater_.isInState("hanging") ? input.getPointerOver(*this, ringWorldRect_) : nullptr;
    if (pointer) pointer->setCursorHand();
    if (pointer && pointer->justDown) {
        touching_ = true;
        rope_.pullStart();
    }
    if (!touching_) return;

    if (pointer && pointer->down) {
        // Renewed in every frame of the pull, so that the ring keeps the pointer when it strays
        // from the grab area.
        pointer->captureUntilNextFrameEnd(*this);
        pullTo(pointer->worldPos);
    } else {
        touching_ = false;
        // Back to 0, so that the next pull clicks from the first notch again.
        stretchingDist_ = 0;
        rope_.pullStop();
    }
}

void PullChain::pullTo(Point finger) {
    constexpr double kJingleSpeed = 500;
    constexpr double kNotch = kStretchDist / 3;
    if (isFasterThan(touchingWorldPos_.distTo(finger), kJingleSpeed)) playSoundJingle();
    touchingWorldPos_ = finger;

    const double stretch = std::max(0.0, finger.distTo(worldPos()) - rope_.length());
    // Clicks when the pull enters a higher notch, not while it stays in one. A notch is 13.3
    // pixels, so going from 12 to 14 clicks, and from 14 to 20 does not.
    if (std::floor(stretch / kNotch) > std::floor(stretchingDist_ / kNotch)) playSoundClick();
    stretchingDist_ = stretch;
    if (stretch > kStretchDist) stater_.go("triggered");
}

bool PullChain::isFasterThan(double distance, double speed) const {
    return distance > speed * env().clock.dt();
}

void PullChain::playSoundJingle() {
    playSparingly("chain-jingle", lastJingleTime_, 0.2);
}

void PullChain::playSoundClick() {
    playSparingly("chain-click", lastClickTime_, 0.05);
}

void PullChain::playSparingly(std::string_view soundId, double& lastTime, double pause) {
    // A sound that comes too soon is dropped, not delayed. The starting times of -1 let the first
    // one through even at time 0.
    if (env().clock.time() - lastTime < pause) return;
    lastTime = env().clock.time();
    env().speaker.play(soundId);
}

// The rope lives in world coordinates, so that it trails behind when the chain is moved.
void PullChain::draw(Drawer& drawer) {
    if (visibleT_ == 0 || !placed_) return;
    drawer.addMultiple({}, offscreenSprites_);
    drawer.add({}, ringSprite_);
    drawer.addMultiple({}, chainSprites_);
}

}  // namespace kestrova
