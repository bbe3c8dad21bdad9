#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/plat/PlatformAudio.h"

namespace kestrova {

/// An audio service that makes no sound and remembers what was asked of it.
class RecordingAudio : public PlatformAudio {
public:
    struct Play {
        AudioCategory category;
        std::string filename;
        bool loop;
        double volume;
        double position = 0;
        bool paused = false;
    };

    void start(int playId, AudioCategory category, std::string_view filename, bool loop, double volume) override;
    void setVolume(int playId, double volume) override;
    double getPlayPosition(int playId) const override;
    void stop(int playId) override;
    void setCategoryPause(AudioCategory category, bool pause) override;
    void setCategoryVolume(AudioCategory category, double volume) override;

    /// How many of the started files have a name that begins like this: "stamp-down" counts all its variants.
    int count(std::string_view prefix) const;
    /// Whether a file whose name begins like this is playing now.
    bool isPlaying(std::string_view prefix) const;

    /// Every file started so far, in order. Clear it to look at what follows.
    std::vector<std::string> started;
    /// By play id. A loop stays until it is stopped; a one-shot is over at once, unless `holdOneShots` is set.
    std::map<int, Play> playing;
    bool holdOneShots = false;
    std::map<AudioCategory, double> categoryVolumes;
};

}  // namespace kestrova
