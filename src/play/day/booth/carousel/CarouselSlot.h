#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/day/booth/carousel/CarouselSlotItem.h"

namespace kestrova {

class Input;
struct CarouselGroupDef;

/// One position of the carousel: a paper, or a stack of the papers of one group. A loose stack shows them one below
/// the other, a tight one only an edge of each but the last. Queries for a paper give null when there is none.
class CarouselSlot {
public:
    using Items = std::vector<std::shared_ptr<CarouselSlotItem>>;

    explicit CarouselSlot(DeskItem& firstDeskItem);

    /// Slots lie in ascending order of it.
    int forceSortOrder;

    const Items& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    bool tightStack() const;

    bool canAdd(const DeskItem& deskItem) const;
    void add(DeskItem& deskItem);
    /// Lays the papers out from that corner, steps them, and drops those that have left.
    void update(Point pos);

    double sizeT() const;
    double width() const;
    double height() const;
    int scrollFallbackScore() const;

    /// Both look only at idle papers.
    Pointer* getPointerOver(const Ent& ent, Input& input) const;
    Swipe* getSwipe(Input& input) const;

    bool hasDeskItem(const DeskItem& deskItem) const;
    /// The paper is here, and neither arriving nor leaving. It may be in the claw.
    bool isSettled(const DeskItem& deskItem) const;
    std::shared_ptr<DeskItem> getHitDeskItem(Point atWorldPos) const;
    /// The paper that takes the stamps.
    std::shared_ptr<DeskItem> getVisaDeskItem() const;
    bool hasKeyDeskItems() const { return any(&CarouselSlotItem::isKey); }
    std::vector<std::shared_ptr<DeskItem>> getKeyDeskItems() const;
    bool hasItemAnimatingAppearance() const { return any(&CarouselSlotItem::isAnimatingAppearance); }

    bool canGive() const { return any(&CarouselSlotItem::canGive); }
    bool canGiveNowOrAfterWait() const { return any(&CarouselSlotItem::canGiveNowOrAfterWait); }
    bool canHangOnWall() const { return any(&CarouselSlotItem::canHangOnWall); }
    bool canConfiscate() const { return any(&CarouselSlotItem::canConfiscate); }
    bool canPinch() const { return any(&CarouselSlotItem::canPinch); }

    /// Each acts on the first paper that allows it. A swipe tries the top of a tight stack first.
    bool applySwipe(SwipeDir swipeDir, std::optional<Point> swipeStartWorldPos = std::nullopt);
    void hangOnWall();
    void confiscate();
    std::shared_ptr<DeskItem> pinch();
    /// True when a paper was held.
    bool unpinch();

    bool autoIsExplorable(const DeskItem& deskItem) const;
    bool autoIsAnimating() const { return any(&CarouselSlotItem::autoIsAnimating); }
    /// Says so when a tight stack is drawn in another order than it is laid out in.
    std::optional<std::string> autoGetSentryError() const;

private:
    bool any(bool (CarouselSlotItem::*test)() const) const;
    void restack();

    Items items_;
    /// Null for a paper that keeps to itself.
    const CarouselGroupDef* group_;
};

}  // namespace kestrova
