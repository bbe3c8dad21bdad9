/*
 * Writes a face recipe as text, reads it back with random values for the open fields, and derives
 * a different person's recipe from it.
 */
#include "data/people/FaceSpec.h"

#include <fmt/format.h>

#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"

namespace kestrova {

FaceSpec FaceSpec::fromString(Rand& rand, std::string_view text) {
    const std::vector<std::string> fields = StringUtil::split(text, "-");
    const auto isOpen = [&](std::size_t i) { return i >= fields.size() || fields[i] == "*"; };
    // A written number is taken as it stands; `FacePiece` throws later for a piece outside 0 to
    // 19.
    const auto number = [&](std::size_t i, int count) {
        return isOpen(i) ? rand.below(count) : Num::parseInt(fields[i]);
    };

    FaceSpec spec;
    spec.male = isOpen(0) ? rand.random() > 0.5 : fields[0] == "M";
    spec.shoulders = number(1, kPieceMax);
    spec.head = number(2, kPieceMax);
    spec.eyes = number(3, kPieceMax);
    spec.noseMouth = number(4, kPieceMax);
    spec.palette = number(5, kNumPalettes);
    spec.flip = isOpen(6) ? rand.random() > 0.5 : (Num::parseInt(fields[6]) & 1) != 0;
    return spec;
}

std::string FaceSpec::toString() const {
    return fmt::format("{}-{}-{}-{}-{}-{}-{:d}", male ? 'M' : 'F', shoulders, head, eyes, noseMouth, palette, flip);
}

std::string FaceSpec::getSheetId(bool male, int faceIndex) {
    return fmt::format("{}{}", male ? 'M' : 'F', faceIndex / kNumFacesPerSheet);
}

FaceSpec FaceSpec::getInvalid(Rand& rand) const {
    FaceSpec other = *this;
    // The shift runs from 1 to 18 among 20 pieces, so a piece in range cannot come back to itself:
    // 19 with a draw of 17 gives 37 % 20 = 17.
    for (int* piece : {&other.noseMouth, &other.eyes, &other.shoulders, &other.head}) {
        *piece = (*piece + 1 + rand.below(kPieceMax - 2)) % kPieceMax;
    }
    return other;
}

}  // namespace kestrova
