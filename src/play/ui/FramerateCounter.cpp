/*
 * Times the frames by the system clock and shows the lowest rate among those it remembers.
 * `update` writes one rate per call into a ring, and the text follows the ring's minimum. The ring
 * starts out as zeros, so the minimum stays 0 and the text stays unset until each slot has been
 * written.
 */
#include "play/ui/FramerateCounter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/Num.h"
#include "app/SystemTime.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"

namespace kestrova {
namespace {

constexpr int kLayer = 1000;
constexpr int kPadding = 2;
/// Clear of a phone's rounded corner.
constexpr int kPhoneX = 8;
constexpr double kMaxFps = 10000;

}  // namespace

FramerateCounter::FramerateCounter(Ent& parent)
    : Ent(parent), text_(std::make_shared<Text>(env().db.fontLib.get("digits"))), time_(systemTime()) {
    text_->setColor(Color::WHITE.toUInt());
    text_->setBackgroundColor(Color::BLACK.toUInt());
    text_->setPaddingX(kPadding);
    text_->setPaddingY(kPadding);
    text_->layer = kLayer;
    if (env().layout.shape == Shape::PORTRAIT_THIN) pos.x = kPhoneX;
}

void FramerateCounter::update() {
    const double previous = std::exchange(time_, systemTime());
    // The lower bound on the time keeps two equal clock readings from dividing by zero, and counts
    // them as 10000. A frame of 50 ms counts as 20.
    history_[cur_] = 1 / std::max(time_ - previous, 1 / kMaxFps);
    cur_ = (cur_ + 1) % history_.size();

    const int lowest = Num::toInt(std::ranges::min(history_));
    // The text is set only when the number changes. One slow frame holds it down until its slot
    // comes round again, 60 updates later.
    if (std::exchange(displayFps_, lowest) != lowest) text_->setText(std::to_string(lowest));
}

void FramerateCounter::draw(Drawer& drawer) {
    drawer.add(worldPos(), text_);
}

}  // namespace kestrova
