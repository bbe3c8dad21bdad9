/*
 * Remembers the wanted song and lets the speaker play it: a change fades out the current play, and
 * update starts the wanted song once that play is gone.
 */
#include "app/aud/Music.h"

#include "app/aud/Speaker.h"

namespace kestrova {

void Music::play(std::optional<std::string_view> songId) {
    if (songId_ == songId) return;
    songId_ = songId;
    if (speakerPlayId_ == 0) {
        startWantedSong();
    } else {
        // Another request during the fade replaces songId_ and restarts the fade from the current
        // volume, so the last wish wins.
        wantFadeOut_ = true;
        speaker_.stop(speakerPlayId_, true);
    }
}

void Music::playNow(std::optional<std::string_view> songId) {
    songId_ = songId;
    startWantedSong();
}

void Music::update() {
    if (wantFadeOut_ && !isPlaying()) startWantedSong();
}

double Music::beat() const {
    return musicBeat_.getBeat(speaker_.getPlayPosition(speakerPlayId_));
}

bool Music::isPlaying() const {
    return speaker_.isPlaying(speakerPlayId_);
}

void Music::startWantedSong() {
    wantFadeOut_ = false;
    speakerPlayId_ = songId_ ? speaker_.music(*songId_) : 0;
}

}  // namespace kestrova
