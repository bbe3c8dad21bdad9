#pragma once

#include "app/plat/PlatformAudio.h"

namespace kestrova {

enum class PlayState { NONE, PLAYING, STOPPING };

/// One play of a sound or a song, with its fade.
class SpeakerSound {
public:
    SpeakerSound(PlatformAudio& platformAudio, int playId, AudioCategory category, double volScale = 1,
                 double fadeDuration = 1);

    void stop(bool fadeOut);

    /// Advances the fade and reads the play position.
    void update(double dt);

    /// Each call with `fadeTo` starts a whole new fade from the current volume.
    void setVolume(double vol, bool fadeTo);

    /// The platform no longer plays it. Never true before the second update, so that a slow start is not taken for
    /// the end.
    bool isOver() const { return isOver_; }

    int playId() const { return playId_; }
    AudioCategory category() const { return category_; }
    PlayState playState() const { return playState_; }
    double playPosition() const { return playPosition_; }
    double volume() const { return volume_; }

private:
    void stepFade();

    PlatformAudio* platformAudio_;
    int playId_;
    AudioCategory category_;
    double volScale_;
    double fadeDuration_;
    PlayState playState_ = PlayState::PLAYING;
    double playPosition_ = 0;
    bool isOver_ = false;
    int frameCount_ = 0;
    double age_ = 0;
    double volume_ = 1;
    double fadeStartVolume_ = 0;
    double fadeStartAge_ = 0;
    double targetVolume_ = 1;
};

}  // namespace kestrova
