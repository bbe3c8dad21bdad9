#pragma once

#include <array>

#include "app/Rand.h"
#include "app/ShuffledSequence.h"
#include "data/people/FaceSpec.h"

namespace kestrova {

class FaceLib;

/// Deals the faces of generated travellers so that no piece comes back before all the others have been seen.
class FaceCycler {
public:
    explicit FaceCycler(int seed);

    FaceSpec getNextFaceSpec(bool male);

    /// The next face of that sex that could pass for the other. When the deal holds none, the last face drawn is given
    /// the first piece of each kind that could.
    FaceSpec getNextConfusingFaceSpec(bool male, const FaceLib& faceLib);

private:
    /// Shoulders, head, eyes, nose and mouth.
    using Pieces = std::array<ShuffledSequence, 4>;

    Rand rand_;
    Pieces piecesM_;
    Pieces piecesF_;
    ShuffledSequence palettes_;
};

}  // namespace kestrova
