#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/Geometry.h"

namespace kestrova {

/// One spot that the inspection can point at: a fact on a paper, a whole paper, a wanted poster or a part of the booth.
struct Inspectable {
    Inspectable(std::string factPath, const Rect& rectInBooth, uint32_t holdingEntGuid, bool selectable = true)
        : factPath(std::move(factPath)),
          rectInBooth(rectInBooth),
          selectable(selectable),
          holdingEntGuid(holdingEntGuid) {}

    /// True for the wanted posters too.
    bool isFromBooth() const { return factPath.starts_with("Booth"); }
    /// Whether this is a whole paper and the other one of its facts.
    bool isParentOf(const Inspectable& other) const {
        return other.factPath.starts_with(factPath) && other.factPath[factPath.size()] == '/';
    }

    /// For a whole paper, its id with index alone.
    std::string factPath;
    /// Where the spot was when the record was made.
    Rect rectInBooth;
    bool selectable;
    /// The desk item, the posters or the booth.
    uint32_t holdingEntGuid;
};

/// A selected spot may outlive its paper.
using InspectablePtr = std::shared_ptr<const Inspectable>;

/// Papers make their spots anew for every query, so it is by their facts that spots are told apart. Null equals null.
inline bool isSameFact(const InspectablePtr& a, const InspectablePtr& b) {
    return a && b ? a->factPath == b->factPath : a == b;
}

}  // namespace kestrova
