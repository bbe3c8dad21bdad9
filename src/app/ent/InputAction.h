#pragma once

#include <string>
#include <variant>

#include "app/Geometry.h"
#include "app/ent/HostState.h"
#include "app/ent/Pointer.h"

namespace kestrova {

/// The things that a hand can do. Positions are in world coordinates.
namespace gesture {

struct Click {
    int pointerId = 0;
    Point worldPos;
};

struct Drag {
    int pointerId = 0;
    Point startWorldPos;
    Point endWorldPos;
    /// How long the pointer rests at the end before it lets go.
    int endHoldFrameCount = 0;
};

struct Swipe {
    int pointerId = 0;
    Point startWorldPos;
    SwipeDir swipeDir = SwipeDir::NONE;
};

struct Keypress {
    Key key = Key::TAB;
};

struct Wait {
    int frameCount = 0;
};

}  // namespace gesture

/// One gesture, as the automated player performs it and as the tutorial describes what it is waiting for.
using InputAction = std::variant<gesture::Click, gesture::Drag, gesture::Swipe, gesture::Keypress, gesture::Wait>;

/// As in "Drag 0 (4,5) -> (60,5)".
std::string toString(const InputAction& action);

}  // namespace kestrova
