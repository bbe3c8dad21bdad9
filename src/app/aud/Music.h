#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/aud/MusicBeat.h"

namespace kestrova {

class Speaker;

/// The current song. Songs loop, and one fades out before the next begins.
class Music {
public:
    explicit Music(Speaker& speaker) : speaker_(speaker) {}

    /// Asks for a song, or for silence. Asking for the one that is already wanted changes nothing.
    void play(std::optional<std::string_view> songId);

    /// Starts a song at once. The current one, if any, is the caller's to stop.
    void playNow(std::optional<std::string_view> songId);

    /// Once per frame: starts the waiting song when the last has faded.
    void update();

    /// Beats into the song, by the title song's tempo map.
    double beat() const;
    bool isPlaying() const;

    const std::optional<std::string>& songId() const { return songId_; }
    const MusicBeat& musicBeat() const { return musicBeat_; }

private:
    void startWantedSong();

    Speaker& speaker_;
    MusicBeat musicBeat_;
    std::optional<std::string> songId_;
    bool wantFadeOut_ = false;
    int speakerPlayId_ = 0;
};

}  // namespace kestrova
