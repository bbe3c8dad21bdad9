/*
 * Turns a host pointer into a line of text, and lets go of held keys and pointers without touching
 * pointer ids.
 */
#include "app/ent/HostState.h"

#include <fmt/format.h>

namespace kestrova {

std::string HostPointer::toString() const {
    return fmt::format("{} {} ({},{}) {}", id, down ? "dn" : "up", worldPos.x, worldPos.y,
                       fromTouch ? "touch" : "mouse");
}

void HostState::clear() {
    keyDowns = {};
    for (HostPointer& pointer : hostPointers) pointer.down = false;
}

}  // namespace kestrova
