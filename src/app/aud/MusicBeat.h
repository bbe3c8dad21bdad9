#pragma once

#include <vector>

namespace kestrova {

/// A tempo map: converts between seconds into a song and beats.
class MusicBeat {
public:
    static constexpr int kBeatsPerBar = 4;

    /// A steady tempo, or with 0 the tempo map of the title song.
    explicit MusicBeat(double fixedBpm = 0);

    /// Both are clamped to the start and the end of the map.
    double getBeat(double time) const;
    double getTime(double beat) const;

    /// The initial tempo for a beat outside the map.
    double getBpm(double beat) const;
    double initialBpm() const { return segments_.front().bpm; }

private:
    /// A stretch of bars at one tempo.
    struct Segment {
        double bpm;
        double beats;
        double seconds() const { return 60 / bpm * beats; }
    };

    std::vector<Segment> segments_;
};

}  // namespace kestrova
