#pragma once

#include <memory>
#include <string_view>

#include "app/Stater.h"
#include "app/ent/Ent.h"

namespace kestrova {

class DottedLine;
class Frame;
class Text;

/// A spoken line in a box that pops open, stays for as long as it takes to read, and closes again.
class SpeechBubble : public Ent {
public:
    /// Where the bubble's position lies along the top of the box. A centred box stands on a dotted leader line whose
    /// tip marks the speaker.
    enum class Align { LEFT, CENTER, RIGHT };

    /// Between the box's edge and the text.
    static constexpr int kPadding = 4;
    /// The length of the leader line.
    static constexpr int kLineHeight = 14;

    /// With `stayOpen` it never closes by itself.
    explicit SpeechBubble(Ent& parent, bool stayOpen = false);

    /// Set by opening and closing; the owner may also clear it.
    bool visible = false;

    Align align() const { return align_; }
    /// Set it before `showText`.
    void setAlign(Align align);

    /// Opens the bubble afresh, after the delay. Gives the delay plus the reading time, in seconds.
    double showText(std::string_view text, double delay = 0);
    /// Closes it at once. A text that is still waiting for its delay will show all the same.
    void cancelAndHide();

    const std::shared_ptr<Text>& label() const { return label_; }
    /// The height of the box.
    double totalHeight() const;
    /// Added to the y of a speaker, puts the tip of a one-line bubble's leader on him.
    double originOffsetY() const;
    /// The edges of the open box, relative to the position.
    double boxL() const { return boxL_; }
    double boxR() const { return boxR_; }
    /// 0 when closed, 1 when open.
    double revealT() const { return revealT_; }

    void update() override;
    void draw(Drawer& drawer) override;

private:
    void addStates();
    void layOut(std::string_view text);
    void setRevealT(double t);
    void setDottedLineVisibleT(double t);
    void setBoxReveal(double widthT, double bounceT);

    bool stayOpen_;
    Align align_ = Align::LEFT;
    std::shared_ptr<Frame> frame_;
    std::shared_ptr<Text> label_;
    /// Null until the bubble is first centred.
    std::shared_ptr<DottedLine> dottedLine_;
    double boxL_ = 0;
    double boxR_ = 0;
    double revealT_ = 0;
    Stater stater_;
};

}  // namespace kestrova
