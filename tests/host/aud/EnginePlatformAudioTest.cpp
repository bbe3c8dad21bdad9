/*
 * Plays small generated WAV files through the audio engine and checks what it mixed into memory
 * and where each sound has got to. The fixture fixes the frame length, so that a number of updates
 * stands for an exact stretch of sound, and the tests judge by the last mix or by play positions.
 * Most levels are compared as ratios to a reference taken in the same test, which keeps the
 * mixer's own gain out of the figures. The budget tests limit the memory for decoded clips and
 * find out which are still held by deleting the files.
 */
#include "host/aud/EnginePlatformAudio.h"

#include <AL/al.h>

#include <cmath>

#include <gtest/gtest.h>

#include "app/plat/Files.h"
#include "support/app/TempDir.h"

namespace kestrova {
namespace {

using enum AudioCategory;

/// Little-endian, as in a WAV file.
std::string bytes(auto value, int count) {
    // Copies the value's first bytes as they lie in memory, so the order holds on a little-endian
    // machine. The count must not exceed the value's size; a smaller one keeps the low bytes, as
    // in bytes(100, 3) for a 24-bit sample.
    return std::string(reinterpret_cast<const char*>(&value), count);
}

/// One second of a steady level, as a mono WAV file: of whole numbers (format 1) or of floats (format 3).
std::string steadyWav(const std::string& sample = bytes(8000, 2), int format = 1) {
    constexpr int kRate = 8000;
    const int size = static_cast<int>(sample.size());
    // The RIFF size leaves out its own 8 bytes of the 44-byte header, hence 36 plus the data. With
    // 2-byte samples the data is 16,000 bytes.
    std::string wav = "RIFF" + bytes(36 + size * kRate, 4) + "WAVEfmt " + bytes(16, 4) + bytes(format, 2) +
                      bytes(1, 2) + bytes(kRate, 4) + bytes(size * kRate, 4) + bytes(size, 2) + bytes(8 * size, 2) +
                      "data" + bytes(size * kRate, 4);
    for (int frame = 0; frame < kRate; ++frame) wav += sample;
    return wav;
}

/// The real mixer, mixing into memory in steps of a tenth of a second.
class AudioTest : public testing::Test {
protected:
    explicit AudioTest(std::size_t clipBudgetBytes = ClipLibrary::kBudgetBytes)
        : audio(dir / "clips", AudioDevice::Output::Memory, clipBudgetBytes) {
        // The frame length is static and outlives the fixture, so the destructor sets it back to 0
        // for whichever test comes next.
        Clock::fixedFrameDelta = 0.1;
        files::replace(dir / "clips/hum.wav", steadyWav());
    }
    ~AudioTest() override { Clock::fixedFrameDelta = 0; }

    void run(int steps) {
        for (int step = 0; step < steps; ++step) audio.update();
    }
    // Measuring moves the sound on: two updates are 0.2 s at the usual step, which counts towards
    // any position checked later. The sign is kept for tests that must tell clipping from
    // wrapping.
    double signedLevel() {
        run(2);
        return audio.device()->lastMix().back();
    }
    double level() { return std::abs(signedLevel()); }
    // A negative position means that no sound plays under this id.
    bool isPlaying(int playId) const { return audio.getPlayPosition(playId) >= 0; }
    // The 0.2 s between the readings is no whole number of turns of the one-second clip, so a loop
    // can't come back to the same position and look paused.
    bool isMoving(int playId) {
        const double before = audio.getPlayPosition(playId);
        run(2);
        return audio.getPlayPosition(playId) != before;
    }

