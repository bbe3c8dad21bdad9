#pragma once

#include <string>
#include <vector>

#include "sound/Foley.h"
#include "sound/Signal.h"

namespace kestrova::sound {

/// How much an effect stands out. The values are its loudness in decibels.
enum class Level { Faint = -35, Quiet = -28, Normal = -22, Loud = -16 };

/// The recipe of one sound effect. Sounds.xml must list the files that it makes.
struct Effect {
    std::string id;
    Level level;

    /// Frequent sounds come in several variants, which differ in their random draws and a little in pitch.
    int variants;

    Signal (*recipe)(Foley&);

    /// The recipe's end already runs into its start, so both are left as they are.
    bool loops = false;

    /// "id.wav", or "id-1.wav" and so on where there are variants.
    std::string fileName(int variant) const;

    Signal render(int variant) const;
};

std::vector<Effect> allEffects();

/// Papers, books, cards and metal things being picked up and put down.
std::vector<Effect> handlingEffects();

/// Buttons, the inspection mode and the touch controls.
std::vector<Effect> interfaceEffects();

/// The booth's fixtures and the traveller at its window.
std::vector<Effect> boothEffects();

/// Everything out on the road below the dam.
std::vector<Effect> borderEffects();

/// Sounds for the pages of the intro and the endings.
std::vector<Effect> storyEffects();

}  // namespace kestrova::sound
