#pragma once

#include <optional>

#include "app/Geometry.h"

namespace kestrova {

/// The side from which a paper comes back into its dock.
enum class DockPointEntry { TOP, BOTTOM };

/// Where a released paper is after one step of its way home.
struct DockPointReturnHomeResult {
    double x = 0;
    double y = 0;
    /// Set on the one step that reaches the dock.
    bool landed = false;
    double dropVel = 0;
};

/// A slot of the booth in which a paper is put away: the rule book, the bulletin, the transcript.
struct DockPoint {
    /// Where a drag of the docked paper begins: just out of the dock on its entry side.
    Point toasterPos() const;

    /// One step of the way home of a paper at (x, y): out past the dock's line, sideways to the dock, then in.
    DockPointReturnHomeResult returnHome(double x, double y, double dt, double dropVel, double dropAccel) const;

    /// Keeps a dragged paper's centre inside `clamp`, guiding it to the middle of the dock when it is over the mouth.
    [[nodiscard]] Point clampDrag(Point center) const;

    DockPointEntry entry = DockPointEntry::TOP;
    /// Where the paper lies when docked.
    Rect home;
    Rect clamp;
    /// When set, the docked paper is clipped to it.
    std::optional<Rect> clip;
};

}  // namespace kestrova