    // Declared before audio, which takes its path when it is built and is destroyed before the
    // folder goes.
    TempDir dir;
    EnginePlatformAudio audio;
};

TEST_F(AudioTest, AOneShotEndsAndALoopStartsOver) {
    audio.start(1, Effect, "hum.wav", false, 1);
    audio.start(2, Effect, "hum.wav", true, 1);
    run(6);
    // Six steps make 0.6 s; the tolerance also accepts a position that is one step behind, 0.5.
    EXPECT_NEAR(audio.getPlayPosition(1), 0.55, 0.06);
    run(7);
    EXPECT_FALSE(isPlaying(1));
    // Thirteen steps are 1.3 s, so the loop is 0.3 s into its second turn, or 0.2 if a step
    // behind.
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
        // The minimum runs over the whole mix of the step, so even a single silent sample fails.
        ASSERT_GT(std::ranges::min(audio.device()->lastMix()), 0.9 * full) << step;
    }
    // The two updates in level() and these 703 make 70.5 s, which is half way through a turn. A
    // lost or repeated stretch would shift this.
    EXPECT_NEAR(audio.getPlayPosition(2), 0.5, 0.01);
}

TEST_F(AudioTest, MusicGoesOnAfterAFrameThatOutlastsWhatWasQueued) {
    audio.start(1, Music, "hum.wav", true, 1);
    const double full = level();
    // One frame as long as forty turns of the clip, to run the stream dry.
    Clock::fixedFrameDelta = 40;
    run(1);
    Clock::fixedFrameDelta = 0.1;
    EXPECT_NEAR(level() / full, 1, 0.01);
    EXPECT_TRUE(isMoving(1));
}

TEST_F(AudioTest, BadClipsAndTheThirtyThirdSoundAreDropped) {
    files::replace(dir / "clips/damaged.ogg", "OggS and then nonsense");
    // The last name leads back to hum.wav, which does exist, so it is the path out of the folder
    // that is refused and not a missing file.
    for (const char* name : {"missing.wav", "damaged.ogg", "", "../clips/hum.wav"}) {
        audio.start(100, Effect, name, false, 1);
        audio.start(100, Music, name, true, 1);
        EXPECT_FALSE(isPlaying(100)) << name;
    }
    // Thirty-two sounds may play at once. One more is dropped and takes no voice from an older
    // sound, but a stopped sound makes room again.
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
    // Guards the ratios below, which would say nothing if the reference were silent.
    ASSERT_GT(full, 0.05);

    audio.setCategoryVolume(Effect, 0);
    // A volume above 1 counts as 1, so the level must stay as it was.
    audio.setCategoryVolume(Music, 2);
    EXPECT_NEAR(level() / full, 1, 0.01);
    audio.setCategoryVolume(Music, 0.5);
    audio.setVolume(1, 0.5);
    EXPECT_NEAR(level() / full, 0.25, 0.01);

    audio.stop(1);
    audio.start(2, Effect, "hum.wav", true, 1);
    run(10);
    // The category was muted before this sound began, so the volume must also reach sounds that
    // start later.
    EXPECT_NEAR(level(), 0, 0.001);
}

TEST_F(AudioTest, ClipsKeepTheirFinestStepAndWhatOvershootsIsClippedNotWrapped) {
    // Below the finest step of 16 bits; and half again full scale, as a decoded Ogg file may be.
    files::replace(dir / "clips/faint.wav", steadyWav(bytes(100, 3)));
    files::replace(dir / "clips/loud.wav", steadyWav(bytes(1.5f, 4), 3));
    audio.start(1, Effect, "hum.wav", true, 1);
    // The hum's samples are 8000 of 32768, so scaling its level up gives what a full-scale sample
    // would come out as.
    const double fullScale = level() * 32768 / 8000;
    audio.stop(1);

    audio.start(2, Effect, "faint.wav", true, 1);
    // The expected value is about 0.0000119, while one step of 16 bits is about 0.0000305. The
    // tolerance is under one 24-bit step, so a sample rounded to zero fails.
    EXPECT_NEAR(signedLevel() / fullScale, 100.0 / (1 << 23), 1e-7);
    audio.stop(2);
    for (const AudioCategory category : {Effect, Music}) {
        audio.start(3, category, "loud.wav", true, 1);
        // Needs the signed level: a sample that wrapped round would turn negative, and its
        // absolute value could hide that.
        EXPECT_GT(signedLevel() / fullScale, 0.99) << static_cast<int>(category);
        audio.stop(3);
    }
}

TEST_F(AudioTest, RegainedFocusDoesNotUndoTheGamesPause) {
    audio.start(1, Effect, "hum.wav", true, 1);
    audio.start(2, Music, "hum.wav", true, 1);
    audio.setPauseForAppLostFocus(true);
    EXPECT_FALSE(isMoving(2));

    // The game pauses effects while the focus is away, so the two reasons overlap and giving the
    // focus back must lift just one of them.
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

    // The category's pause holds the sounds that were there when it was set; one started
    // afterwards plays, even if it takes over the voice of a paused one.
    audio.start(2, Effect, "hum.wav", true, 1);
    EXPECT_TRUE(isMoving(2));
    audio.setPauseForAppLostFocus(true);
    EXPECT_FALSE(isMoving(2));
}

/// Clips a to d, of 16,000 bytes each once decoded, and room for two and a half of them.
class ClipBudgetTest : public AudioTest {
protected:
    ClipBudgetTest() : AudioTest(40'000) {
        for (const char name : kNames) files::replace(dir / "clips" / file(name), steadyWav());
    }

