#pragma once

namespace kestrova {

/// Developer switches.
struct Unbug {
    /// Desk items draw their hit rectangles.
    bool showDesktopItemHitRects = false;
    /// The trunk traces each entity that its walks visit.
    bool logEntFuncs = false;
    bool trackMemory = false;
    /// Screen fades take next to no time.
    bool skipSlowStuff = false;
};

}  // namespace kestrova
