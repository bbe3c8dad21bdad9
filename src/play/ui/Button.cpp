/*
 * Shows the picture, text and overlays of a current mode and passes clicks on to whenClick. Mode's
 * text setters only store values, which show once applyMode() runs; apply(), setModeName() and
 * cycleMode() lead there, and react() does so when the pressing state changes. The size is that of
 * the background picture, or of the text when there is no picture.
 */
#include "play/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "data/Db.h"

namespace kestrova {
namespace {

std::string orDefault(std::string_view id, std::string_view fallback) {
    return std::string(id.empty() ? fallback : id);
}

}  // namespace

Button::Mode::Mode(Button& button, std::string name, ImagePart normalImagePart, ImagePart pressingImagePart)
    : name(std::move(name)),
      normalImagePart(std::move(normalImagePart)),
      pressingImagePart(std::move(pressingImagePart)),
      button_(button) {}

Button::Mode& Button::Mode::setText(std::string_view newText) {
    text = newText;
    return *this;
}

Button::Mode& Button::Mode::setTextNormalColor(Pixel color) {
    textNormalColor = color;
    return *this;
}

Button::Mode& Button::Mode::setTextPressingColor(Pixel color) {
    textPressingColor = color;
    return *this;
}

Button::Mode& Button::Mode::setTextAlign(Text::Align align) {
    textAlign = align;
    return *this;
}

Button::Mode& Button::Mode::addOverlay(std::shared_ptr<Visual> visual) {
    overlays.push_back(std::move(visual));
    return *this;
}

// Goes by name, so of two modes with the same name the one added first becomes current.
Button::Mode& Button::Mode::apply() {
    button_.setModeName(name);
    return *this;
}

// An empty font name or sound id selects the default.
Button::Button(Ent& parent, std::string_view fontName, std::string_view pressSoundId, std::string_view clickSoundId)
    : Ent(parent),
      buttonHelper_(*this, orDefault(pressSoundId, "button-down"), orDefault(clickSoundId, "button-up")),
      text_(std::make_shared<Text>(env().db.fontLib.get(orDefault(fontName, "ui_large")))) {}

Button::Mode& Button::addMode(std::string name, ImagePart normalImagePart, std::optional<ImagePart> pressingImagePart) {
    // Without a pressing part the normal one serves for both states. The returned reference and
    // mode_ point into modes_, so its elements must stay in place as it grows.
    Mode& added =
        modes_.emplace_back(*this, std::move(name), normalImagePart, pressingImagePart.value_or(normalImagePart));
    // Only the first mode becomes current by itself, and its text is still empty then. Text set on
    // the result needs a closing apply() to show.
    return mode_ ? added : added.apply();
}

// The normal picture lies above the pressing one: with a cellHeight of 20, rows 0 to 19 are normal
// and 20 to 39 pressing.
Button::Mode& Button::addStackedMode(std::string name, const ImagePtr& image, double cellHeight) {
    return addMode(std::move(name), image->part(0, 0, image->width(), cellHeight),
                   image->part(0, cellHeight, image->width(), cellHeight));
}

Button::Mode* Button::findMode(std::string_view name) {
    const auto found = std::ranges::find(modes_, name, &Mode::name);
    return found == modes_.end() ? nullptr : &*found;
}

void Button::setModeName(std::string_view name) {
    // An unknown name leaves the current mode as it is.
    if (Mode* found = findMode(name)) {
        mode_ = found;
        applyMode();
    }
}

void Button::cycleMode() {
    if (modes_.empty()) return;
    const auto current = std::ranges::find_if(modes_, [this](const Mode& mode) { return &mode == mode_; });
    // With three modes, index 1 is 2 from the end and moves on to index 2, which is 1 from the end
    // and wraps to the front. With no current mode the distance is 0, which also gives the front.
    mode_ = modes_.end() - current > 1 ? &current[1] : &modes_.front();
    applyMode();
}

void Button::applyMode() {
    if (!mode_) return;
    backgroundSprite_->setImagePart(pressing() ? mode_->pressingImagePart : mode_->normalImagePart);
    text_->setText(mode_->text);
    text_->setAlign(mode_->textAlign);
    if (!text_->hasText()) return;
    // Sets the top byte in full, so a colour given as 0x85A4B1 comes out the same as 0xFF85A4B1.
    text_->setColor(0xFF000000 | (pressing() ? mode_->textPressingColor : mode_->textNormalColor));
    // Comes last because it measures the text that was set above.
    placeText();
}

void Button::placeText() {
    constexpr double kTextInset = 2;
    const bool hasImage = backgroundSprite_->hasImage();
    // Without a picture width() and height() would give the text's own size, so a zero size is
    // used, and the text is centred vertically on the button's origin.
    const Point background = hasImage ? Point(width(), height()) : Point();
    const Point spare = background - Point(text_->width(), text_->height());

    // A 61 by 12 text on a 100 by 20 picture leaves 39 by 8 and goes to 19, 4. Aligned right, its
    // x is 37 instead.
    text_->pos = (spare * 0.5).floored();
    if (!hasImage || text_->align() == Text::Align::LEFT) {
        text_->pos.x = kTextInset;
    } else if (text_->align() == Text::Align::RIGHT) {
        text_->pos.x = spare.x - kTextInset;
    }
}

void Button::setImageClip(const std::shared_ptr<Rect>& clip) {
    backgroundSprite_->clip = clip;
    text_->clip = clip;
}

// Reaches just the overlays added so far, so call it after the last addOverlay().
void Button::setVisualsLayer(int layer) {
    backgroundSprite_->layer = layer;
    text_->layer = layer;
    for (const Mode& mode : modes_) {
        for (const auto& overlay : mode.overlays) overlay->layer = layer;
    }
}

void Button::setReactMargin(int left, int right, int top, int bottom) {
    buttonHelper_.setReactMargin(left, right, top, bottom);
}

double Button::width() const {
    return backgroundSprite_->hasImage() ? backgroundSprite_->width() : text_->width();
}

double Button::height() const {
    return backgroundSprite_->hasImage() ? backgroundSprite_->height() : text_->height();
}

void Button::react(Input& input) {
    // A hidden button gets no input, so its shortcut key does nothing either.
    if (!buttonVisible) return;
    const bool wasPressing = pressing();
    if (buttonHelper_.react(input, shortcutKey)) {
        // A copy, because the handler may replace itself.
        if (const auto handler = whenClick) handler(*this);
    }
    // Compared with the state from before the helper ran, so the look is applied again only on a
    // press or a release.
    if (pressing() != wasPressing) applyMode();
}

void Button::draw(Drawer& drawer) {
    if (!buttonVisible) return;
    const Point at = worldPos();
    if (backgroundSprite_->hasImage()) drawer.add(at, backgroundSprite_);
    if (text_->hasText()) drawer.add(at, text_);
    if (mode_) drawer.addMultiple(at, mode_->overlays);
}

}  // namespace kestrova
