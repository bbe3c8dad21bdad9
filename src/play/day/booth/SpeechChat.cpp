/*
 * Keeps the bubbles in a ring, where the visible ones follow each other without a gap from
 * `topBubbleIndex_`. `addText` fills the first hidden one behind them. `update` looks only at the
 * age of the top bubble, stacks the others below it, and at the end hides it and steps the index,
 * which makes it the last free place.
 */
#include "play/day/booth/SpeechChat.h"

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "play/ui/SpeechBubble.h"

namespace kestrova {

SpeechChat::SpeechChat(Ent& parent, double areaWidth) : Ent(parent), areaWidth_(areaWidth) {
    for (Entry& entry : ring_) entry.bubble = add<SpeechBubble>(true);
}

void SpeechChat::addText(std::string_view text, bool left) {
    for (int offset = 0; offset < kBubbleCount; ++offset) {
        Entry& entry = fromTop(offset);
        SpeechBubble& bubble = *entry.bubble;
        if (bubble.visible) continue;

        bubble.visible = true;
        bubble.setAlign(left ? SpeechBubble::Align::LEFT : SpeechBubble::Align::RIGHT);
        bubble.setX(left ? 0 : areaWidth_);
        bubble.showText(text);
        entry.showTime = env().clock.time();
        return;
    }
}

void SpeechChat::presskit_snapTopBubble() {
    const double shift = env().clock.time() - fromTop(0).showTime;
    for (int index = topBubbleIndex_; index < kBubbleCount; ++index) ring_[index].showTime += shift;
    update();
}

void SpeechChat::update() {
    SpeechBubble& top = *fromTop(0).bubble;
    if (!top.visible) return;

    const double age = env().clock.time() - fromTop(0).showTime;
    const double scrollT = Num::smoothstep(kHoldDuration, kHoldDuration + kScrollDuration, age);
    int y = -Num::roundToInt(scrollT * (top.totalHeight() + kSpacingY));
    for (int offset = 0; offset < kBubbleCount; ++offset) {
        SpeechBubble& bubble = *fromTop(offset).bubble;
        bubble.setY(y);
        y += Num::toInt(bubble.totalHeight() + kSpacingY);
    }

    // By now the top bubble has moved up by its height and the spacing, so the next one already
    // stands at 0 and the change of index causes no jump.
    if (scrollT < 1) return;
    top.visible = false;
    topBubbleIndex_ = (topBubbleIndex_ + 1) % kBubbleCount;
}

}  // namespace kestrova
