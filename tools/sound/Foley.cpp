/*
 * Synthesises sounds from noise, tones and rings by chaining filters and envelopes, and layers
 * larger sounds from smaller ones, as rattle() does with clank(). Random draws come from
 * between(), which moves on one shared state, so a clip depends on the seed and on the order of
 * the calls. An added, removed or reordered draw changes the sounds made after it by the same
 * Foley.
 */
#include "sound/Foley.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace kestrova::sound {
namespace {

/// The three lowest resonances of the mouth.
std::array<double, 3> formants(char vowel) {
    // Any letter without a case of its own, 'u' included, gets the last set.
    switch (vowel) {
        case 'a': return {730, 1150, 2450};
        case 'e': return {520, 1800, 2500};
        case 'i': return {300, 2200, 2950};
        case 'o': return {500, 850, 2400};
        default: return {320, 800, 2250};
    }
}

}  // namespace

Foley::Foley(std::string_view seed) {
    for (char letter : seed) state_ = state_ * 31 + std::uint8_t(letter);
}

double Foley::between(double low, double high) {
    // The standard distributions differ between libraries, and the clips must not.
    state_ += 0x9E3779B9U;
    // The state itself is only a counter with a fixed step; these shifts and multiplications
    // scatter its bits.
    std::uint32_t bits = (state_ ^ (state_ >> 16)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    // Dividing by 2 to the power of 32 gives a fraction from 0 to just below 1.
    return low + (high - low) * ((bits ^ (bits >> 16)) / 4294967296.0);
}

Curve Foley::wander(int points, double low, double high) {
    std::vector<double> values(points);
    for (double& value : values) value = between(low, high);
    return Curve(std::move(values));
}

Signal Foley::noise(double seconds) {
    Signal signal(seconds);
    for (float& sample : signal.samples) sample = float(between(-1, 1));
    return signal;
}

Signal Foley::hiss(double seconds, const Curve& centre, double q, const Curve& envelope) {
    // The level is set last because the filter, the envelope and the fades all change it.
    return noise(seconds).bandPass(centre, q).shape(envelope).fade(0.002, 0.005).normalise();
}

Signal Foley::crackle(double seconds, const Curve& perSecond, double centre) {
    Signal signal(seconds);
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        // A curve is read by the position within the clip, from 0 to 1, not by seconds.
        const double rate = perSecond.at(double(i) / double(signal.samples.size()));
        // Each sample is hit with a chance of rate / kSampleRate, which averages rate crackles a
        // second. Cubing keeps the sign but makes most of them faint: 0.5 becomes 0.125.
        if (between(0, kSampleRate) < rate) signal.samples[i] = float(std::pow(between(-1, 1), 3));
    }
    return signal.bandPass(centre, 1.2).normalise();
}

Signal Foley::rustle(double seconds, double centre, const Curve& envelope) {
    Signal air = hiss(seconds, centre, 0.7, 1);
    // The number of points grows with the length, so the flutter keeps its pace: half a second
    // gets 3 + 35 = 38.
    air.shape(wander(3 + int(seconds * 70), 0.15, 1));
    return crackle(seconds, 700, centre * 1.2).add(0, air, 0.7).shape(envelope).normalise();
}

Signal Foley::click(double centre) {
    return noise(0.03).decay(0.002).bandPass(centre, 3).normalise();
}

Signal Foley::thud(double pitch, double decayTime) {
    // Leaves room for the decay to run out: a decay time of 0.03 gives 0.18 seconds.
    const double seconds = decayTime * 6;
    const Signal slap = noise(seconds).decay(decayTime / 2).lowPass(pitch * 7).normalise();
    // The pitch sinks during the thud: a pitch of 100 starts at 140 and ends at 80.
    return tone(seconds, {pitch * 1.4, pitch, pitch * 0.9, pitch * 0.8})
        .decay(decayTime)
        .add(0, slap, 0.8)
        .fade(0.001, decayTime)
        .normalise();
}

Signal Foley::knock(double pitch) {
    return ring(pitch, 0.02, {{1, 1, 1}, {1.63, 0.7, 0.7}, {2.71, 0.5, 0.5}, {4.2, 0.3, 0.3}})
        .add(0, click(pitch * 5), 0.7)
        .normalise();
}

// The click stays at 3500 whatever the pitch, whereas knock() and bell() scale theirs with it.
Signal Foley::clank(double pitch, double decayTime) {
    // Drawn once and shared by three of the partials, so they shift together, by up to 4 percent,
    // from strike to strike.
    const double warp = between(0.96, 1.04);
    return ring(pitch, decayTime,
                {{1, 0.8, 1},
                 {1.52 * warp, 0.7, 0.9},
                 {2.31, 0.8, 0.7},
                 {2.76 * warp, 0.5, 0.6},
                 {4.07, 0.5, 0.4},
                 {5.4 * warp, 0.3, 0.3},
                 {8.9, 0.2, 0.2}})
        .add(0, click(3500), 1.2)
        .normalise();
}

Signal Foley::bell(double pitch, double decayTime) {
    return ring(pitch, decayTime,
                {{0.5, 0.4, 1},
                 {1, 1, 0.8},
                 {1.004, 0.4, 0.8},
                 {1.19, 0.5, 0.6},
                 {1.5, 0.25, 0.5},
                 {2, 0.7, 0.45},
                 {2.66, 0.3, 0.25},
                 {4.1, 0.2, 0.12}})
        .add(0, click(pitch * 4), 0.4)
        .normalise();
}

