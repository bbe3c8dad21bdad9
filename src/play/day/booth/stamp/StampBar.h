#pragma once

#include <functional>
#include <memory>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {

class BarPiecesEnt;
class DropButton;
class Stamp;

/// The stamps of the desktop and the tablet: a bar that slides in over the desk from the right. When a denial needs a
/// reason, a second bar drops from the top of the desk along with it, and a drop button asks for it meanwhile.
class StampBar : public Ent, public IStampBar {
public:
    StampBar(Ent& parent, double date);

    /// Runs when the bar starts to open.
    std::function<void()> whenOpened;

    void setWhenApplyInk(const ApplyInkHandler& handler) override;
    bool open() const override { return approveDenyStater_.isInState("open"); }
    bool setOpen(bool open) override;
    void setEnabled(bool enabled) override;
    void setReasonStampEnabled(bool enabled) override;
    DeskItem* stampingSoloDeskItem() const override { return nullptr; }

    /// A point on the bar's tab.
    Point autoToggleClickWorldPos() const;
    std::optional<Rect> autoGetOpenStampRect(StampApprovalKind kind) const override;
    std::optional<Point> autoStampClickWorldPos(StampApprovalKind kind) const override;
    bool autoIsAnimating() const override { return approveDenyStater_.autoIsInterpolating(); }

    void update() override;

private:
    void addMainBar(double date);
    void addReasonBar(double date);
    void addMainStates();
    void addReasonStates();
    double openX() const;
    const Stamp* findStamp(StampApprovalKind kind) const;

    bool enabled_ = true;
    bool reasonStampEnabled_ = false;
    std::shared_ptr<BarPiecesEnt> mainBar_;
    std::shared_ptr<Stamp> approveStamp_;
    std::shared_ptr<Stamp> denyStamp_;
    std::shared_ptr<BarPiecesEnt> reasonBar_;
    std::shared_ptr<Stamp> reasonStamp_;
    std::shared_ptr<DropButton> reasonDropButton_;
    Stater approveDenyStater_;
    Stater reasonStater_;
};

}  // namespace kestrova
