#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/ent/Ent.h"

namespace kestrova {

class SpeechBubble;

/// What is said at the window, as bubbles stacked over the wall. Each stays for a few seconds, then scrolls away
/// upwards with the others behind it.
class SpeechChat : public Ent {
public:
    static constexpr int kBubbleCount = 5;
    static constexpr int kSpacingY = 4;
    static constexpr double kHoldDuration = 4;
    static constexpr double kScrollDuration = 0.5;

    SpeechChat(Ent& parent, double areaWidth);

    /// The inspector speaks on the left. The line is dropped when every bubble is in use.
    void addText(std::string_view text, bool left);
    /// For still pictures: lets the top bubble's stay begin again.
    void presskit_snapTopBubble();

    void update() override;

private:
    struct Entry {
        std::shared_ptr<SpeechBubble> bubble;
        double showTime = 0;
    };

    Entry& fromTop(int offset) { return ring_[(topBubbleIndex_ + offset) % kBubbleCount]; }

    std::array<Entry, kBubbleCount> ring_;
    int topBubbleIndex_ = 0;
    double areaWidth_;
};

}  // namespace kestrova
