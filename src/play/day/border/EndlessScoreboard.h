#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ent/Ent.h"
#include "app/vis/Text.h"
#include "play/day/Endless.h"

namespace kestrova {

/// One figure of the scoreboard, which blinks for a while when something has happened to it.
class FlashingScore {
public:
    /// The anchor is the field's right edge when it is aligned to the right, and otherwise its left.
    FlashingScore(FontPtr font, Text::Align align, double parentHeight, double anchorX);

    const std::shared_ptr<Text>& textField() const { return textField_; }
    /// Shows once any blinking is over.
    void setText(std::string text);
    /// Alternates the two texts. The second is by default the field's own.
    void flash(std::string flashText0, std::optional<std::string> flashText1 = std::nullopt);
    void update(double dt);

private:
    void show(const std::string& text);

    std::shared_ptr<Text> textField_;
    double anchorX_;
    std::string text_;
    std::string flashText0_;
    std::string flashText1_;
    double flashingCountdown_ = 0;
};

/// The clock, the multiplier and the score of an endless run.
class EndlessScoreboard : public Ent {
public:
    EndlessScoreboard(Ent& parent, std::shared_ptr<Endless> endless);
    ~EndlessScoreboard() override;

    static std::string toSignedString(int i);

    const Text& clockText() const { return *clock_.textField(); }
    const Text& extraText() const { return *extra_.textField(); }
    const Text& totalText() const { return *total_.textField(); }

    void update() override;
    void draw(Drawer& drawer) override;

private:
    FlashingScore makeField(Text::Align align, double anchorX) const;
    void endless_onNotifyScoreboard(const Endless::Notification& notification);

    std::shared_ptr<Endless> endless_;
    ImagePtr background_;
    FlashingScore clock_;
    FlashingScore extra_;
    FlashingScore total_;
    int curScoreScale_ = 0;
    int shownSeconds_ = 0;
    std::vector<std::shared_ptr<Visual>> visuals_;
};

}  // namespace kestrova
