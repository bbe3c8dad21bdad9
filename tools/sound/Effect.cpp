/*
 * Turns an effect's recipe into a finished clip, seeding its random draws with the file name so
 * that variants differ and renders repeat.
 */
#include "sound/Effect.h"

#include "sound/Mastering.h"

namespace kestrova::sound {

std::string Effect::fileName(int variant) const {
    return id + (variants > 1 ? "-" + std::to_string(variant + 1) : "") + ".wav";
}

Signal Effect::render(int variant) const {
    constexpr double kSpeedPerVariant = 0.04;
    Foley foley(fileName(variant));
    Signal signal = recipe(foley);
    // Spreads the variants evenly around normal speed: three of them get 0.96, 1 and 1.04.
    if (variants > 1) signal.speed(1 + kSpeedPerVariant * (variant - (variants - 1) / 2.0));
    if (!loops) tidyEnds(signal);
    setLoudness(signal, double(level));
    return signal;
}

std::vector<Effect> allEffects() {
    std::vector<Effect> all;
    for (auto group : {handlingEffects, interfaceEffects, boothEffects, borderEffects, storyEffects}) {
        for (const Effect& effect : group()) all.push_back(effect);
    }
    return all;
}

}  // namespace kestrova::sound
