#pragma once

#include <memory>
#include <optional>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "play/day/booth/stamp/DeskWipe.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {

class BarPiecesEnt;
class Carousel;
class DeskItemDragHelper;
class PullChain;
class ReasonLight;
class Stamp;

/// The stamps of the phone. A pull on the chain lays a desk over the carousel, borrows the paper in focus, and brings
/// in one stamp from either side. While it is not closed, nothing beneath it gets the pointer.
class StampDesk : public Ent, public IStampBar {
public:
    StampDesk(Ent& parent, Carousel& carousel, double date);
    ~StampDesk() override;

    void setWhenApplyInk(const ApplyInkHandler& handler) override;
    bool open() const override { return !stater_.isInState("closed"); }
    /// Opens only when the carousel has a stampable paper in focus.
    bool setOpen(bool open) override;
    /// The carousel hides the chain while this is false.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) override;
    void setReasonStampEnabled(bool enabled) override { reasonStampEnabled_ = enabled; }
    DeskItem* stampingSoloDeskItem() const override { return stampingDeskItem_.get(); }

    PullChain& pullChain() const { return *pullChain_; }

    std::optional<Rect> autoGetOpenStampRect(StampApprovalKind kind) const override;
    /// For REASONED, the trigger that presses the reason stamp.
    std::optional<Point> autoStampClickWorldPos(StampApprovalKind kind) const override;
    bool autoIsAnimating() const override { return stater_.autoIsInterpolating(); }

    /// None while the chain does not hang.
    std::optional<Point> tutorGetPullChainRingCenterInWorld() const;
    bool tutorGetHaveDraggedDeskItem() const;
    /// While blocked, the desk opens without its stamps. Unblocking brings them in.
    void tutorBlockStamps(bool block);
    void tutorAbort();
    Point tutorGetApprovedStampClickWorldPos() const;

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    void addReasonBar(double date);
    void addReasonTrigger();
    void addSplitBars(double date);
    void addClosedState();
    void addOpenStates();
    void addStampingReasonState();
    void addBarsInTargets(Stater::State& state);
    void takeItem();
    void glideItem(double t);
    void releaseItem();
    void reactToDrag(Input& input);
    double splitX() const;

    Carousel& carousel_;
    bool enabled_ = true;
    bool reasonStampEnabled_ = false;
    bool tutorBlockingStamps_ = false;

    DeskWipe wipe_;
    std::shared_ptr<BarPiecesEnt> reasonBar_;
    std::shared_ptr<Stamp> reasonStamp_;
    std::shared_ptr<Sprite> triggerUpSprite_;
    std::shared_ptr<Sprite> triggerDownSprite_;
    std::shared_ptr<ReasonLight> reasonLightInside_;
    std::shared_ptr<ReasonLight> reasonLightOutside_;
    std::shared_ptr<BarPiecesEnt> approveBar_;
    std::shared_ptr<Stamp> approveStamp_;
    std::shared_ptr<BarPiecesEnt> denyBar_;
    std::shared_ptr<Stamp> denyStamp_;
    std::shared_ptr<PullChain> pullChain_;

    /// Never null while the desk is open, and held until it has finished closing.
    std::shared_ptr<DeskItem> stampingDeskItem_;
    Point itemStartPos_;
    Point itemCenteredPos_;
    bool draggedWhileOpening_ = false;
    std::unique_ptr<DeskItemDragHelper> dragHelper_;
    Stater stater_;
};

}  // namespace kestrova
