#pragma once

#include "app/Geometry.h"

namespace kestrova {

class DeskItem;
class Ent;
class Input;

/// Lets one of the phone's tools drag the paper that it holds, in place of the paper's own dragging.
class DeskItemDragHelper {
public:
    /// The paper keeps touching `innerBounds` and stays inside `outerBounds`, both relative to the booth. `hostEnt`
    /// captures the pointer. With `passthroughClicks`, taps still follow the paper's links.
    DeskItemDragHelper(Ent& hostEnt, const Rect& innerBounds, const Rect& outerBounds, bool passthroughClicks = true);

    /// Once per frame, from the tool's own `react`.
    void react(Input& input, DeskItem& item, bool movementEnabled = true, bool showInnerShadowIfPointerOver = false);

    bool dragging() const { return dragging_; }

private:
    Point constrain(Point pos, Point size) const;

    Ent& hostEnt_;
    Rect innerBounds_;
    Rect outerBounds_;
    bool passthroughClicks_;
    bool dragging_ = false;
    Point draggingPointerStartPos_;
    Point draggingDeskItemStartPos_;
};

}  // namespace kestrova
