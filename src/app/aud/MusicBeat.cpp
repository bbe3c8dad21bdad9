/*
 * Turns a list of tempo changes into segments of beats at one tempo, then converts by walking them
 * in order and subtracting each one's length from what is left.
 */
#include "app/aud/MusicBeat.h"

#include <span>

#include "app/Num.h"

namespace kestrova {
namespace {

/// A tempo holds from its bar, counted from 1, until the next; the last only marks the end.
struct Measure {
    int bar;
    double bpm;
};

constexpr Measure kTitleSong[] = {{1, 100},  {5, 102.5},  {11, 105}, {16, 107.5}, {21, 110}, {25, 112.5},
                                  {29, 115}, {33, 117.5}, {37, 120}, {39, 122.5}, {41, 125}, {45, 125},
                                  {46, 110}, {47, 100},   {48, 90},  {49, 0}};

}  // namespace

MusicBeat::MusicBeat(double fixedBpm) {
    const Measure steady[] = {{1, fixedBpm}, {1000, fixedBpm}};
    const auto measures = fixedBpm != 0 ? std::span<const Measure>(steady) : std::span<const Measure>(kTitleSong);
    // Each entry needs its successor to know its length: bars 1 to 5 at 100 give 4 bars, so 16
    // beats or 9.6 seconds.
    for (std::size_t i = 0; i + 1 < measures.size(); ++i) {
        const double bars = measures[i + 1].bar - measures[i].bar;
        segments_.push_back({measures[i].bpm, bars * kBeatsPerBar});
    }
}

double MusicBeat::getBeat(double time) const {
    double beat = 0;
    for (const Segment& segment : segments_) {
        // Relies on lerpScale clamping: segments already passed add all their beats and those
        // still ahead add none. In the title song, 10 seconds give 16 beats plus 0.4 seconds at
        // 102.5, about 16.68.
        beat += Num::lerpScale(time, 0, segment.seconds(), 0, segment.beats);
        time -= segment.seconds();
    }
    return beat;
}

double MusicBeat::getTime(double beat) const {
    double time = 0;
    for (const Segment& segment : segments_) {
        time += Num::lerpScale(beat, 0, segment.beats, 0, segment.seconds());
        beat -= segment.beats;
    }
    return time;
}

// Beat 20 of the title song is 4 beats into the second segment, so 102.5.
double MusicBeat::getBpm(double beat) const {
    for (const Segment& segment : segments_) {
        if (beat < segment.beats) return segment.bpm;
        beat -= segment.beats;
    }
    return initialBpm();
}

}  // namespace kestrova