    static std::string file(char name) { return std::string(1, name) + ".wav"; }
    /// Whether the clip starts; it is stopped again at once.
    bool plays(char name) {
        // Starting a clip also makes it the most recently started, so the order of these calls
        // decides what is let go next.
        audio.start(99, Effect, file(name), false, 1);
        const bool started = isPlaying(99);
        audio.stop(99);
        return started;
    }
    /// The clips that are still decoded, which play with their files gone.
    std::string kept() {
        // With the files gone, a clip that was let go can't be decoded again, so asking for it
        // neither succeeds nor pushes out another.
        for (const char name : kNames) std::filesystem::remove(dir / "clips" / file(name));
        std::string kept;
        for (const char name : kNames) {
            if (plays(name)) kept += name;
        }
        return kept;
    }

    static constexpr std::string_view kNames = "abcd";
};

TEST_F(ClipBudgetTest, ClipsThatArePlayingOrPausedStayOverTheBudget) {
    audio.start(1, Effect, "a.wav", true, 1);
    audio.setCategoryPause(Effect, true);
    audio.start(2, Effect, "b.wav", true, 1);
    // c takes the total over with nothing else to let go, and d lets c go.
    EXPECT_TRUE(plays('c'));
    EXPECT_TRUE(plays('d'));
    // OpenAL refuses to delete a buffer that a source still holds, so an attempt to let a or b go
    // could show up here.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);

    audio.setCategoryPause(Effect, false);
    EXPECT_TRUE(isMoving(1));
    EXPECT_TRUE(isMoving(2));
    audio.stop(1);
    audio.stop(2);
    // Together these take 48,000 bytes against a budget of 40,000: stopping a sound does not by
    // itself let its clip go.
    EXPECT_EQ(kept(), "abd");
}

struct Starts {
    std::string_view started;
    std::string_view kept;

    friend void PrintTo(const Starts& starts, std::ostream* out) { *out << starts.started; }
};

class ClipBudgetOrderTest : public ClipBudgetTest, public testing::WithParamInterface<Starts> {};

TEST_P(ClipBudgetOrderTest, TheLongestUnstartedGoesAndPlaysAgainWhenAskedFor) {
    // For "abac", the second a makes b the longest unstarted, so c, which brings the total to
    // 48,000 bytes, pushes b out. A further b is read from its file again and pushes out a,
    // leaving "bc".
    for (const char name : GetParam().started) EXPECT_TRUE(plays(name)) << name;
    EXPECT_EQ(kept(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(, ClipBudgetOrderTest,
                         testing::Values(Starts{"ab", "ab"}, Starts{"abc", "bc"}, Starts{"abac", "ac"},
                                         Starts{"abacb", "bc"}),
                         [](const auto& info) { return std::string(info.param.started); });

}  // namespace
}  // namespace kestrova
