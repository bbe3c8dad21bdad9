#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "play/day/booth/inspect/Inspectable.h"

namespace kestrova {

/// The two slots of an inspection. A third spot replaces the older of the two.
class InspectSelection {
public:
    using Slots = std::array<InspectablePtr, 2>;

    /// Selects the spot, or deselects it when its fact is selected already; true when it is selected now. A paper and
    /// one of its own facts push each other out.
    bool toggle(const InspectablePtr& spot);
    /// Drops the spots whose facts are not among those offered.
    void retainOffered(std::span<const InspectablePtr> offered);
    void clear() { *this = {}; }

    /// An empty slot is null.
    const Slots& slots() const { return slots_; }
    bool isFull() const { return slots_[0] && slots_[1]; }
    /// Of the filled slots, in slot order.
    std::vector<std::string> factPaths() const;
    /// Whether both hold the same facts in the same slots.
    bool showsSameFactsAs(const InspectSelection& other) const;

private:
    Slots slots_;
    size_t olderSlot_ = 0;
};

}  // namespace kestrova
