/*
 * Works out where to press and release so that a gesture reaches the intended desk item. A grab
 * point is searched for first, avoiding buttons and stamps that lie over the paper; the release
 * point is then derived from it, and the pair is turned into a click, drag or swipe. The
 * obstructions are gathered from the entity tree for each query, so a result holds only for the
 * layout at that moment.
 */
#include "test/autoplay/DeskItemDrag.h"

#include <algorithm>
#include <vector>

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/stamp/Stamp.h"
#include "play/day/booth/stamp/StampBar.h"
#include "play/ui/HoverButton.h"
#include "test/autoplay/DeskItemIter.h"

namespace kestrova {
namespace {

/// The rectangles of all that would take a press meant for a paper beneath it.
class Obstructions {
public:
    // The rectangles are copied here, and later movement in the tree does not change them. The
    // root itself is not counted, only what lies below it.
    explicit Obstructions(const Ent& root) { collect(root); }

    bool cover(Point worldPos) const {
        return std::ranges::any_of(rects_, [&](const Rect& rect) { return rect.contains(worldPos); });
    }

private:
    template <class... Ts>
    static bool isAnyOf(const Ent& ent) {
        return (dynamic_cast<const Ts*>(&ent) || ...);
    }

    void collect(const Ent& ent) {
        if (!ent.active()) return;
        for (const auto& child : ent.children()) {
            if (isAnyOf<DropButton, Stamp, StampBar, HoverButton>(*child)) rects_.push_back(child->worldRect());
            collect(*child);
        }
    }

    std::vector<Rect> rects_;
};

/// Goes row by row from the top-left corner.
template <class Test>
std::optional<Point> findPoint(Point corner, Point size, const Test& test) {
    // Tests whole-unit steps: a 3 by 2 area is tried at (0,0), (1,0), (2,0), then (0,1) and so on.
    // An empty area yields nothing.
    for (int row = 0; row < Num::toInt(size.y); ++row) {
        for (int column = 0; column < Num::toInt(size.x); ++column) {
            if (const Point point = corner + Point(column, row); test(point)) return point;
        }
    }
    return std::nullopt;
}

Point grabPosOnWall(const DeskItem& deskItem, const Rect& rect) {
    const Obstructions obstructions(deskItem.env().trunk);
    const auto isFree = [&](Point point) {
        return DeskItemDrag::getMountedDeskItemAtWorldPos(*deskItem.parent(), point) == &deskItem &&
               !obstructions.cover(point);
    };
    // When no point is free, the middle of the top edge is used all the same.
    return findPoint(rect.xy(), rect.size(), isFree).value_or(Point(rect.cx(), rect.y));
}

Point grabPosOnDesk(const DeskItem& deskItem, const Rect& rect) {
    const Obstructions obstructions(deskItem.env().trunk);
    Point lastTested;
    const auto isFree = [&](Point point) {
        // Remembering the point makes it the result in each case: the top middle if that is free,
        // else the point the scan found, or the last one it tried.
        lastTested = point;
        return deskItem.autoTestHit(point) && !obstructions.cover(point);
    };
    if (!isFree(Point(rect.cx(), rect.y))) findPoint(rect.xy(), deskItem.autoInnerSize(), isFree);
    return lastTested;
}

}  // namespace

DeskItemDrag DeskItemDrag::drag(const DeskItem& deskItem, DeskItemPlacement targetPlacement, Point targetCenter) {
    const Point p0 = getGrabPos(deskItem);
    return {p0, getDragP1(deskItem, p0, targetPlacement, targetCenter)};
}

std::optional<DeskItemDrag> DeskItemDrag::swipe(Point p0, SwipeDir swipeDir) {
    // A swipe has equal end points, so only its direction tells it from a click.
    if (swipeDir == SwipeDir::NONE) return std::nullopt;
    return DeskItemDrag{p0, p0, swipeDir};
}

std::optional<DeskItemDrag> DeskItemDrag::click(std::optional<Point> clickPoint) {
    if (!clickPoint) return std::nullopt;
    return DeskItemDrag{*clickPoint, *clickPoint};
}

Point DeskItemDrag::getGrabPos(const DeskItem& deskItem) {
    const Rect rect = deskItem.worldRect();
    if (deskItem.isOnWall()) return grabPosOnWall(deskItem, rect);
    if (deskItem.isOnDesk()) return grabPosOnDesk(deskItem, rect);
    // Papers in the drawer overlap, so only the top edge of each shows.
    if (deskItem.isInFiler()) return Point(rect.cx(), rect.y + 2);
    return rect.center();
}

Point DeskItemDrag::getDragP1(const DeskItem& deskItem, Point p0, DeskItemPlacement targetPlacement,
                              Point targetCenter) {
    // A paper that changes its placement is centred on the pointer; any other keeps the offset it was grabbed at.
    if (deskItem.placement() != targetPlacement) return targetCenter;
    // With the centre at (100,80), a grab at (100,60) and a target of (200,80), the pointer is
    // released at (200,60), which puts the centre on the target.
    return targetCenter + (p0 - deskItem.autoUnclippedCenter());
}

bool DeskItemDrag::testObstructionHit(const Ent& ent, Point worldPos) {
    return Obstructions(ent).cover(worldPos);
}

DeskItem* DeskItemDrag::getMountedDeskItemAtWorldPos(const Ent& parent, Point worldPos) {
    if (!parent.env().layout.booth.contains(worldPos)) return nullptr;
    return DeskItemIter::reverse(&parent).find(
        [&](const DeskItem& item) { return item.isOnWall() && item.worldRect().contains(worldPos); });
}

InputAction DeskItemDrag::toInputAction(int pointerId, bool dragHold) const {
    // The direction must be tested first, as a swipe has no movement and would become a click. A
    // shift of (0.5,0.5) also counts as a click, its squared length of 0.5 being below 1.
    if (swipeDir != SwipeDir::NONE) return gesture::Swipe{pointerId, p0, swipeDir};
    if (!hasMovement()) return gesture::Click{pointerId, p0};
    return gesture::Drag{pointerId, p0, p1, dragHold ? kEndHoldFrameCount : 0};
}

}  // namespace kestrova
