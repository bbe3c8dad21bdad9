/*
 * Chooses which wanted face a traveller gets, and builds that face when it is first asked for.
 */
#include "play/day/Criminal.h"

#include <vector>

#include "app/ArrayUtil.h"
#include "data/people/FaceLib.h"

namespace kestrova {

const Criminal* Criminal::selectRandom(Rand& rand, std::string_view forTravelerId, std::span<const Criminal> criminals,
                                       bool forceGender, bool male) {
    std::vector<const Criminal*> candidates;
    for (const Criminal& criminal : criminals) {
        // Tested before `used` and the gender, so neither can rule out a pinned criminal.
        if (criminal.forTravelerId == forTravelerId) return &criminal;
        if (criminal.used || criminal.forTravelerId) continue;
        if (!forceGender || criminal.faceSpec.male == male) candidates.push_back(&criminal);
    }
    return candidates.empty() ? nullptr : *ArrayUtil::pickRandomItem(candidates, rand);
}

const Face& Criminal::getFace(const FaceLib& faceLib) const {
    // The result is kept, so later changes to `faceSpec` do not show in it.
    if (!face_) face_ = faceLib.makeFace(faceSpec, true);
    return *face_;
}

}  // namespace kestrova
