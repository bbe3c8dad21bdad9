/*
 * Builds a keypad dialog and checks what is typed against a code. Each key feeds type, which
 * extends builtCode_ and the display; when enough digits are in, it locks the buttons and starts a
 * flashing tween, whose last step calls finish with the verdict. The cancel button goes straight
 * to finish. show resets the typed code, the display and the buttons, so it has to run before each
 * new attempt.
 */
#include "play/ui/UnlockConfirm.h"

#include <cmath>
#include <utility>

#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Frame.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/ui/Button.h"
#include "play/ui/Compose.h"

namespace kestrova {
namespace {

using compose::centered;

constexpr int kPadding = 15;
constexpr int kMessageTop = 18;
constexpr int kNumPadTop = 100;
constexpr int kNumpadSpacing = 3;
constexpr int kKeysInRow = 5;
constexpr std::string_view kKeys = "1234567890";
constexpr double kFlashDuration = 3;
constexpr int kFlashCount = 5;

}  // namespace

UnlockConfirm::UnlockConfirm(Ent& parent, std::string_view message, std::string_view code,
                             std::function<void(bool)> whenDone)
    : Dialog(parent), code_(code), whenDone_(std::move(whenDone)) {
    const Rect box = addBox()->hitRect();
    const auto messageText = compose::paragraph(env().db, "title_tall", message, box.iw() - 2 * kPadding);
    messageText->setX(centered(width(), messageText->width()));
    messageText->setCapY(box.y + kMessageTop);
    visuals_.push_back(messageText);

    addDisplay(box, messageText->bottomY());
    buttons_.push_back(addCancelButton(box, kPadding));
    buttons_.back()->whenClick = [this](Button&) { finish(false); };
    addKeypad(box);
}

void UnlockConfirm::addDisplay(const Rect& box, double messageBottom) {
    constexpr double kDigitPitch = 12;
    // The sample text serves to measure five spaced digits. The field keeps the place worked out
    // from it after the text is cleared, so the digits do not shift as they are typed.
    codeTextField_ = compose::label(env().db, "fixed", "1 2 3 4 5 ");
    const Font& font = *codeTextField_->font();
    codeTextField_->setX(box.x + centered(box.w, codeTextField_->width()));
    // Centring within the sum of two edges gives the middle between them: a message ending at 60,
    // keys starting at 100 and an ascent of 10 give (160 - 10) / 2 = 75.
    codeTextField_->setCapY(centered(messageBottom + box.y + kNumPadTop, font.ascent()));
    codeTextField_->setText("");
    visuals_.push_back(codeTextField_);

    Rect underline(codeTextField_->x() - 2, codeTextField_->y() + font.capHeight() + 3, 9, 1);
    for (std::size_t i = 0; i < code_.size(); ++i) {
        visuals_.push_back(compose::fill(compose::kWhite, underline));
        underline.x += kDigitPitch;
    }
}

void UnlockConfirm::addKeypad(const Rect& box) {
    const ImagePtr image = env().res.getImage("assets/NumpadButton.png");
    const int keyHeight = image->height() / 2;
    const Point step(image->width() + kNumpadSpacing, keyHeight + kNumpadSpacing);
    // The last key in a row has no gap after it, so one spacing is taken off the row's width
    // before centring.
    const Point first = box.xy() + Point(centered(box.w, kKeysInRow * step.x - kNumpadSpacing), kNumPadTop);
    for (int i = 0; const char digit : kKeys) {
        const auto key = add<Button>();
        key->id = std::string("numpad") + digit;
        key->addStackedMode("normal", image, keyHeight).setText({&digit, 1}).apply();
        // Keys fill the rows from the left: "7" has index 6 and lands in column 1 of row 1,
        // counting from 0.
        key->pos = first + step * Point(i % kKeysInRow, i / kKeysInRow);
        key->whenClick = [this, digit](Button&) { type(digit); };
        buttons_.push_back(key);
        ++i;
    }
}

void UnlockConfirm::show() {
    setActive(true);
    builtCode_.clear();
    codeTextField_->setText("");
    codeTextField_->visible = true;
    setButtonsEnabled(true);
}

const std::string& UnlockConfirm::displayText() const {
    return codeTextField_->text();
}

void UnlockConfirm::setButtonsEnabled(bool enabled) {
    for (const auto& button : buttons_) button->setEnabled(enabled);
}

void UnlockConfirm::type(char digit) {
    builtCode_ += digit;
    codeTextField_->setText(StringUtil::join(StringUtil::split(builtCode_, ""), " "));
    if (builtCode_.size() < code_.size()) return;

    if (builtCode_ != code_) codeTextField_->setText(env().db.lang.text("endless_wrongcode"));
    // With cancel and the keys locked, builtCode_ stays as it is until tween_flash compares it
    // again at the end.
    setButtonsEnabled(false);
    tweener().tween({this, &UnlockConfirm::tween_flash}, kFlashDuration);
}

void UnlockConfirm::tween_flash(double t) {
    // Each fifth of t shows the text for its first half and hides it for the second. At t = 1 the
    // remainder is 0, so the text ends up visible.
    codeTextField_->visible = std::fmod(kFlashCount * t, 1) < 0.5;
    if (t >= 1) finish(builtCode_ == code_);
}

void UnlockConfirm::finish(bool unlocked) {
    if (whenDone_) whenDone_(unlocked);
    // This runs after the callback, so a show() made from inside a callback that was given false
    // would be undone here.
    if (!unlocked || !whenDone_) setActive(false);
}

}  // namespace kestrova
