#pragma once

#include <string_view>

namespace kestrova {

/// Each category has a volume and a pause of its own.
enum class AudioCategory { Effect, Music };

/// Plays clips by file name, under ids that the caller chooses. Every failure is silent: an unknown clip or a lack of
/// voices leaves the id not playing, and calls with such an id do nothing. This base never plays anything.
class PlatformAudio {
public:
    static constexpr double kNotPlaying = -1;

    virtual ~PlatformAudio() = default;

    virtual void start(int /*playId*/, AudioCategory, std::string_view /*filename*/, bool /*loop*/, double /*volume*/) {
    }
    virtual void setVolume(int /*playId*/, double /*volume*/) {}
    /// Seconds into the clip, or kNotPlaying.
    virtual double getPlayPosition(int /*playId*/) const { return kNotPlaying; }
    virtual void stop(int /*playId*/) {}

    /// Affects what is playing now; a clip started later plays.
    virtual void setCategoryPause(AudioCategory, bool /*pause*/) {}
    virtual void setCategoryVolume(AudioCategory, double /*volume*/) {}
};

}  // namespace kestrova
