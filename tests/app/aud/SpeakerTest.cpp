/*
 * Drives a speaker and a music player over audio that records its calls, then compares what was
 * started and what is still playing. Frames have a fixed length of 0.1 seconds, so fades can be
 * counted in frames. A play returns a number, 0 if it was dropped, and that number is the key for
 * later volume, stop and isPlaying calls. Music goes through the same speaker as the effects.
 */
#include "app/aud/Speaker.h"

#include <gmock/gmock.h>

#include "app/aud/Music.h"
#include "support/app/RecordingAudio.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

class FewSounds : public SoundTable {
    const SoundDef* get(std::string_view id) const override {
        const auto found = std::ranges::find(sounds_, id, &SoundDef::id);
        // The result points into sounds_, which is not changed after construction, so it stays
        // valid as long as the table does.
        return found == sounds_.end() ? nullptr : &*found;
    }
    // File names equal ids here, which is why recorded starts can be compared with ids.
    const std::string& nextFilename(const SoundDef& sound) override { return sound.id; }

    std::vector<SoundDef> sounds_ = {{.id = "stamp"},
                                     {.id = "wind", .loop = true, .volScale = 0.5},
                                     {.id = "buzzer", .loop = true, .fade = 0},
                                     {.id = "printer", .room = "booth"}};
};

class SpeakerTest : public testing::Test {
protected:
    SpeakerTest() {
        Clock::fixedFrameDelta = 0.1;
        audio->holdOneShots = true;
        speaker.update();
    }
    // The frame length is static and would otherwise carry over into later tests of the same
    // process.
    ~SpeakerTest() override { Clock::fixedFrameDelta = 0; }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            music.update();
            speaker.update();
        }
    }

    // Declared in order of use: the speaker is built on the audio and the music on the speaker,
    // and destruction runs the other way.
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    Speaker speaker{audio, std::make_unique<FewSounds>()};
    Music music{speaker};
};

TEST_F(SpeakerTest, DropsUnknownSoundsOtherRoomsAndIgnoredOneShots) {
    EXPECT_EQ(speaker.play("kazoo"), 0);
    speaker.setRoom("yard");
    EXPECT_EQ(speaker.play("printer"), 0);
    // Holds for the current frame: stamp is dropped, the looping wind still starts, and after an
    // update stamp plays again.
    speaker.ignoreNonLoopingPlaysThisFrame();
    EXPECT_EQ(speaker.play("stamp"), 0);
    EXPECT_NE(speaker.play("wind"), 0);

    run(1);
    speaker.play("stamp");
    speaker.setRoom("booth");
    speaker.play("printer");
    // With no room set, a sound tied to a room plays as well.
    speaker.setRoom(std::nullopt);
    speaker.play("printer");
    EXPECT_THAT(audio->started, ElementsAre("wind", "stamp", "printer", "printer"));
}

TEST_F(SpeakerTest, APlayIsForgottenOnlyByAnUpdateAndNeverByItsFirst) {
    audio->holdOneShots = false;
    // The audio no longer holds one-shots, yet the number stays known through the first update and
    // goes with the second.
    const int failed = speaker.play("stamp");
    const int wind = speaker.play("wind");
    run(1);
    EXPECT_TRUE(speaker.isPlaying(failed));

    speaker.stop(wind);
    EXPECT_TRUE(speaker.isPlaying(wind));
    run(1);
    EXPECT_FALSE(speaker.isPlaying(failed) || speaker.isPlaying(wind));
}

TEST_F(SpeakerTest, FadesScaleTheSoundsOwnVolume) {
    const int wind = speaker.play("wind");
    speaker.setVolume(wind, 0, false);
    EXPECT_EQ(audio->playing.at(wind).volume, 0);
    // The fade takes 3 seconds: after 15 frames it is half way, 0.5 * 0.5 = 0.25, and after 30 it
    // reaches the sound's own 0.5.
    speaker.setVolume(wind, 1);
    run(15);
    EXPECT_NEAR(audio->playing.at(wind).volume, 0.25, 1e-9);
    run(15);
    EXPECT_EQ(audio->playing.at(wind).volume, 0.5);

    speaker.stop(wind, true);
    run(29);
    EXPECT_TRUE(speaker.isPlaying(wind));
    run(1);
    EXPECT_FALSE(speaker.isPlaying(wind));
}

TEST_F(SpeakerTest, AFadeOfNoLengthEndsAtOnce) {
    speaker.stop(speaker.play("buzzer"), true);
    run(1);
    EXPECT_TRUE(audio->playing.empty());
}

TEST_F(SpeakerTest, MusicSurvivesWhatIsDoneToTheEffects) {
    const int song = speaker.music("Theme");
    const int wind = speaker.play("wind");
    speaker.pauseAll();
    EXPECT_TRUE(audio->playing.at(wind).paused);
    EXPECT_FALSE(audio->playing.at(song).paused);

    speaker.stopAll();
    EXPECT_THAT(audio->playing, ElementsAre(testing::Key(song)));
    speaker.stopAll(false, false);
    EXPECT_TRUE(audio->playing.empty());
}

TEST_F(SpeakerTest, OnlyTheLastSongAskedForStartsAndOnlyAfterTheFade) {
    music.play("Theme");
    music.play("Theme");
    // At 100 beats a minute, 9.6 seconds are 9.6 * 100 / 60 = 16 beats.
    audio->playing.begin()->second.position = 9.6;
    run(1);
    EXPECT_NEAR(music.beat(), 16, 1e-9);

    music.play("Lament");
    // Replaces Lament while Theme is still fading, so Lament does not start at all.
    music.play("Victory");
    run(38);
    EXPECT_THAT(audio->started, ElementsAre("Theme.ogg"));
    run(4);
    EXPECT_THAT(audio->started, ElementsAre("Theme.ogg", "Victory.ogg"));

    music.play(std::nullopt);
    run(42);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(audio->started.size(), 2u);
}

TEST(MusicBeat, FollowsTheTempoMapBothWays) {
    const MusicBeat title;
    // The second stretch runs at 102.5 beats a minute: 24 beats take 14.05 seconds, and 9.6 +
    // 14.05 = 23.65.
    const std::pair<double, double> beatsAtTimes[] = {{0, 0}, {9.6, 16}, {23.65, 40}, {104.79, 192}};
    for (const auto& [time, beat] : beatsAtTimes) {
        EXPECT_NEAR(title.getBeat(time), beat, 0.01);
        EXPECT_NEAR(title.getTime(beat), time, 0.01);
    }
    EXPECT_EQ(title.getBeat(-1), 0);
    EXPECT_EQ(title.getBeat(500), 192);
    EXPECT_EQ(std::tuple(title.getBpm(39.9), title.getBpm(40), title.getBpm(200)), std::tuple(102.5, 105, 100));
    EXPECT_NEAR(MusicBeat(120).getBeat(30), 60, 1e-9);
}

}  // namespace
}  // namespace kestrova
