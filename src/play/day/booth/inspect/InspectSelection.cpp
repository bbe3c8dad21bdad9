/*
 * Holds up to two spots, matched by fact rather than by pointer, and tracks which slot the next
 * spot replaces when both are filled.
 */
#include "play/day/booth/inspect/InspectSelection.h"

#include <algorithm>

namespace kestrova {

bool InspectSelection::toggle(const InspectablePtr& spot) {
    for (InspectablePtr& slot : slots_) {
        if (!isSameFact(slot, spot)) continue;
        slot.reset();
        return false;
    }
    for (InspectablePtr& slot : slots_) {
        // Done before a slot is picked, so that a slot freed here is filled first.
        if (slot && (slot->isParentOf(*spot) || spot->isParentOf(*slot))) slot.reset();
    }
    const size_t index = !slots_[0] ? 0 : !slots_[1] ? 1 : olderSlot_;
    slots_[index] = spot;
    // Filling slot 0 leaves 1 here and filling slot 1 leaves 0, so a third spot goes into slot 0
    // and a fourth into slot 1.
    olderSlot_ = 1 - index;
    return true;
}

void InspectSelection::retainOffered(std::span<const InspectablePtr> offered) {
    for (InspectablePtr& slot : slots_) {
        if (std::ranges::none_of(offered, [&](const auto& spot) { return isSameFact(spot, slot); })) slot.reset();
    }
}

std::vector<std::string> InspectSelection::factPaths() const {
    std::vector<std::string> paths;
    for (const InspectablePtr& slot : slots_) {
        if (slot) paths.push_back(slot->factPath);
    }
    return paths;
}

bool InspectSelection::showsSameFactsAs(const InspectSelection& other) const {
    return std::ranges::equal(slots_, other.slots_, isSameFact);
}

}  // namespace kestrova
