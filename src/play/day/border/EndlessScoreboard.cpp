/*
 * Shows the clock, multiplier and score of an endless run as three fields that can blink. The
 * update polls the run for its time and multiplier, while gains, lost time and the end come
 * through the whenNotifyScoreboard callback. Each field keeps its lasting text apart from the
 * blinking ones, so a new value can be set during a blink and appears at its end.
 */
#include "play/day/border/EndlessScoreboard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Sprite.h"
#include "data/Db.h"
#include "data/Res.h"

namespace kestrova {
namespace {

constexpr int kNumFlashes = 7;
constexpr double kFlashDuration = 2;

constexpr Pixel kTextColor = 0xFFB5B5B5;
constexpr double kIconX = 33;
constexpr double kClockRight = 91;
constexpr double kExtraLeft = 102;
constexpr double kScoreRight = 177;

}  // namespace

FlashingScore::FlashingScore(FontPtr font, Text::Align align, double parentHeight, double anchorX)
    : textField_(std::make_shared<Text>(std::move(font))), anchorX_(anchorX) {
    textField_->setColor(kTextColor);
    textField_->setAlign(align);
    // Centres the text by its ascent, floored to a whole pixel.
    textField_->setY(std::floor((parentHeight - textField_->font()->ascent()) / 2));
}

void FlashingScore::setText(std::string text) {
    text_ = std::move(text);
    if (flashingCountdown_ == 0) show(text_);
}

void FlashingScore::flash(std::string flashText0, std::optional<std::string> flashText1) {
    flashText0_ = std::move(flashText0);
    // The default is copied now, so a text set during the blink shows only after it.
    flashText1_ = std::move(flashText1).value_or(text_);
    flashingCountdown_ = kFlashDuration;
    show(flashText0_);
}

void FlashingScore::update(double dt) {
    if (flashingCountdown_ == 0) return;
    flashingCountdown_ = std::max(0.0, flashingCountdown_ - dt);
    // This runs from 3.5 down to 0, giving seven spells of 2/7 of a second that begin and end with
    // flashText0_.
    const double phase = std::fmod(flashingCountdown_ / kFlashDuration * kNumFlashes / 2, 1);
    show(flashingCountdown_ == 0 ? text_ : phase < 0.5 ? flashText0_ : flashText1_);
}

void FlashingScore::show(const std::string& text) {
    textField_->setText(text);
    // The width changes with the text, so a right-aligned field is placed anew each time.
    textField_->setX(textField_->align() == Text::Align::RIGHT ? anchorX_ - textField_->width() : anchorX_);
}

EndlessScoreboard::EndlessScoreboard(Ent& parent, std::shared_ptr<Endless> endless)
    : Ent(parent),
      endless_(std::move(endless)),
      background_(env().res.getImage("assets/EndlessScore.png")),
      clock_(makeField(Text::Align::RIGHT, kClockRight)),
      extra_(makeField(Text::Align::LEFT, kExtraLeft)),
      total_(makeField(Text::Align::RIGHT, kScoreRight)) {
    const auto icon = std::make_shared<Sprite>(env().res.getImage("assets/" + endless_->style.iconAssetName));
    icon->pos = {kIconX, std::floor((background_->height() - icon->height()) / 2)};
    visuals_ = {std::make_shared<Sprite>(background_), icon, clock_.textField(), extra_.textField(),
                total_.textField()};

    extra_.textField()->visible = !endless_->style.hasTimeLimit();
    clock_.setText(StringUtil::formatTime(0));
    total_.setText("0");
    endless_->whenNotifyScoreboard = [this](const auto& notification) { endless_onNotifyScoreboard(notification); };
}

EndlessScoreboard::~EndlessScoreboard() {
    // The callback holds this object's address, and the shared run may outlive the scoreboard.
    endless_->whenNotifyScoreboard = nullptr;
}

std::string EndlessScoreboard::toSignedString(int i) {
    return (i >= 0 ? "+" : "") + std::to_string(i);
}

void EndlessScoreboard::update() {
    const EndlessStyle& style = endless_->style;
    const double time = endless_->clock.time();
    // curScoreScale_ starts at 0, so any other multiplier is shown and blinks in the first update.
    if (const int scale = style.scoreScale.getScale(time); scale != curScoreScale_) {
        curScoreScale_ = scale;
        extra_.setText(toSignedString(scale));
        extra_.flash("");
    }
    // The countdown stops at 0, and a limit of 60 reads 59 after half a second.
    const int seconds = Num::floorToInt(style.hasTimeLimit() ? std::max(0.0, style.timeLimit - time) : time);
    // The exchange stores the new second and yields the old one, so the text is rebuilt only when
    // the second changes.
    if (std::exchange(shownSeconds_, seconds) != seconds) clock_.setText(StringUtil::formatTime(seconds));

    for (FlashingScore* field : {&clock_, &extra_, &total_}) field->update(endless_->clock.dt());
}

void EndlessScoreboard::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals_);
}

FlashingScore EndlessScoreboard::makeField(Text::Align align, double anchorX) const {
    return {env().db.fontLib.get("fixed"), align, static_cast<double>(background_->height()), anchorX};
}

void EndlessScoreboard::endless_onNotifyScoreboard(const Endless::Notification& notification) {
    using enum Endless::Notification::Kind;
    switch (notification.kind) {
        case ADD_SCORE:
            total_.setText(std::to_string(endless_->score));
            // For 2 seconds the gain blinks against a blank, and then the total just stored
            // appears.
            total_.flash(toSignedString(notification.amount), "");
            break;
        case LOSE_TIME: clock_.flash(toSignedString(notification.amount)); break;
        case END_GAME:
            // Alternating with a blank makes each field's own text blink.
            for (FlashingScore* field : {&total_, &clock_, &extra_}) field->flash("");
            break;
    }
}

}  // namespace kestrova
