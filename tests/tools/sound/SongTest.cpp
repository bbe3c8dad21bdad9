/*
 * Checks the path of a song from its text to an encoded clip. The plain tests parse short songs,
 * or load the theme, and compare notes, timing and failure messages. The fixture's tests work on
 * one temporary file, removed after each of them: they decode what was written, compare its raw
 * bytes or expect the write to fail.
 */
#include "sound/Song.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "SoundChecks.h"
#include "app/Failure.h"
#include "sound/ClipFile.h"
#include "sound/Mastering.h"
#include "sound/Sources.h"

namespace kestrova::sound {
namespace {

using namespace testing;

class SongFile : public Test {
protected:
    void TearDown() override { std::filesystem::remove(file); }

    std::string bytes() const {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // The process id keeps test runs that go on at the same time off each other's file.
    std::filesystem::path file = TempDir() + "kestrova-song-" + std::to_string(getpid()) + ".ogg";
};

TEST(Song, ReadsNotesChordsRestsAndShiftedPhrases) {
    // The rest fills the bar, 0.5 + 0.5 + 2 = 3 beats, as F#4 keeps the length before it. After
    // the 3-beat chord the phrase comes twice, two semitones lower (C4 is 58, not 60): 3 + 3 + 3 =
    // 9 beats, or 9 seconds at 60 a minute.
    const Song song = Song::parse("meter 3\ntempo 1:60\n"
                                  "phrase p C4:.5 F#4 r:2 |  // a comment\n"
                                  "voice flute 1 Bb2,D3:3\n"
                                  "   $p-2*2\n");
    EXPECT_THAT(song.voices.at(0).phrase.notes,
                ElementsAre(FieldsAre(0, 3, 46), FieldsAre(0, 3, 50), FieldsAre(3, 0.5, 58), FieldsAre(3.5, 0.5, 64),
                            FieldsAre(6, 0.5, 58), FieldsAre(6.5, 0.5, 64)));
    EXPECT_EQ(song.seconds(), 9);
}

TEST(Song, NamesItsMistakes) {
    const std::pair<std::string, const char*> cases[] = {
        {"voice flute 1 C4:3 | D4", "Bar line off the beat in flute"},
        {"voice flute 1 H4", "Not a pitch: H4"},
        {"voice flute 1 C4:0", "Not above zero: 0"},
        {"voice kazoo 1 C4", "Unknown instrument: kazoo"},
        {"voice flute 1 $lost", "Unknown phrase: lost"},
        {"voice flute 1 C4\nvoice bass 1 C2:2", "Not as long as the first voice: bass"},
        {"voice flute", "Bad statement: voice"},
        {"", "No voice"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Song::parse("tempo 1:60\n" + mistake.first); },
                    ThrowsMessage<Failure>(StrEq(mistake.second)));
    }
}

TEST(Song, TheThemeKeepsTimeWithTheTitleLogo) {
    const Song theme = loadSong(sourceRoot() / "tools/sound/songs/Theme.song");
    EXPECT_EQ(theme.voices.front().phrase.beats, 192);
    // Sixteen beats in 9.6 s average 100 a minute, but all 192 in 104.79 s about 110: the tempo
    // has to change on the way.
    EXPECT_NEAR(theme.secondsAt(16), 9.6, 0.001);
    EXPECT_NEAR(theme.secondsAt(40), 23.65, 0.005);
    EXPECT_NEAR(theme.seconds(), 104.79, 0.005);
}

TEST_F(SongFile, EverySongIsLevelledAndLoopsCleanlyOnceEncoded) {
    ASSERT_FALSE(songFiles().empty());
    for (const auto& source : songFiles()) {
        SCOPED_TRACE(source.string());
        const Song song = loadSong(source);
        writeClip(file, song.render());
        const Signal heard = readClip(file);
        // The count must match exactly, since padding left by the encoder would be heard as a gap
        // in the loop.
        ASSERT_EQ(heard.samples.size(), toSamples(song.seconds()));
        EXPECT_NEAR(loudness(heard), Song::kLoudness, 1);
        EXPECT_LT(heard.peak(), 0.95);
        EXPECT_LE(seamStep(heard), 1);
    }
}

TEST_F(SongFile, TheSameSignalGivesTheSameBytes) {
    writeClip(file, tone(1, 440).gain(0.5));
    const std::string first = bytes();
    writeClip(file, tone(1, 440).gain(0.5));
    EXPECT_TRUE(bytes() == first);
}

TEST_F(SongFile, AFailedWriteIsReported) {
    EXPECT_THROW(writeClip(file / "no-folder.wav", tone(0.1, 440)), Failure);
}

}  // namespace
}  // namespace kestrova::sound
