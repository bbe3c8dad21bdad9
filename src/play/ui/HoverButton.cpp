/*
 * A button that opens from its middle when it becomes visible and closes again when it is hidden,
 * with an arrow on request that a highlight sweeps along. `update` moves `visibleT_` towards open
 * or closed and derives the rest from it: whether the button is drawn, the clip and the sweep. The
 * clip rectangle is shared with the picture, the text and the arrow's back, so changing it in
 * place opens them together. Clicks count once the button is fully open.
 */
#include "play/ui/HoverButton.h"

#include <cmath>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr Pixel kNormalColor = 0xFFE0E9C7;
constexpr Pixel kPressedColor = 0xFF191212;
// `update` narrows just `x` and `w`, so the clip stays wide open vertically and the arrow can
// stick out of the button.
constexpr Rect kUnclipped(-1000, -1000, 2000, 2000);

constexpr double kOpeningsPerSecond = 6;
constexpr double kSweepsPerSecond = 2;
constexpr double kHighlightHeight = 20;
/// How far the arrow's tail reaches into the button.
constexpr double kArrowOverlap = 6;

}  // namespace

HoverButton::HoverButton(Ent& parent, HoverButtonKind kind, std::string_view text, bool playButtonUpSound,
                         double delayBeforeShowing)
    : Button(parent, "ui_regular", "hover-down", playButtonUpSound ? "hover-up" : ""),
      kind_(kind),
      delayBeforeShowing_(delayBeforeShowing),
      buttonClip_(std::make_shared<Rect>(kUnclipped)) {
    const ImagePtr image = env().res.getImage("assets/HoverButton.png");
    addStackedMode("normal", image, image->height() / 2.0)
        .setText(text)
        .setTextNormalColor(kNormalColor)
        .setTextPressingColor(kPressedColor)
        .apply();
    setImageClip(buttonClip_);
    // Keeps the button from being drawn before the first `update` has set the clip.
    buttonVisible = false;
    if (kind != HoverButtonKind::JUSTBUTTON) addArrow();
}

void HoverButton::addArrow() {
    const bool up = kind_ == HoverButtonKind::ARROWUP;
    // The flip changes the picture in place, so it is done on a clone and not on the one from the
    // resources.
    const auto image = env().res.getImage("assets/HoverArrow.png")->clone();
    if (!up) image->flipV();

    // The left half holds the arrow's plain look and the right half its highlighted one.
    const Point size(image->width() / 2.0, image->height());
    arrowBackSprite_ = std::make_shared<Sprite>(image->part(0, 0, size.x, size.y));
    // An upward arrow hangs from the lower edge and a downward one stands on the upper edge. A
    // downward arrow 20 high begins at -14, so that its last 6 pixels lie over the button.
    arrowBackSprite_->pos = {std::floor((width() - size.x) / 2),
                             up ? height() - kArrowOverlap : kArrowOverlap - size.y};
    arrowBackSprite_->clip = buttonClip_;

    arrowForeSprite_ = std::make_shared<Sprite>(image->part(size.x, 0, size.x, size.y));
    arrowForeSprite_->pos = arrowBackSprite_->pos;
    arrowForeSprite_->setClip({kUnclipped.x, 0, kUnclipped.w, kHighlightHeight});
}

void HoverButton::update() {
    const double dt = env().clock.dt();
    // Below 0 the value counts off the delay, at the same pace as the opening: a delay of 3 takes
    // 3 / 6, or half a second, and the opening itself a sixth of a second.
    visibleT_ = Num::clamp(visibleT_ + (visible ? dt : -dt) * kOpeningsPerSecond, -delayBeforeShowing_, 1);
    buttonVisible = visibleT_ > 0;
    if (!buttonVisible) return;

    const double openness = Num::smoothstep(0, 1, visibleT_);
    // The left edge runs from the middle to 0 while the width grows. Half open, a button 80 wide
    // shows 40 pixels from 20 on.
    buttonClip_->x = std::floor(Num::lerp(std::floor(width() / 2), 0, openness));
    buttonClip_->w = std::floor(openness * width());
    if (arrowForeSprite_) sweepArrow(dt);
}

void HoverButton::sweepArrow(double dt) {
    arrowAnimT_ += kSweepsPerSecond * dt;
    while (arrowAnimT_ > 1) arrowAnimT_ -= 1;

    const Rect arrow = arrowForeSprite_->hitRect(false);
    // The way is longer than the arrow by the height of the highlight, so that the band starts
    // just outside one end and leaves fully at the other. With an arrow 20 high, it covers the
    // arrow exactly halfway through.
    const double travelled = arrowAnimT_ * (arrow.h + kHighlightHeight);
    Rect& highlight = *arrowForeSprite_->clip;
    highlight.x = buttonClip_->x;
    highlight.y = kind_ == HoverButtonKind::ARROWUP ? arrow.b() - travelled : arrow.y - kHighlightHeight + travelled;
}

void HoverButton::react(Input& input) {
    // The comparison is exact because the clamp in `update` ends at precisely 1.
    if (visibleT_ == 1) Button::react(input);
}

void HoverButton::draw(Drawer& drawer) {
    if (!buttonVisible) return;
    Button::draw(drawer);
    drawer.add(worldPos(), arrowBackSprite_);
    drawer.add(worldPos(), arrowForeSprite_);
}

}  // namespace kestrova
