#pragma once

#include <optional>

#include "app/Geometry.h"
#include "app/ent/InputAction.h"
#include "data/paper/DeskItemData.h"

namespace kestrova {

class DeskItem;
class Ent;

/// A click, a drag or a swipe in the booth, in world coordinates.
struct DeskItemDrag {
    /// Long enough for a paper to come to rest under the pointer, so that it is put down and not thrown.
    static constexpr int kEndHoldFrameCount = 10;

    /// Takes the item to where its centre lies on `targetCenter`.
    static DeskItemDrag drag(const DeskItem& deskItem, DeskItemPlacement targetPlacement, Point targetCenter);
    /// None without a direction.
    static std::optional<DeskItemDrag> swipe(Point p0, SwipeDir swipeDir);
    /// None without a point.
    static std::optional<DeskItemDrag> click(std::optional<Point> clickPoint);

    /// A point at which a press lands on the item, and not on a button that lies over it.
    static Point getGrabPos(const DeskItem& deskItem);
    static Point getDragP1(const DeskItem& deskItem, Point p0, DeskItemPlacement targetPlacement, Point targetCenter);
    /// Whether a drop button, a hover button or the stamps cover the point, anywhere below `ent`.
    static bool testObstructionHit(const Ent& ent, Point worldPos);
    /// The topmost of the parent's children that hangs on the wall at that point, or null.
    static DeskItem* getMountedDeskItemAtWorldPos(const Ent& parent, Point worldPos);

    bool hasMovement() const { return p0.distSqrTo(p1) >= 1; }
    std::optional<DeskItemDrag> ifMoving() const { return hasMovement() ? std::optional(*this) : std::nullopt; }
    InputAction toInputAction(int pointerId, bool dragHold = true) const;

    Point p0;
    Point p1;
    SwipeDir swipeDir = SwipeDir::NONE;
};

}  // namespace kestrova
