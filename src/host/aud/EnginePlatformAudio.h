#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "app/plat/PlatformAudio.h"
#include "host/aud/AudioDevice.h"
#include "host/aud/ClipLibrary.h"
#include "host/aud/ClipStream.h"

namespace kestrova {

/// Plays the clips of a folder through a fixed pool of voices. The device is opened by the first sound, so that a
/// start that fails for another reason is not buried under the sound system's complaints; a host that has made its
/// own checks may have the sound card looked for ahead of time, while the game loads.
class EnginePlatformAudio : public PlatformAudio {
public:
    /// A sound beyond this many is dropped.
    static constexpr int kVoiceCount = 32;

    /// The effects' clips stay decoded up to `clipBudgetBytes` in all, and those that are playing whatever it is.
    explicit EnginePlatformAudio(std::filesystem::path clipFolder,
                                 AudioDevice::Output output = AudioDevice::Output::Speakers,
                                 std::size_t clipBudgetBytes = ClipLibrary::kBudgetBytes);
    ~EnginePlatformAudio() override;

    void start(int playId, AudioCategory category, std::string_view filename, bool loop, double volume) override;
    void setVolume(int playId, double volume) override;
    double getPlayPosition(int playId) const override;
    void stop(int playId) override;
    void setCategoryPause(AudioCategory category, bool pause) override;
    void setCategoryVolume(AudioCategory category, double volume) override;

    /// Starts looking for the sound card on another thread, for the first sound to take up. Nothing that plays changes.
    void findSpeakersAhead();

    /// Once per frame, before the game's update: feeds the music, and frees the voices whose sounds have ended.
    void update();

    /// What the game itself has paused stays paused when focus returns.
    void setPauseForAppLostFocus(bool pause);

    /// Empty until the first sound.
    const std::optional<AudioDevice>& device() const { return device_; }

private:
    enum class PausedBy { Nobody, Game, LostFocus };

    struct Voice {
        unsigned source = 0;
        /// Empty while the voice is free.
        std::optional<int> playId;
        AudioCategory category = AudioCategory::Effect;
        double volume = 1;
        PausedBy pausedBy = PausedBy::Nobody;
        /// An effect plays from a buffer of the library, music from a stream.
        unsigned buffer = 0;
        std::unique_ptr<ClipStream> stream;
    };

    void openDevice();
    bool attachClip(Voice& voice, std::string_view filename, bool loop);
    bool attachStream(Voice& voice, std::string_view filename, bool loop) const;
    Voice* findVoice(std::optional<int> playId);
    void applyVolume(const Voice& voice) const;
    static void setPausedBy(Voice& voice, PausedBy pausedBy);
    static void stopAndFree(Voice& voice);

    AudioDevice::Output output_;
    std::optional<AudioDevice> device_;
    /// Until the first sound takes it up.
    std::future<ALCdevice*> speakersAhead_;
    ClipLibrary clips_;
    std::vector<Voice> voices_;
    std::array<double, 2> categoryVolumes_ = {1, 1};
};

}  // namespace kestrova
