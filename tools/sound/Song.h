#pragma once

#include <map>
#include <string>
#include <vector>

#include "sound/Instrument.h"
#include "sound/Signal.h"

namespace kestrova::sound {

/// A piece of music that loops, read from text:
///
///     meter 3                        beats to the bar
///     tempo 1:100 9:110              from this bar on, so many beats a minute
///     phrase call  E4:2 G4:1 | B4:3  names a run of notes
///     voice flute 0.5  $call $call+5 an instrument, its level, and all that it plays
///
/// A note is a pitch ("F#4", "Bb2"), a chord ("E3,G3,B3") or the rest "r", with ":" and its length in beats unless
/// that is the same as the last one's. "$name" plays a phrase, "$name-2" two semitones lower, and "*4" after a note or
/// a phrase plays it four times. "|" asserts a bar line. An indented line continues the one before; "//" starts a
/// comment. Every voice must last equally long.
struct Song {
    struct Note {
        double beat;
        double length;
        int key;  ///< in semitones, middle C being 60
    };

    struct Phrase {
        std::vector<Note> notes;
        double beats = 0;
    };

    struct Voice {
        Instrument instrument;
        double level;
        Phrase phrase;
    };

    static constexpr double kLoudness = -18;

    /// Throws on a mistake, naming it.
    static Song parse(const std::string& text);

    double secondsAt(double beat) const;
    double seconds() const;

    /// Exactly one round: what still rings at the end is heard at the start.
    Signal render() const;

    int beatsPerBar = 4;
    std::map<int, double> tempoFromBar;
    std::vector<Voice> voices;
};

}  // namespace kestrova::sound
