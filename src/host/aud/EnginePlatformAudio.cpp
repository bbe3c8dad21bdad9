/*
 * Each sound plays on a voice from a pool, where a voice without a play id is free. A start takes
 * a free voice, attaches a decoded clip or a stream to its source, sets the gain and plays it. The
 * per-frame update then feeds the streams and gives ended voices back to the pool. The pool stays
 * empty until the device has opened, so before that, or after a failed opening, looking up a voice
 * finds nothing.
 */
#include "host/aud/EnginePlatformAudio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace kestrova {
namespace {

/// -80 dB.
constexpr double kMinCategoryVolume = 0.0001;

ALint stateOf(ALuint source) {
    // A failed query leaves this value as it is, so such a source counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

EnginePlatformAudio::EnginePlatformAudio(std::filesystem::path clipFolder, AudioDevice::Output output,
                                         std::size_t clipBudgetBytes)
    : output_(output), clips_(std::move(clipFolder), clipBudgetBytes) {}

EnginePlatformAudio::~EnginePlatformAudio() {
    if (speakersAhead_.valid()) {
        // The search's result still belongs to this object if no sound has taken it up. Getting it
        // waits for the search to finish.
        if (ALCdevice* unused = speakersAhead_.get()) alcCloseDevice(unused);
    }
    // The sources go first, which releases their buffers. Only then are the members destroyed, in
    // reverse order: the voices with their streams, the clips, and the device last.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
}

void EnginePlatformAudio::findSpeakersAhead() {
    // A device that failed to open also counts here, so nothing is searched for after the first
    // sound.
    if (output_ != AudioDevice::Output::Speakers || device_ || speakersAhead_.valid()) return;
    speakersAhead_ = std::async(std::launch::async, &AudioDevice::openSpeakers);
}

void EnginePlatformAudio::openDevice() {
    std::optional<ALCdevice*> speakers;
    // Waits for a search that is still running. It also leaves the future invalid, so the
    // destructor won't close a device that has been handed over.
    if (speakersAhead_.valid()) speakers = speakersAhead_.get();
    // The optional is filled even when opening fails, so later sounds don't try again, and the
    // voices are never made.
    if (!device_.emplace(output_, speakers).isOpen()) return;
    voices_.resize(kVoiceCount);
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

void EnginePlatformAudio::start(int playId, AudioCategory category, std::string_view filename, bool loop,
                                double volume) {
    if (!device_) openDevice();
    // Free voices have an empty play id, so searching for an empty one finds the first of them.
    Voice* voice = findVoice(std::nullopt);
    if (!voice) return;
    const bool isMusic = category == AudioCategory::Music;
    // If attaching fails, the voice has no play id yet and so remains free.
    if (!(isMusic ? attachStream(*voice, filename, loop) : attachClip(*voice, filename, loop))) return;

    voice->playId = playId;
    voice->category = category;
    voice->volume = volume;
    // The gain comes before playing, or the sound would begin at the level of the voice's previous
    // one.
    applyVolume(*voice);
    alSourcePlay(voice->source);
}

bool EnginePlatformAudio::attachClip(Voice& voice, std::string_view filename, bool loop) {
    // Lists the buffers in use, with 0 for voices that have none, so that the library knows which
    // ones it must keep. The array has room for the whole pool.
    std::array<unsigned, kVoiceCount> held{};
    std::ranges::transform(voices_, held.begin(), &Voice::buffer);
    const ALuint buffer = clips_.get(filename, held);
    if (buffer == 0) return false;
    voice.buffer = buffer;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return true;
}

bool EnginePlatformAudio::attachStream(Voice& voice, std::string_view filename, bool loop) const {
    auto file = SoundFile::open(clips_.folder(), filename);
    if (!file) return false;
    // The stream does the looping itself. A clip played earlier may have left this on, and a
    // looping source would repeat its queued pieces and never report them as played.
    alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    voice.stream = std::make_unique<ClipStream>(std::move(file), voice.source, loop);
    return true;
}

void EnginePlatformAudio::setVolume(int playId, double volume) {
    if (Voice* voice = findVoice(playId)) {
        voice->volume = volume;
        applyVolume(*voice);
    }
}

double EnginePlatformAudio::getPlayPosition(int playId) const {
    const auto voice = std::ranges::find(voices_, std::optional(playId), &Voice::playId);
    if (voice == voices_.end()) return kNotPlaying;
    if (voice->stream) return voice->stream->position();
    ALfloat seconds = 0;
    alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void EnginePlatformAudio::stop(int playId) {
    if (Voice* voice = findVoice(playId)) stopAndFree(*voice);
}

void EnginePlatformAudio::setCategoryPause(AudioCategory category, bool pause) {
    // Resuming lifts only the game's own pause: a voice paused by lost focus stays silent until
    // focus returns. Pausing overrides a focus pause, so the returning focus then leaves the voice
    // alone.
    for (Voice& voice : voices_) {
        if (!voice.playId || voice.category != category) continue;
        if (pause) {
            setPausedBy(voice, PausedBy::Game);
        } else if (voice.pausedBy == PausedBy::Game) {
            setPausedBy(voice, PausedBy::Nobody);
        }
    }
}

void EnginePlatformAudio::setPauseForAppLostFocus(bool pause) {
    for (Voice& voice : voices_) {
        if (!voice.playId || voice.pausedBy == PausedBy::Game) continue;
        setPausedBy(voice, pause ? PausedBy::LostFocus : PausedBy::Nobody);
    }
}

void EnginePlatformAudio::setCategoryVolume(AudioCategory category, double volume) {
    categoryVolumes_[static_cast<std::size_t>(category)] = std::clamp(volume, kMinCategoryVolume, 1.0);
    // Sounds already playing change too. Free voices are included, which does no harm as a start
    // sets the gain again.
    for (const Voice& voice : voices_) applyVolume(voice);
}

void EnginePlatformAudio::update() {
    if (device_) device_->update();
    for (Voice& voice : voices_) {
        if (!voice.playId) continue;
        // A paused stream must not be updated, for the update sets a source that isn't playing
        // going again.
        if (voice.stream && voice.pausedBy == PausedBy::Nobody) voice.stream->update();
        // A stream's source also stops when it merely runs dry, so the stream is asked instead. A
        // paused clip is not in the stopped state and keeps its voice.
        if (voice.stream ? voice.stream->isOver() : stateOf(voice.source) == AL_STOPPED) stopAndFree(voice);
    }
}

EnginePlatformAudio::Voice* EnginePlatformAudio::findVoice(std::optional<int> playId) {
    const auto found = std::ranges::find(voices_, playId, &Voice::playId);
    return found == voices_.end() ? nullptr : &*found;
}

void EnginePlatformAudio::applyVolume(const Voice& voice) const {
    // A volume of 0.5 in a category at 0.4 gives a gain of 0.2.
    const double gain = std::clamp(voice.volume, 0.0, 1.0) * categoryVolumes_[static_cast<std::size_t>(voice.category)];
    alSourcef(voice.source, AL_GAIN, static_cast<ALfloat>(gain));
}

void EnginePlatformAudio::setPausedBy(Voice& voice, PausedBy pausedBy) {
    voice.pausedBy = pausedBy;
    if (pausedBy != PausedBy::Nobody) {
        alSourcePause(voice.source);
    } else if (stateOf(voice.source) == AL_PAUSED) {
        // Playing a source that had just ended would start it over.
        alSourcePlay(voice.source);
    }
}

void EnginePlatformAudio::stopAndFree(Voice& voice) {
    // The order matters: a playing source refuses a change of buffer, and the stream may be
    // destroyed only once the source has let go of its queue. The assignment then destroys the
    // stream and resets everything but the source.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice = {voice.source};
}

}  // namespace kestrova
