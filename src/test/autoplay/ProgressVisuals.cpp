/*
 * Draws the status band of a run from text objects made once in the constructor. While running,
 * each draw refreshes the texts from the player and the number colours from the playthroughs, then
 * adds them over the background. Stopping freezes the band with one final text, and later draws
 * leave out the numbers, time and memory.
 */
#include "test/autoplay/ProgressVisuals.h"

#include <algorithm>
#include <cmath>

#include "app/StringUtil.h"
#include "app/ent/Drawer.h"
#include "data/Db.h"
#include "play/Bootstrap.h"
#include "test/autoplay/AutoPlayer.h"

namespace kestrova {
namespace {

constexpr int kStatusPadding = 4;
constexpr int kMinWidth = 208;
constexpr int kSideMargin = 20;
constexpr double kMinNumberSpacing = 2;
constexpr double kMaxNumberSpacing = 40;
constexpr Color kBackColor(0, 0, 0, 0.5);
constexpr Color kPausedBackColor(0.5, 0, 0, 0.5);

// The colours are indexed by the status, so they must stay in the order of the enum: NONE,
// RUNNING, COMPLETEDOK, ERROR.
Pixel colorOf(PlaythroughStatus status) {
    constexpr Pixel kColors[] = {0xFF808080, 0xFF00B0FF, 0xFFFFFFFF, 0xFFFF4010};
    return kColors[static_cast<size_t>(status)];
}

}  // namespace

// The minimum width wins over the margins. A layout 570 wide gives a band of 530 at x 20, while
// one 240 wide gives 208 at x 16.
ProgressVisuals::ProgressVisuals(const Bootstrap& bootstrap, std::span<const Playthrough> playthroughs)
    : playthroughs_(playthroughs),
      font_(bootstrap.db().fontLib.get("small_tight")),
      width_(std::max(kMinWidth, bootstrap.layout.kPixelWidth - 2 * kSideMargin)),
      topY_(bootstrap.layout.notchHeight),
      pos_(std::floor((bootstrap.layout.kPixelWidth - width_) * 0.5), 0),
      backFill_(std::make_shared<Fill>(kBackColor)),
      statusText_(makeText(font_->lineHeight())),
      timeText_(makeText(font_->lineHeight())),
      memText_(makeText(2 * font_->lineHeight())) {
    statusText_->setFixedWidth(width_ - 2 * kStatusPadding);
    statusText_->setWordWrap(true);
    statusText_->setMultiLine(true);
    makeRouteNumbers();
}

// Runs inside the initializer list and reads font_ and topY_, so both must be declared before the
// texts.
std::shared_ptr<Text> ProgressVisuals::makeText(double y) const {
    auto text = std::make_shared<Text>(font_);
    text->setColor(0xFFFFFFFF);
    text->pos = {kStatusPadding, topY_ + kStatusPadding + y};
    return text;
}

void ProgressVisuals::makeRouteNumbers() {
    // Between the paddings, so that the last number ends inside the band.
    double room = width_ - 2 * kStatusPadding;
    for (const Playthrough& playthrough : playthroughs_) {
        const auto& text = playthroughTexts_.emplace_back(makeText(0));
        text->setText(std::to_string(playthrough.route.num));
        room -= text->width();
    }
    // Cast before subtracting, as an unsigned 0 - 1 would wrap around. At least one gap avoids a
    // division by zero.
    const int numGaps = std::max(static_cast<int>(playthroughs_.size()) - 1, 1);
    // In a band of 208, ten numbers 8 wide leave 120 for nine gaps, which gives 13. If they are
    // too wide together, room turns negative and the minimum applies.
    const double spacing = std::floor(std::clamp(room / numGaps, kMinNumberSpacing, kMaxNumberSpacing));
    // Where they do not fit in one row, as on a phone, they go on in the next, and the rest of the band moves down.
    double x = kStatusPadding;
    for (const auto& text : playthroughTexts_) {
        // The first number of a row stays there even if it is too wide, which avoids empty rows.
        if (x > kStatusPadding && x + text->width() > width_ - kStatusPadding) {
            x = kStatusPadding;
            ++numberRows_;
        }
        text->pos = {x, topY_ + kStatusPadding + (numberRows_ - 1) * font_->lineHeight()};
        x += text->width() + spacing;
    }
    // Adds to the current positions, so this method must run only once.
    for (const auto& text : {statusText_, timeText_, memText_}) text->setY(text->pos.y + extraRowsHeight());
}

double ProgressVisuals::extraRowsHeight() const {
    return (numberRows_ - 1) * font_->lineHeight();
}

void ProgressVisuals::stop(const std::string& finalStatus) {
    running_ = false;
    statusText_->setText(finalStatus);
    // Moves to the top, where the numbers stood, since these are no longer drawn.
    statusText_->setY(topY_ + kStatusPadding);
    backFill_->setSize(width_, topY_ + statusText_->height() + 2 * kStatusPadding);
}

void ProgressVisuals::draw(Drawer& drawer, double memUsage, const AutoPlayer* autoPlayer) {
    if (running_ && autoPlayer) showPlayer(*autoPlayer, memUsage);
    // Before a player exists the band is only as high as its rows of numbers.
    if (running_ && !autoPlayer) backFill_->setSize(width_, numberRows_ * font_->lineHeight() + 2 * kStatusPadding);
    backFill_->setColor(autoPlayer && autoPlayer->paused() ? kPausedBackColor : kBackColor);
    drawer.add(pos_, backFill_);
    drawer.add(pos_, statusText_);
    if (!running_) return;

    drawer.add(pos_, timeText_);
    drawer.add(pos_, memText_);
    // The texts were made in the order of the playthroughs, so one index serves both. The span
    // shows status changes made since the last frame.
    for (size_t i = 0; i < playthroughs_.size(); ++i) playthroughTexts_[i]->setColor(colorOf(playthroughs_[i].status));
    drawer.addMultiple(pos_, playthroughTexts_);
}

void ProgressVisuals::showPlayer(const AutoPlayer& autoPlayer, double memUsage) {
    statusText_->setText(StringUtil::join(autoPlayer.status(), "\n"));
    setRightAligned(*timeText_, StringUtil::formatTime(stopwatch_.seconds()));
    // Cuts to one decimal instead of rounding: 1.27 MB shows as 1.2.
    setRightAligned(*memText_, fmt::format("{:.1f} MB", std::floor(memUsage / kBytesPerMegabyte * 10) / 10));
    backFill_->setSize(width_,
                       topY_ + statusText_->height() + font_->lineHeight() + extraRowsHeight() + 2 * kStatusPadding);
}

void ProgressVisuals::setRightAligned(Text& text, std::string_view content) const {
    text.setText(content);
    // Has to follow setText, because the position depends on the new width: 50 wide in a band of
    // 208 starts at 154.
    text.setX(width_ - text.width() - kStatusPadding);
}

}  // namespace kestrova
