#include "host/aud/EnginePlatformAudio.h"

#include <cmath>

#include <gtest/gtest.h>

#include "app/plat/Files.h"
#include "support/app/TempDir.h"

namespace kestrova {
namespace {

using enum AudioCategory;

/// One second of a steady level, as a mono 16-bit WAV file.
std::string steadyWav() {
    constexpr int kRate = 8000;
    const auto bytes = [](int value, int count) { return std::string(reinterpret_cast<char*>(&value), count); };
    std::string wav = "RIFF" + bytes(36 + 2 * kRate, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
                      bytes(kRate, 4) + bytes(2 * kRate, 4) + bytes(2, 2) + bytes(16, 2) + "data" + bytes(2 * kRate, 4);
    for (int sample = 0; sample < kRate; ++sample) wav += bytes(8000, 2);
    return wav;
}

/// The real mixer, mixing into memory in steps of a tenth of a second.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Clock::fixedFrameDelta = 0.1;
        files::replace(dir / "clips/hum.wav", steadyWav());
    }
    ~AudioTest() override { Clock::fixedFrameDelta = 0; }

    void run(int steps) {
        for (int step = 0; step < steps; ++step) audio.update();
    }
    double level() {
        run(2);
        return std::abs(audio.device()->lastMix().back());
    }
    bool isPlaying(int playId) const { return audio.getPlayPosition(playId) >= 0; }
    bool isMoving(int playId) {
        const double before = audio.getPlayPosition(playId);
        run(2);
        return audio.getPlayPosition(playId) != before;
    }

    TempDir dir;
    EnginePlatformAudio audio{dir / "clips", AudioDevice::Output::Memory};
};

TEST_F(AudioTest, AOneShotEndsAndALoopStartsOver) {
    audio.start(1, Effect, "hum.wav", false, 1);
    audio.start(2, Effect, "hum.wav", true, 1);
    run(6);
    EXPECT_NEAR(audio.getPlayPosition(1), 0.55, 0.06);
    run(7);
    EXPECT_FALSE(isPlaying(1));
    EXPECT_NEAR(audio.getPlayPosition(2), 0.25, 0.06);
}

TEST_F(AudioTest, MusicEndsOrLoopsWithoutAGapThoughItIsStreamed) {
    audio.start(1, Music, "hum.wav", false, 1);
    run(6);
    EXPECT_NEAR(audio.getPlayPosition(1), 0.55, 0.06);
    run(7);
    EXPECT_FALSE(isPlaying(1));

    audio.start(2, Music, "hum.wav", true, 1);
    const double full = level();
    // Long enough for every buffer to be used twice.
    for (int step = 0; step < 703; ++step) {
        run(1);
        ASSERT_GT(std::ranges::min(audio.device()->lastMix()), 0.9 * full) << step;
    }
    EXPECT_NEAR(audio.getPlayPosition(2), 0.5, 0.01);
}

TEST_F(AudioTest, MusicGoesOnAfterAFrameThatOutlastsWhatWasQueued) {
    audio.start(1, Music, "hum.wav", true, 1);
    const double full = level();
    Clock::fixedFrameDelta = 40;
    run(1);
    Clock::fixedFrameDelta = 0.1;
    EXPECT_NEAR(level() / full, 1, 0.01);
    EXPECT_TRUE(isMoving(1));
}

TEST_F(AudioTest, BadClipsAndTheThirtyThirdSoundAreDropped) {
    files::replace(dir / "clips/damaged.ogg", "OggS and then nonsense");
    for (const char* name : {"missing.wav", "damaged.ogg", "", "../clips/hum.wav"}) {
        audio.start(100, Effect, name, false, 1);
        audio.start(100, Music, name, true, 1);
        EXPECT_FALSE(isPlaying(100)) << name;
    }
    for (int playId = 1; playId <= 33; ++playId) audio.start(playId, Effect, "hum.wav", true, 1);
    EXPECT_TRUE(isPlaying(32));
    EXPECT_FALSE(isPlaying(33));

    audio.stop(5);
    audio.start(34, Effect, "hum.wav", true, 1);
    EXPECT_TRUE(isPlaying(34));
}

TEST_F(AudioTest, ASoundsVolumeIsMultipliedByItsCategorys) {
    audio.start(1, Music, "hum.wav", true, 1);
    const double full = level();
    ASSERT_GT(full, 0.05);

    audio.setCategoryVolume(Effect, 0);
    audio.setCategoryVolume(Music, 2);
    EXPECT_NEAR(level() / full, 1, 0.01);
    audio.setCategoryVolume(Music, 0.5);
    audio.setVolume(1, 0.5);
    EXPECT_NEAR(level() / full, 0.25, 0.01);

    audio.stop(1);
    audio.start(2, Effect, "hum.wav", true, 1);
    run(10);
    EXPECT_NEAR(level(), 0, 0.001);
}

TEST_F(AudioTest, RegainedFocusDoesNotUndoTheGamesPause) {
    audio.start(1, Effect, "hum.wav", true, 1);
    audio.start(2, Music, "hum.wav", true, 1);
    audio.setPauseForAppLostFocus(true);
    EXPECT_FALSE(isMoving(2));

    audio.setCategoryPause(Effect, true);
    audio.setPauseForAppLostFocus(false);
    EXPECT_TRUE(isMoving(2));
    EXPECT_FALSE(isMoving(1));

    audio.setCategoryPause(Effect, false);
    EXPECT_TRUE(isMoving(1));
}

TEST_F(AudioTest, AVoiceFreedWhilePausedObeysLostFocusWhenReused) {
    audio.start(1, Effect, "hum.wav", true, 1);
    audio.setCategoryPause(Effect, true);
    audio.stop(1);

    audio.start(2, Effect, "hum.wav", true, 1);
    EXPECT_TRUE(isMoving(2));
    audio.setPauseForAppLostFocus(true);
    EXPECT_FALSE(isMoving(2));
}

}  // namespace
}  // namespace kestrova
