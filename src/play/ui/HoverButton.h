#pragma once

#include <memory>
#include <string_view>

#include "play/ui/Button.h"

namespace kestrova {

enum class HoverButtonKind { JUSTBUTTON, ARROWUP, ARROWDOWN };

/// A button that floats over a paper on the phone. It opens sideways from its middle while it is wanted, reacts only
/// when fully open, and may carry an arrow with a highlight sweeping along it.
class HoverButton : public Button {
public:
    /// Without `playButtonUpSound` it clicks like an ordinary button. The delay is in units of the time that it takes
    /// to open, and builds up while it is hidden.
    HoverButton(Ent& parent, HoverButtonKind kind, std::string_view text, bool playButtonUpSound = true,
                double delayBeforeShowing = 0);

    /// Whether the owner wants it shown.
    bool visible = false;

    HoverButtonKind kind() const { return kind_; }
    /// 1 when fully open; 0 or less when shut.
    double visibleT() const { return visibleT_; }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void addArrow();
    void sweepArrow(double dt);

    HoverButtonKind kind_;
    double delayBeforeShowing_;
    double visibleT_ = 0;
    double arrowAnimT_ = 0;
    std::shared_ptr<Rect> buttonClip_;
    /// Both null without an arrow.
    std::shared_ptr<Sprite> arrowBackSprite_;
    std::shared_ptr<Sprite> arrowForeSprite_;
};

}  // namespace kestrova
