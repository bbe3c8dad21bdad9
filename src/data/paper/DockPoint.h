#pragma once

#include <optional>

#include "app/Geometry.h"

namespace kestrova {

/// The side from which a paper slips back into its dock.
enum class DockPointEntry { TOP, BOTTOM };

struct DockPointReturnHomeResult {
    double x = 0;
    double y = 0;
    bool landed = false;
    double dropVel = 0;
};

/// The slot on the counter that holds the rule book, the bulletin or the transcript.
struct DockPoint {
    DockPointEntry entry = DockPointEntry::TOP;
    /// The docked paper's position and size.
    Rect home;
    /// The area that a dragged paper stays in.
    Rect clamp;
    std::optional<Rect> clip;

    /// Where a drag starts: the paper pops a little way out of its dock.
    Point toasterPos() const;

    /// One frame of a released paper's way home: out to the dock line, along it, then down into the slot.
    DockPointReturnHomeResult returnHome(double x, double y, double dt, double dropVel, double dropAccel) const;

    /// Where the centre of a dragged paper may be. It can pass the dock line only through the dock's mouth.
    [[nodiscard]] Point clampDrag(Point center) const;
};

}  // namespace kestrova
