/*
 * Turns notes into sound by mixing tones, struck partials and Foley noises. findInstrument hands
 * out a plain function pointer by name, and the caller then invokes it with a Foley, a pitch in
 * hertz and a length in seconds. Held sounds run a little past the note so that their fade
 * overlaps what follows, whereas dulcimer, chime, drum and brush ignore the length.
 */
#include "sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "app/Failure.h"

namespace kestrova::sound {
namespace {

/// A pitch that starts steady and begins to waver as the note is held.
Curve vibrato(double pitch, double seconds, double depth) {
    constexpr double kRate = 5.2;
    constexpr double kStep = 0.01;
    std::vector<double> points;
    for (double at = 0; at <= seconds; at += kStep) {
        // The depth grows with at * 1.5 and is full after two thirds of a second, so short notes
        // stay nearly steady.
        points.push_back(pitch * (1 + depth * std::min(at * 1.5, 1.0) * std::sin(2 * std::numbers::pi * kRate * at)));
    }
    return Curve(std::move(points));
}

/// A squeezebox: two reeds tuned slightly apart.
Signal reed(Foley&, double pitch, double seconds) {
    // At 440 Hz the reeds sound at 439.34 and 440.88 Hz and beat about one and a half times a
    // second.
    return tone(seconds + 0.04, pitch * 0.9985, Wave::Square)
        .add(0, tone(seconds + 0.04, pitch * 1.002, Wave::Saw), 0.7)
        .lowPass(1200 + pitch * 1.5)
        .shape({0.5, 0.55, 0.5, 0.4})
        .fade(0.03, 0.09);
}

Signal flute(Foley& foley, double pitch, double seconds) {
    const double length = seconds + 0.05;
    const Curve wavering = vibrato(pitch, length, 0.006);
    return tone(length, wavering)
        .add(0, tone(length, wavering, Wave::Saw).lowPass(pitch * 3), 0.4)
        .add(0, foley.hiss(length, pitch * 2, 5, {1, 0.4, 0.3}), 0.1)
        .fade(0.05, 0.12);
}

Signal strings(Foley&, double pitch, double seconds) {
    const double length = seconds + 0.3;
    // Only the second saw wavers, so the beating between the two keeps changing speed.
    return tone(length, pitch * 0.997, Wave::Saw)
        .add(0, tone(length, vibrato(pitch * 1.002, length, 0.004), Wave::Saw))
        .lowPass(1100)
        .gain(0.5)
        .fade(0.25, 0.4);
}

Signal dulcimer(Foley&, double pitch, double) {
    return ring(pitch, 0.26,
                {{1, 0.5, 1},
                 {1.003, 0.25, 1},
                 {2, 0.35, 0.7},
                 {3.003, 0.22, 0.45},
                 {4.01, 0.12, 0.3},
                 {5.02, 0.1, 0.2},
                 {7.05, 0.05, 0.1}})
        .fade(0.002, 0);
}

/// Rich in overtones, so that the line carries on small loudspeakers.
Signal bass(Foley&, double pitch, double seconds) {
    Signal string = ring(pitch, 0.7, {{1, 0.7, 1}, {2, 0.5, 0.7}, {3, 0.3, 0.45}, {4, 0.16, 0.3}, {5, 0.1, 0.15}});
    // The ring lasts 4.9 seconds whatever the note, so it is cut here, and the fade after it hides
    // the cut.
    string.samples.resize(toSamples(seconds + 0.04));
    return string.fade(0.006, 0.08);
}

Signal chime(Foley&, double pitch, double) {
    return ring(pitch, 0.55, {{1, 0.8, 1}, {2, 0.15, 0.6}, {4, 0.2, 0.25}, {6.8, 0.06, 0.08}}).fade(0.001, 0);
}

Signal drum(Foley& foley, double pitch, double) {
    return foley.thud(pitch, 0.07);
}

Signal brush(Foley& foley, double pitch, double) {
    return foley.hiss(0.12, pitch, 0.8, 1).decay(0.03);
}

}  // namespace

Instrument findInstrument(std::string_view name) {
    static constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
        {"reed", reed}, {"flute", flute}, {"strings", strings}, {"dulcimer", dulcimer},
        {"bass", bass}, {"chime", chime}, {"drum", drum},       {"brush", brush}};
    for (const auto& [id, instrument] : kInstruments) {
        if (id == name) return instrument;
    }
    throw Failure("Unknown instrument: " + std::string(name));
}

}  // namespace kestrova::sound
