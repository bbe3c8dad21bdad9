/*
 * Shows a line of text in a box that unfolds, waits and folds up again, driven by a two-state
 * machine. showText lays out the text and sends the stater to "on". update steps the stater, which
 * writes one number from 0 to 1 through setRevealT, and from that number come the leader's length,
 * the frame's size and both clips that draw uses. Layout has to come before the reveal, which
 * works from the box's edges and the label's height.
 */
#include "play/ui/SpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Frame.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/ui/DottedLine.h"

namespace kestrova {
namespace {

constexpr Pixel kTextColor = 0xFF34353F;
constexpr Pixel kLeaderColor = 0xFFEDE0D8;
constexpr Rect kFrameMiddle(2, 2, 14, 14);

constexpr double kOpenDuration = 0.75;
constexpr double kCloseDuration = 0.5;
constexpr double kSecondsPerLetter = 0.1;

/// A line that must wrap wraps well short of the longest that need not, so that no word is left alone on a row.
constexpr int kMaxUnwrappedWidth = 160;
constexpr int kWrapWidth = 120;

}  // namespace

SpeechBubble::SpeechBubble(Ent& parent, bool stayOpen)
    : Ent(parent),
      stayOpen_(stayOpen),
      frame_(std::make_shared<Frame>(env().res.getImage("assets/SpeechBubble.png"), kFrameMiddle)),
      label_(std::make_shared<Text>(env().db.fontLib.get("small_tight"))) {
    frame_->setClip({});
    label_->setClip({});
    label_->setColor(kTextColor);
    label_->setMultiLine(true);
    addStates();
    cancelAndHide();
}

void SpeechBubble::addStates() {
    const Property reveal(*this, &SpeechBubble::revealT, &SpeechBubble::setRevealT);
    // The flag flips at the end of closing but at the start of opening, so draw still shows the
    // box while it shrinks.
    stater_.addState("off")
        .setInterpDuration(kCloseDuration)
        .addTarget(Property(visible), Interp::STEP(false, 1))
        .addTarget(reveal, 0);
    stater_.addState("on")
        .setInterpDuration(kOpenDuration)
        .addTarget(Property(visible), Interp::STEP(true, 0))
        .addTarget(reveal, 1);
}

void SpeechBubble::setAlign(Align align) {
    align_ = align;
    switch (align) {
        case Align::LEFT: label_->setAlign(Text::Align::LEFT); break;
        case Align::CENTER: label_->setAlign(Text::Align::CENTER); break;
        case Align::RIGHT: label_->setAlign(Text::Align::RIGHT); break;
    }
    if (align == Align::CENTER && !dottedLine_) dottedLine_ = std::make_shared<DottedLine>(kLeaderColor);
}

double SpeechBubble::showText(std::string_view text, double delay) {
    const double duration = StringUtil::length(text) * kSecondsPerLetter;
    if (delay != 0) {
        // The text is copied because the caller's view may be gone when the timer fires.
        tweener().timer([this, line = std::string(text)] { showText(line); }, delay);
        return delay + duration;
    }
    // Going to "off" first makes a bubble that is still open start again from closed. The new box
    // is measured before "on" begins to reveal it.
    cancelAndHide();
    layOut(text);
    if (!stayOpen_) stater_.getState("on")->setDuration(duration, "off");
    stater_.go("on");
    return duration;
}

void SpeechBubble::layOut(std::string_view text) {
    const Font& font = *label_->font();
    // A text 170 wide wraps at 120, while one of 150 stays on one row; 0 means no wrapping.
    label_->setFixedWidth(font.getTextWidth(text) > kMaxUnwrappedWidth ? kWrapWidth : 0);
    label_->setText(text);

    const double boxWidth = label_->width() + 2 * kPadding;
    switch (align_) {
        case Align::LEFT: boxL_ = 0; break;
        // Truncating keeps the edge on a whole number: a box 59 wide runs from -29 to 30.
        case Align::CENTER: boxL_ = -std::trunc(boxWidth / 2); break;
        case Align::RIGHT: boxL_ = -boxWidth; break;
    }
    boxR_ = boxL_ + boxWidth;
    frame_->setOuterRect({boxL_, 0, boxWidth, totalHeight()});
    label_->setX(boxL_ + kPadding);
    label_->setCapY(kPadding + 1);
}

void SpeechBubble::cancelAndHide() {
    stater_.go("off", true);
}

double SpeechBubble::totalHeight() const {
    return label_->height() + 2 * kPadding;
}

double SpeechBubble::originOffsetY() const {
    // Counts a single row, whatever the label holds: a row height of 10 gives -(10 + 8 + 14) =
    // -32.
    return -(label_->font()->lineHeight() + 2 * kPadding + kLineHeight);
}

// The leader grows, the box widens, and then it overshoots. Opening is over half way through its transition; closing
// runs the same phases backwards and takes all of it.
void SpeechBubble::setRevealT(double t) {
    constexpr double kLeaderEnd = 0.25;
    const bool opening = stater_.isInState("on");
    const double widthEnd = opening ? 0.375 : 0.75;
    const double bounceEnd = opening ? 0.5 : 1;

    revealT_ = t;
    // Without a leader the scale starts at 0.25 and so skips the leader's phase: t = 0.5 becomes
    // 0.625.
    const double progress = dottedLine_ ? t : Num::lerp(kLeaderEnd, 1, t);
    auto phase = [progress](double from, double to) { return Num::clamp((progress - from) / (to - from), 0, 1); };
    setDottedLineVisibleT(phase(0, kLeaderEnd));
    setBoxReveal(phase(kLeaderEnd, widthEnd), phase(widthEnd, bounceEnd));
}

void SpeechBubble::setDottedLineVisibleT(double t) {
    // One end stays at the tip while the other climbs from there to the box's bottom edge, which
    // it meets at t = 1.
    if (dottedLine_) dottedLine_->set({0, totalHeight() + kLineHeight}, {0, totalHeight() + (1 - t) * kLineHeight});
}

void SpeechBubble::setBoxReveal(double widthT, double bounceT) {
    constexpr double kOvershoot = 5;
    // Half a sine wave is 0 at both ends, so the overshoot leaves the final width unchanged.
    const double bounce = kOvershoot * std::sin(std::numbers::pi * bounceT);
    const double shownWidth = std::floor(bounce + (boxR_ - boxL_) * widthT);
    // A frame cannot be narrower than its borders, so the clip hides the excess.
    const double frameWidth = std::floor(std::max(frame_->borderLR(), shownWidth));
    const double excess = frameWidth - shownWidth;

    // How much of the growth goes to the left.
    const double share = align_ == Align::LEFT ? 0 : align_ == Align::CENTER ? 0.5 : 1;
    // The point from which the box widens. A centred box from -30 to 30 starts at 0 and at half
    // width runs from -15 to 15.
    const double origin = Num::lerp(boxL_, boxR_, share);
    const double left = std::ceil(Num::lerp(origin, boxL_, widthT) - bounce * share);

    // Moves the hidden surplus to the growing side, so a right-aligned frame keeps its right edge
    // on the clip's.
    frame_->pos.x = std::ceil(left - excess * share);
    frame_->outerSize.x = frameWidth;
    *frame_->clip = {left, 0, shownWidth, totalHeight()};
    *label_->clip = frame_->clip->expanded(-kPadding, 0);
}

void SpeechBubble::update() {
    stater_.step(env().clock.dt());
}

void SpeechBubble::draw(Drawer& drawer) {
    if (!visible || revealT_ <= 0) return;
    const Point at = worldPos();
    if (align_ == Align::CENTER) drawer.add(at, dottedLine_);
    drawer.add(at, frame_);
    // A clip of negative width would turn the glyph that it crosses inside out.
    if (label_->clip->valid()) drawer.add(at, label_);
}

}  // namespace kestrova
