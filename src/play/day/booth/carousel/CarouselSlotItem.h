#pragma once

#include <memory>
#include <optional>

#include "app/Geometry.h"
#include "app/ent/Pointer.h"

namespace kestrova {

class DeskItem;
class Sprite;
struct EntEnv;

enum class CarouselSlotItemState {
    APPEARING_FROMSLOT,
    APPEARING_FROMINNER,
    IDLING,
    GIVING,
    DESKITEMGONE,
    GRABBED,
    UNGRABBING,
    RISINGFORHANG,
    FALLINGTOWALL,
    CONFISCATING,
    CONFISCATING_QUICK,
    EMPTY
};

/// The life of one paper in the carousel: it steers the desk item in, holds it in its slot, and steers it out again to
/// the traveller, the wall or the drawer. The room that it takes grows and shrinks, so that the strip moves smoothly.
class CarouselSlotItem {
public:
    using State = CarouselSlotItemState;

    explicit CarouselSlotItem(DeskItem& deskItem);

    /// Once per frame, with the place that the slot gives it.
    void update(Point slotPos);

    State state() const { return state_; }
    bool empty() const { return state_ == State::EMPTY; }
    bool isIdling() const { return state_ == State::IDLING; }
    bool isGrabbed() const { return state_ == State::GRABBED; }
    bool isAnimatingAppearance() const {
        return state_ == State::APPEARING_FROMSLOT || state_ == State::APPEARING_FROMINNER;
    }

    /// Never null, though the booth may have removed it.
    const std::shared_ptr<DeskItem>& deskItem() const { return deskItem_; }
    bool hasDeskItem(const DeskItem& deskItem) const { return deskItem_.get() == &deskItem; }
    bool isKey() const;
    /// Null while the rack is not to show it.
    std::shared_ptr<Sprite> rackSprite() const;
    /// Lower ones come first in a slot.
    int intraSlotSortOrder() const;
    /// How gladly the strip comes to rest on this paper when its neighbour goes.
    int scrollFallbackScore() const;

    /// The share of its full room that it takes now.
    double sizeT() const { return sizeT_; }
    double width() const;
    double height(double paddingB) const;
    double tightStepHeight(double defaultStep) const { return sizeT_ * defaultStep; }

    bool canGive() const;
    bool canGiveNowOrAfterWait() const;
    bool canHangOnWall() const;
    bool canConfiscate() const;
    bool canPinch() const;

    /// Each is false when it could not start. A swipe up gives the paper, if it began on it or has no beginning.
    bool applySwipe(SwipeDir swipeDir, std::optional<Point> swipeStartWorldPos);
    bool hangOnWall();
    bool confiscate();
    bool pinch();
    bool unpinch();

    bool autoIsAnimating() const { return !isIdling() && !isGrabbed(); }

private:
    void setState(State state);
    double stateTime() const;
    double progress(double duration) const;
    /// Where the paper idles.
    Point home() const;

    void step();
    void appearFromSlot();
    void appearFromInner();
    /// True once the paper has left by the top.
    bool riseOut();
    void give();
    void shrinkAway();
    void ungrab();
    void riseForHang();
    void fallToWall();
    void confiscateSlowly();
    void confiscateQuickly();
    void turnIntoEnvelope();
    void leave();

    std::shared_ptr<DeskItem> deskItem_;
    EntEnv& entEnv_;
    State state_ = State::IDLING;
    double stateStartTime_ = 0;
    Point stateStartDeskItemPos_;
    Point slotPos_;
    /// Eased, because a turn of the page may change the paper's size.
    Point innerSize_;
    double sizeT_ = 0;
    bool visibleInRack_ = false;
};

}  // namespace kestrova
