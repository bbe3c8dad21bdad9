#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/ent/Ent.h"
#include "app/vis/Text.h"

namespace kestrova {

/// A text that types itself out, with a ticking sound and a pause after each comma and full stop. Its owner drives it.
class RevealTextEnt : public Ent {
public:
    RevealTextEnt(Ent& parent, std::string_view fontName);

    bool visible = true;

    /// For the colour, wrapping and alignment. Changing a setting shows every letter until the next `stepReveal`.
    const std::shared_ptr<Text>& label() const { return label_; }

    const std::string& text() const { return label_->text(); }
    /// Starts a new reveal. Call `stepReveal` before the next draw, or the whole text shows for a frame.
    void setText(std::string_view text);

    /// Once per frame. False when every letter was showing already.
    bool stepReveal();
    /// Shows every letter without moving the reveal on, so the owner must also stop stepping it.
    void revealAll();
    bool isFullyRevealed() const;

    /// The top of the first row's capitals, and the bottom edge. Setting one moves the entity.
    double capY() const;
    void setCapY(double y);
    double bottomY() const { return pos.y + height(); }
    void setBottomY(double y) { pos.y = y - height(); }

    double width() const override { return label_->width(); }
    double height() const override { return label_->height(); }
    void draw(Drawer& drawer) override;

private:
    void showLetters(std::size_t count);

    std::shared_ptr<Text> label_;
    std::size_t revealIndex_ = 0;
    double revealCountdown_ = 0;
};

}  // namespace kestrova
