#pragma once

#include <memory>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {

class Sprite;

/// A rubber stamp in a bar. Pressed, it comes down and hands its dated imprint to `whenApplyInk`; it knows nothing of
/// papers. It is named "stamp-Approved", "stamp-Denied" or "stamp-Reason".
class Stamp : public Ent {
public:
    /// Where the reason stamp stands in its bar.
    static constexpr double kReasonStampX = 10;

    /// `baseOffsetY` shifts its whole travel; `pressDuration` is how long it stays down.
    Stamp(Ent& parent, StampApprovalKind approvalType, double date, double baseOffsetY = 0, double pressDuration = 1);

    ApplyInkHandler whenApplyInk;
    /// An invisible stamp neither reacts nor is drawn.
    bool visible = true;

    /// Presses it, unless it is down already.
    void stamp();
    /// From the press until it starts to rise.
    bool stamping() const { return stater_.isInState("down"); }
    bool testHit(Point worldPos) const;

    /// The bar draws its stamps, between its own pieces.
    void drawInBar(Drawer& drawer);
    void setVisualsLayer(int layer);
    /// The caller may go on moving the rectangle.
    void setClipInParent(std::shared_ptr<const Rect> clip);

    Point autoClickWorldPos() const;
    bool autoIsAnimating() const { return stamping(); }

    void update() override;
    void react(Input& input) override;
    double width() const override;
    double height() const override;

private:
    void applyInk();

    StampApprovalKind approvalType_;
    std::shared_ptr<Sprite> topSprite_;
    std::shared_ptr<Sprite> botSprite_;
    ImagePtr inkImage_;
    double inkInLocalX_ = 0;
    double inkInParentY_ = 0;
    std::shared_ptr<const Rect> clipInParent_;
    Stater stater_;
};

}  // namespace kestrova
