/*
 * Measures and sets how loud a clip sounds, and tidies sounds that play once. setLoudness
 * alternates between loudness, which works on a copy, and limit, which changes the signal.
 */
#include "sound/Mastering.h"

#include <algorithm>
#include <cmath>

namespace kestrova::sound {
namespace {

void limit(Signal& signal) {
    constexpr double kKnee = 0.6;
    constexpr double kRoom = kCeiling - kKnee;
    for (float& sample : signal.samples) {
        const double excess = std::abs(sample) - kKnee;
        // The curve leaves the knee at slope 1 and nears 0.89 without passing it: a sample of 1.0
        // becomes about 0.86.
        if (excess > 0) sample = float(std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample));
    }
}

}  // namespace

double loudness(const Signal& signal) {
    constexpr double kBassCutoff = 120;
    const std::size_t window = toSamples(0.1);
    Signal heard = signal;
    const std::vector<float>& samples = heard.highPass(kBassCutoff, 0.5).samples;

    // The tiny starting value keeps the logarithm finite for silence.
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / double(window));
}

void setLoudness(Signal& signal, double decibels) {
    // Limiting takes some loudness from a sharp sound, so that needs a few rounds.
    constexpr int kMostRounds = 6;
    constexpr double kCloseEnough = 0.3;
    for (int round = 0; round < kMostRounds; ++round) {
        const double shortfall = decibels - loudness(signal);
        // The first round always runs, since it must also turn down a signal that is too loud.
        if (round > 0 && shortfall < kCloseEnough) return;
        limit(signal.gain(std::pow(10, shortfall / 20)));
    }
}

void tidyEnds(Signal& signal) {
    constexpr float kInaudible = 0.002F;
    // Normalising first makes the inaudible level relative to the peak. Trimming must come before
    // the fade, or it would cut the ramp away.
    signal.highPass(30).normalise();
    while (!signal.samples.empty() && std::abs(signal.samples.back()) < kInaudible) signal.samples.pop_back();
    signal.fade(0.0004, 0.004);
}

}  // namespace kestrova::sound
