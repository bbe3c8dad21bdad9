/*
 * Starts sounds and songs on the platform's audio service and keeps a SpeakerSound for each play
 * until it is over. The play id ties the two together: both get the same one, and later calls look
 * the play up by it. A stop only changes the sound or its fade; the entry leaves the list in
 * update, once the platform reports no position for it.
 */
#include "app/aud/Speaker.h"

#include <algorithm>

#include "app/Trace.h"

namespace kestrova {
namespace {

/// Sound runs in real time, so a long frame counts in full.
constexpr double kMaxDeltaTime = 100000;
constexpr double kSongFadeDuration = 4;

}  // namespace

Speaker::Speaker(std::shared_ptr<PlatformAudio> platformAudio, std::unique_ptr<SoundTable> soundTable)
    : platformAudio_(std::move(platformAudio)), soundTable_(std::move(soundTable)) {
    clock_.maxDeltaTime = kMaxDeltaTime;
}

int Speaker::nextPlayId() {
    static int curPlayId = 0;
    return ++curPlayId;
}

// The clock goes first, so that the fades advance by this frame's time. The flag is cleared last,
// which makes it cover the plays requested between two updates.
void Speaker::update() {
    clock_.update();
    for (SpeakerSound& sound : playingSounds_) sound.update(clock_.dt());
    std::erase_if(playingSounds_, [](const SpeakerSound& sound) { return sound.isOver(); });
    ignoringNonLoopingPlaysThisFrame_ = false;
}

void Speaker::setRoom(std::optional<std::string_view> room) {
    if (room_ != room) room_ = room;
}

// The checks come before an id is drawn and a file chosen, so a refused sound does not use up its
// turn among the files.
int Speaker::play(std::string_view soundId) {
    const SoundDef* sound = soundTable_->get(soundId);
    if (!sound) {
        Trace::info("Speaker", "Sound not found: {}", soundId);
        return 0;
    }
    // A sound without a room is heard everywhere, and a listener without a room hears everything.
    if (sound->room && room_ && sound->room != room_) return 0;
    if (!sound->loop && ignoringNonLoopingPlaysThisFrame_) return 0;

    const int playId = nextPlayId();
    platformAudio_->start(playId, AudioCategory::Effect, soundTable_->nextFilename(*sound), sound->loop,
                          sound->volScale);
    // May reallocate the vector, which invalidates pointers from findPlayingSound.
    playingSounds_.emplace_back(*platformAudio_, playId, AudioCategory::Effect, sound->volScale, sound->fade);
    return playId;
}

int Speaker::music(std::string_view songId) {
    const int playId = nextPlayId();
    // Songs bypass the sound table: the id is the file name without its extension, and the volume
    // scale is 1.
    platformAudio_->start(playId, AudioCategory::Music, std::string(songId) + ".ogg", true, 1);
    playingSounds_.emplace_back(*platformAudio_, playId, AudioCategory::Music, 1, kSongFadeDuration);
    return playId;
}

void Speaker::setVolume(int playId, double vol, bool fadeTo) {
    if (SpeakerSound* sound = findPlayingSound(playId)) sound->setVolume(vol, fadeTo);
}

void Speaker::stop(int playId, bool fadeOut) {
    if (SpeakerSound* sound = findPlayingSound(playId)) sound->stop(fadeOut);
}

void Speaker::stopAll(bool fadeOut, bool justEffects) {
    // Stopping does not erase entries, so the loop can run over the list itself.
    for (SpeakerSound& sound : playingSounds_) {
        if (!justEffects || sound.category() == AudioCategory::Effect) sound.stop(fadeOut);
    }
}

void Speaker::pauseAll() {
    platformAudio_->setCategoryPause(AudioCategory::Effect, true);
}

void Speaker::resumeAll() {
    platformAudio_->setCategoryPause(AudioCategory::Effect, false);
}

bool Speaker::isPlaying(int playId) const {
    return findPlayingSound(playId) != nullptr;
}

double Speaker::getPlayPosition(int playId) const {
    const SpeakerSound* sound = findPlayingSound(playId);
    return sound ? sound->playPosition() : 0;
}

SpeakerSound* Speaker::findPlayingSound(int playId) {
    const auto found = std::ranges::find(playingSounds_, playId, &SpeakerSound::playId);
    return found == playingSounds_.end() ? nullptr : &*found;
}

const SpeakerSound* Speaker::findPlayingSound(int playId) const {
    const auto found = std::ranges::find(playingSounds_, playId, &SpeakerSound::playId);
    return found == playingSounds_.end() ? nullptr : &*found;
}

}  // namespace kestrova
