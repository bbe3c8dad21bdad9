#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/aud/SoundTable.h"
#include "app/aud/SpeakerSound.h"
#include "app/plat/PlatformAudio.h"

namespace kestrova {

/// The game's one player of sounds. Starting a sound gives a play id for changing or stopping it later. The id 0 means
/// that nothing plays; it, and any id whose sound is over, may be passed anywhere and does nothing.
class Speaker {
public:
    Speaker(std::shared_ptr<PlatformAudio> platformAudio, std::unique_ptr<SoundTable> soundTable);

    /// Once per frame: advances the fades and forgets the plays that are over.
    void update();

    /// Until the next update, `play` drops every sound that does not loop.
    void ignoreNonLoopingPlaysThisFrame() { ignoringNonLoopingPlaysThisFrame_ = true; }

    /// The room that the listener is in. With none, the sounds of every room are heard.
    void setRoom(std::optional<std::string_view> room);
    const std::optional<std::string>& room() const { return room_; }

    /// 0 when the sound is unknown, belongs to another room or is being ignored.
    int play(std::string_view soundId);

    /// Starts a looping song.
    int music(std::string_view songId);

    void setVolume(int playId, double vol, bool fadeTo = true);
    void stop(int playId, bool fadeOut = false);
    void stopAll(bool fadeOut = false, bool justEffects = true);

    /// Pause and resume the effects now playing. Music plays on.
    void pauseAll();
    void resumeAll();

    /// Stays true after a stop until the next update.
    bool isPlaying(int playId) const;

    /// Seconds into the clip as of the last update; 0 when not playing.
    double getPlayPosition(int playId) const;

    /// Null when not playing. Good until the next play, music or update.
    SpeakerSound* findPlayingSound(int playId);
    const SpeakerSound* findPlayingSound(int playId) const;

    /// The clock that times the fades. It is the speaker's own, so that they run on while the game is paused.
    Clock& clock() { return clock_; }

private:
    /// Ids count up across all speakers, because the audio service outlives them.
    static int nextPlayId();

    std::shared_ptr<PlatformAudio> platformAudio_;
    std::unique_ptr<SoundTable> soundTable_;
    Clock clock_;
    std::vector<SpeakerSound> playingSounds_;
    std::optional<std::string> room_;
    bool ignoringNonLoopingPlaysThisFrame_ = false;
};

}  // namespace kestrova
