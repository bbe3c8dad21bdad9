/*
 * Works out the timing of a parsed song and plays all its voices into one looping mix.
 */
#include "sound/Song.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "sound/Mastering.h"

namespace kestrova::sound {

double Song::secondsAt(double beat) const {
    double seconds = 0;
    for (auto tempo = tempoFromBar.begin(); tempo != tempoFromBar.end(); ++tempo) {
        const auto next = std::next(tempo);
        const double from = (tempo->first - 1) * beatsPerBar;
        // With 3 beats to the bar and tempos 1:100 and 9:110, beat 27 comes after 24 beats at 100
        // and 3 at 110, or 14.4 + 1.64 = 16.04 seconds. A change later than the beat gives a
        // negative span, which counts as zero.
        const double to = next == tempoFromBar.end() ? beat : std::min<double>(beat, (next->first - 1) * beatsPerBar);
        seconds += std::max(to - from, 0.0) * 60 / tempo->second;
    }
    return seconds;
}

double Song::seconds() const {
    return secondsAt(voices.front().phrase.beats);
}

Signal Song::render() const {
    constexpr double kDownbeatStress = 1.15;
    Foley player("song");
    Signal mix(seconds());
    for (const Voice& voice : voices) {
        for (const Note& note : voice.phrase.notes) {
            const double start = secondsAt(note.beat);
            const double pitch = 440 * std::exp2((note.key - 69) / 12.0);
            const double stress = std::fmod(note.beat, beatsPerBar) == 0 ? kDownbeatStress : player.between(0.85, 1);
            mix.add(start, voice.instrument(player, pitch, secondsAt(note.beat + note.length) - start),
                    voice.level * stress);
        }
    }
    // The reverb tail must exist before wrap folds it into the start, and the loudness is set last
    // because that overlap adds level.
    mix.reverb(1.7, 0.22).highPass(35).wrap(seconds());
    setLoudness(mix, kLoudness);
    return mix;
}

}  // namespace kestrova::sound
