#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/people/FaceSpec.h"

namespace kestrova {

class Face;
class FaceLib;
class Rand;

/// One wanted face of the day's bulletin.
class Criminal {
public:
    Criminal(int index, const FaceSpec& faceSpec, std::optional<std::string> forTravelerId = std::nullopt)
        : index(index), forTravelerId(std::move(forTravelerId)), faceSpec(faceSpec) {}

    /// The criminal who is pinned to the traveller, or else a random one who is neither pinned nor used; null when
    /// there is none. `male` counts only with `forceGender`.
    static const Criminal* selectRandom(Rand& rand, std::string_view forTravelerId, std::span<const Criminal> criminals,
                                        bool forceGender = false, bool male = false);

    /// The face as a document shows it, made on first use.
    const Face& getFace(const FaceLib& faceLib) const;

    /// His place on the bulletin.
    int index;
    /// He has come to the booth today.
    bool used = false;
    /// The traveller script that he belongs to.
    std::optional<std::string> forTravelerId;
    FaceSpec faceSpec;

private:
    mutable std::shared_ptr<const Face> face_;
};

}  // namespace kestrova
