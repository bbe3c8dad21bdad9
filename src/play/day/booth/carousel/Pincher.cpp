/*
 * Runs the claw through four states: off, idling, holding and releasing. update() steps them, and
 * Carousel::canPinch() moves the claw between off and idling. react() begins holding when
 * Carousel::pinch() hands over a paper, and releasing when the claw is touched again or the paper
 * has lost its parent. While holding, the paper leads and the claw is placed after it.
 * holdingDeskItem_ is set before holding is entered and dropped on entering releasing, so the
 * holding code uses it without a null check.
 */
#include "play/day/booth/carousel/Pincher.h"

#include <cmath>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

constexpr double kTransitionDuration = 0.1;

// The held paper may go almost off either side, but neither far up the counter nor far into the rack.
DeskItemDragHelper makeDragHelper(Ent& claw) {
    const Layout& layout = claw.env().layout;
    const Rect& strip = layout.carousel.value();
    return {claw, strip.expanded(-20, -20), Rect::bounds(-1000, strip.y - 30, 1000, layout.rack.value().y + 20)};
}

}  // namespace

Pincher::Pincher(Ent& parent, Carousel& carousel)
    : Ent(parent),
      carousel_(carousel),
      deskItemDragHelper_(makeDragHelper(*this)),
      idlePos_(-4, env().layout.rack->y - kSize) {
    const ImagePtr image = env().res.getImage("assets/Pincher.png");
    // The cells lie in one row, so the holding frame, cell 2, begins at x 64.
    const auto cut = [&](int cell) { return std::make_shared<Sprite>(image->part(cell * kSize, 0, kSize, kSize)); };
    // The cell number is also the index into pincherSprites_. kArm is 3 and lies beyond that
    // array, so it must not become the current frame.
    for (Cell frame : {kFrameIdle, kFrameOpen, kFrameHold}) pincherSprites_[frame] = cut(frame);
    // Each segment needs a sprite of its own, as placeArm() gives each its own place and
    // visibility.
    for (auto& segment : armSprites_) segment = cut(kArm);

    pos = idlePos_;
    addWaitingStates();
    addCarryingStates();
    stater_.go("off", true);
    placeArm();
}

void Pincher::addWaitingStates() {
    constexpr double kBlinksPerSecond = 6;
    constexpr double kBlinkCount = 2;
    stater_.addState("off")
        .setInterpDuration(kTransitionDuration)
        .addTarget(prop::x(*this), Interp::POW(-kSize, 2))
        .onStep([this] {
            pincherSpriteFrame_ = kFrameIdle;
            if (carousel_.canPinch()) stater_.go("idling");
        });
    stater_.addState("idling")
        .setInterpDuration(kTransitionDuration)
        .addTarget(prop::x(*this), Interp::INVPOW(idlePos_.x, 2))
        .onEnter([this] {
            env().speaker.play("pincher-idle");
            pincherSpriteFrame_ = kFrameIdle;
            pos = idlePos_;
        })
        .onStep([this] {
            // The claw opens in the first half of each blink: at 0.05 s the value is 0.3 and it is
            // open, at 0.1 s it is 0.6 and it is closed. After two blinks, a third of a second, it
            // stays closed.
            const double blinks = stater_.stateTime() * kBlinksPerSecond;
            pincherSpriteFrame_ = blinks < kBlinkCount && std::fmod(blinks, 1) < 0.5 ? kFrameOpen : kFrameIdle;
            if (!carousel_.canPinch()) stater_.go("off");
        });
}