Signal Foley::rattle(double seconds, const Curve& perSecond, double pitch, double decayTime) {
    Signal signal(seconds);
    // At 10 strikes a second the gaps vary from 0.075 to 0.125 seconds. The rate has to stay
    // positive for the loop to move forward.
    for (double at = 0; at < seconds; at += between(0.75, 1.25) / perSecond.at(at / seconds)) {
        // Made in a statement of its own so that its draws come before the one for its loudness.
        // As arguments of a single call their order would be up to the compiler.
        const Signal strike = clank(pitch * between(0.85, 1.15), decayTime);
        signal.add(at, strike, between(0.4, 1));
    }
    return signal.normalise();
}

Signal Foley::creak(double seconds, const Curve& slipsPerSecond, double resonance) {
    Signal slips = tone(seconds, slipsPerSecond, Wave::Saw).highPass(resonance / 2);
    // Filters work in place, so the overtone is taken from a copy before slips itself is filtered.
    const Signal overtone = Signal(slips).bandPass(resonance * 2.3, 9);
    return slips.bandPass(resonance, 7)
        .add(0, overtone)
        .shape(wander(9, 0.4, 1))
        .fade(seconds / 5, seconds / 4)
        .normalise();
}

Signal Foley::steps(double seconds, double stride) {
    Signal signal(seconds);
    // No step starts within the last half stride: at a stride of 0.5, 1.7 seconds hold steps at 0,
    // 0.5 and 1. The stride must be above zero or the loop would not end.
    for (double at = 0; at + stride / 2 < seconds; at += stride) {
        signal.add(at, thud(between(85, 105), 0.03));
        signal.add(at, knock(between(210, 260)), 0.4);
        signal.add(at + 0.05, rustle(0.1, 1500, {0.3, 1, 0.3, 0}), 0.2);
    }
    return signal.normalise();
}

Signal Foley::voice(double seconds, const Curve& pitch, std::string_view vowels) {
    const Signal throat = tone(seconds, pitch, Wave::Saw).add(0, noise(seconds), 0.12);
    constexpr std::array kFormantLevels{1.0, 0.9, 0.5};
    Signal mouth;
    for (std::size_t formant = 0; formant < kFormantLevels.size(); ++formant) {
        std::vector<double> path;
        // Each vowel adds one point to the band's path, so "ai" takes the lowest band from 730 to
        // 300 over the clip.
        for (char vowel : vowels) path.push_back(formants(vowel)[formant]);
        mouth.add(0, Signal(throat).bandPass(Curve(std::move(path)), 7), kFormantLevels[formant]);
    }
    return mouth.fade(0.015, seconds / 3).normalise();
}

Signal Foley::engine(double seconds, const Curve& firingsPerSecond, double brightness) {
    // The exhaust pulses on the same curve that drives the tone below, which keeps the two at the
    // same rate.
    const Signal exhaust = noise(seconds).lowPass(brightness * 1.5).tremolo(firingsPerSecond, 1).normalise();
    return tone(seconds, firingsPerSecond, Wave::Saw)
        .shape(wander(int(seconds * 40), 0.6, 1))
        .lowPass(brightness, 2)
        .add(0, exhaust, 0.7)
        .highPass(60)
        .drive(2);
}

Signal Foley::blast(double seconds, double brightness) {
    // The cutoff falls throughout only if brightness is above 1280; below that, an eighth of it is
    // less than the 160 that follows. The closing fade has no fade-in, which keeps the onset
    // abrupt.
    return noise(seconds)
        .lowPass({brightness, brightness / 4, brightness / 8, 160, 110, 80})
        .decay(seconds / 5)
        .normalise()
        .add(0, thud(55, seconds / 12), 0.8)
        .add(0, noise(0.08).decay(0.012).lowPass(brightness * 2), 0.9)
        .drive(2.5)
        .fade(0, seconds / 3);
}

Signal Foley::wind(double seconds, double centre) {
    const int gusts = 3 + int(seconds * 0.7);
    // Drawn before the envelope in the next line, which fixes the order of the two sets of draws.
    const Curve whistle = wander(gusts, centre * 0.6, centre * 1.5);
    return hiss(seconds, whistle, 3.5, wander(gusts, 0.3, 1));
}

Signal Foley::water(double seconds) {
    Signal flow = hiss(seconds, 900, 0.5, wander(3 + int(seconds * 5), 0.6, 1)).lowPass(3000).gain(0.6);
    // Bubbles last 0.06 seconds and none starts in the final 0.1, so each ends within the clip.
    // The gaps average 0.0375 seconds, or about 27 bubbles a second.
    for (double at = 0; at < seconds - 0.1; at += between(0.005, 0.07)) {
        const double pitch = between(350, 1500);
        // Each bubble rises in pitch as it fades, for example from 1000 to 1700.
        flow.add(at, tone(0.06, {pitch, pitch * 1.7}).decay(0.012).fade(0.002, 0.01), between(0.05, 0.4));
    }
    return flow.normalise();
}

}  // namespace kestrova::sound
