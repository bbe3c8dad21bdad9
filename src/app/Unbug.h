#pragma once

namespace kestrova {

/// Developer switches.
struct Unbug {
    /// Desk items draw their hit rectangles.
    bool showDesktopItemHitRects = false;
    /// The trunk traces each entity that its walks visit.
    bool logEntFuncs = false;
    bool trackMemory = false;
    /// A day starts at once: the booth opens empty, without its morning title, and the border skips the inspector's
    /// walk to the booth.
    bool skipSlowStuff = false;
};

}  // namespace kestrova
