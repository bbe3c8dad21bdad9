#pragma once

#include <string>
#include <string_view>

namespace kestrova {

class Rand;

/// The recipe of a face: four pieces, each from any face of that sex, a palette and a mirroring.
struct FaceSpec {
    static constexpr int kNumPalettes = 6;
    /// Of each sex.
    static constexpr int kNumSheets = 5;
    static constexpr int kNumFacesPerSheet = 4;
    static constexpr int kPieceMax = kNumSheets * kNumFacesPerSheet;
    static constexpr int kSizeInSheetX = 150;
    static constexpr int kSizeInSheetY = 120;

    bool male = false;
    int shoulders = 0;
    int head = 0;
    int eyes = 0;
    int noseMouth = 0;
    int palette = 0;
    bool flip = false;

    /// Reads the fields in the order above, as in "M-3-12-7-19-2-1". One that is missing or "*" is drawn from `rand`.
    static FaceSpec fromString(Rand& rand, std::string_view text);
    std::string toString() const;

    /// The sheet that holds a piece, such as "F3".
    static std::string getSheetId(bool male, int faceIndex);

    /// Somebody else for a forged photo: every piece differs; sex, palette and mirroring stay.
    FaceSpec getInvalid(Rand& rand) const;

    bool operator==(const FaceSpec&) const = default;
};

}  // namespace kestrova