void Pincher::addCarryingStates() {
    constexpr double kPullDown = 10;
    stater_.addState("holding")
        .setInterpDuration(kTransitionDuration)
        .onEnter([this] {
            pincherSpriteFrame_ = kFrameHold;
            holdingDeskItemInitialPos_ = holdingDeskItem_->pos;
            env().speaker.play("pincher-grab");
        })
        .onInterp([this](double t) {
            // Once the pull is over the position is left alone; writing it further would undo each
            // drag.
            if (t >= 1) return;
            const Point from = holdingDeskItemInitialPos_;
            // Starts from the saved place, not the current one, which this very line changes. A
            // paper at (12, 200) ends at (0, 210).
            holdingDeskItem_->pos = Point::lerp(from, {0, from.y + kPullDown}, Num::smoothstep(0, 1, t));
        })
        .atStep(0, [this] { env().speaker.play("paper-dragstart"); });
    stater_.addState("releasing")
        .setInterpDuration(kTransitionDuration)
        .onEnter([this] {
            holdingDeskItem_.reset();
            releaseStartPos_ = pos;
            env().speaker.play("pincher-release");
            env().speaker.play("paper-dragstop");
        })
        .onInterp([this](double t) {
            pincherSpriteFrame_ = kFrameOpen;
            pos = Point::lerp(releaseStartPos_, idlePos_, Num::smoothstep(0, 1, t));
        })
        .setDuration(0.001, "idling");
}

void Pincher::update() {
    stater_.step(env().clock.dt());
    // Repeated each frame, so that a paper brought forward meanwhile does not cover the held one.
    if (holdingDeskItem_) holdingDeskItem_->moveDepthToTop();
    placeArm();
}

// Lays the segments in a diagonal to the lower left, from (-28, 28) for the first to (-280, 280)
// for the tenth, relative to the claw. One that is wholly past the left edge or too far down is
// hidden. At the idle x of -4 even the first stands at -32 and is not shown.
void Pincher::placeArm() {
    constexpr Point kSegmentStep{-28, 28};
    const double bottom = env().layout.rack->b() + kSize;
    Point offset;
    for (const auto& segment : armSprites_) {
        offset += kSegmentStep;
        segment->pos = offset;
        segment->visible = pos.x + offset.x > -kSize && pos.y + offset.y < bottom;
    }
}

// While off or releasing, the claw ignores input.
void Pincher::react(Input& input) {
    if (stater_.isInState("idling")) {
        reactWhileIdling(input);
    } else if (stater_.isInState("holding")) {
        reactWhileHolding(input);
    }
}

void Pincher::reactWhileIdling(Input& input) {
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    if (!pointer) return;
    pointer->setCursorHand();
    if (!pointer->down) return;
    holdingDeskItem_ = carousel_.pinch();
    // The carousel may refuse even though the claw is out; it then goes on idling and the press is
    // not masked.
    if (!holdingDeskItem_) return;
    pointer->maskDownUntilRelease = true;
    holdingDeskItem_->moveDepthToTop();
    stater_.go("holding");
}

void Pincher::reactWhileHolding(Input& input) {
    // A copy of its own keeps the paper alive to the end of this method, even when releasing drops
    // the member.
    const std::shared_ptr<DeskItem> paper = holdingDeskItem_;
    // The paper was removed elsewhere, so the claw lets go without asking the carousel to take it
    // back.
    if (!paper->parent()) return stater_.go("releasing");

    // A finger that drags the paper is captured by the claw too, wherever it is.
    Pointer* pointer = input.getPointerOver(*this, worldRect());
    // The claw may be given a captured pointer that is far away, so the place is tested again to
    // tell a touch on the claw from a drag of the paper.
    if (pointer && worldRect().contains(pointer->worldPos)) {
        pointer->setCursorHand();
        if (pointer->justDown) {
            pointer->maskDownUntilRelease = true;
            carousel_.unpinch();
            return stater_.go("releasing");
        }
    }
    deskItemDragHelper_.react(input, *paper, true, true);
    // pos is relative to the parent, so the paper's world rectangle is brought into the same
    // coordinates. A paper at x 40, 80 wide, with its bottom at 300, puts the claw at (60, 284),
    // half over the lower edge.
    const Rect held = paper->worldRect().translated(-parent()->worldPos());
    pos = {std::floor(held.x + held.w / 4), held.b() - kSize / 2};
}

void Pincher::draw(Drawer& drawer) {
    drawer.add(worldPos(), pincherSprites_[pincherSpriteFrame_]);
    drawer.addMultiple(worldPos(), armSprites_);
}

}  // namespace kestrova
