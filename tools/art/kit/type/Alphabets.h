#pragma once

#include <string_view>
#include <vector>

namespace kestrova::art {

/// Some letters drawn side by side, a blank between them. The first row lies one above the capitals.
struct LetterBand {
    std::string_view letters;
    std::string_view grid;
};
using Alphabet = std::vector<LetterBand>;

/// Capitals only, 5 high.
Alphabet tinyAlphabet();
/// Capitals 6 high.
Alphabet smallAlphabet();
/// Capitals 7 high.
Alphabet regularAlphabet();
/// Capitals 8 high; no letter is wider than 5, so it also serves with a fixed pitch.
Alphabet largeAlphabet();
/// Capitals 11 high.
Alphabet tallAlphabet();
/// Those letters of the tall bold type that cannot be made by thickening the light ones.
Alphabet tallBoldExceptions();

}  // namespace kestrova::art
