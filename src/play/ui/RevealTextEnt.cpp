/*
 * Types a text out by changing only the opacity of its letters, so the layout is that of the whole
 * text from the start. Each step takes the frame's time off a countdown, and each letter that is
 * passed adds its own pause back.
 */
#include "play/ui/RevealTextEnt.h"

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "data/Db.h"

namespace kestrova {
namespace {

constexpr double kFirstLetterDelay = 0.05;
constexpr int kLettersPerTick = 3;
constexpr std::string_view kTickSoundId = "text-reveal";

// In seconds; plain letters come at 25 a second.
double pauseAfter(char32_t letter) {
    if (letter == U'.' || letter == U'。') return 0.5;
    if (letter == U',' || letter == U'、') return 0.25;
    return 0.04;
}

}  // namespace

RevealTextEnt::RevealTextEnt(Ent& parent, std::string_view fontName)
    : Ent(parent), label_(std::make_shared<Text>(env().db.fontLib.get(fontName))) {}

void RevealTextEnt::setText(std::string_view text) {
    label_->setText(text);
    revealIndex_ = 0;
    revealCountdown_ = kFirstLetterDelay;
}

bool RevealTextEnt::stepReveal() {
    if (isFullyRevealed()) return false;

    const auto& letters = label_->getBuiltLetters();
    revealCountdown_ -= env().clock.dt();
    // A long frame can pass several letters: a countdown of 0.01 less a frame of 0.1 is -0.09, and
    // three plain letters bring it to 0.03.
    for (; revealCountdown_ < 0 && revealIndex_ < letters.size(); ++revealIndex_) {
        if (revealIndex_ % kLettersPerTick == 0) env().speaker.play(kTickSoundId);
        revealCountdown_ += pauseAfter(letters[revealIndex_].charCode);
    }
    // Runs even when the index stood still, because a changed setting makes all letters visible
    // again.
    showLetters(revealIndex_);
    return true;
}

void RevealTextEnt::revealAll() {
    if (!isFullyRevealed()) env().speaker.play(kTickSoundId);
    showLetters(label_->getBuiltLetters().size());
}

bool RevealTextEnt::isFullyRevealed() const {
    return revealIndex_ >= label_->getBuiltLetters().size();
}

void RevealTextEnt::showLetters(std::size_t count) {
    const auto& letters = label_->getBuiltLetters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A letter without a tile has nothing to hide, but still takes its pause.
        if (letters[i].tile) letters[i].tile->color.a = i < count ? 1 : 0;
    }
}

double RevealTextEnt::capY() const {
    return pos.y + label_->font()->ascent() - label_->font()->capHeight();
}

void RevealTextEnt::setCapY(double y) {
    pos.y = y - label_->font()->ascent() + label_->font()->capHeight();
}

void RevealTextEnt::draw(Drawer& drawer) {
    if (visible) drawer.add(worldPos(), label_);
}

}  // namespace kestrova
