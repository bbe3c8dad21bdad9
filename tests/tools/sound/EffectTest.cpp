/*
 * Renders the sound effects and measures the clips, then compares the list of effects with the
 * game's sound table. The limits on level, peak, offset and ends apply to each variant of each
 * effect. The loudness measure behind the level check is itself tested on plain tones.
 */
#include "sound/Effect.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <numeric>
#include <regex>

#include "SoundChecks.h"
#include "sound/Mastering.h"
#include "sound/Sources.h"

namespace kestrova::sound {
namespace {

TEST(Effect, EveryClipIsLevelledUnclippedAndFreeOfClicks) {
    for (const Effect& effect : allEffects()) {
        for (int variant = 0; variant < effect.variants; ++variant) {
            SCOPED_TRACE(effect.fileName(variant));
            const Signal clip = effect.render(variant);
            ASSERT_GT(clip.seconds(), 0.01);
            EXPECT_NEAR(loudness(clip), double(effect.level), 1);
            EXPECT_LT(clip.peak(), 0.9);
            EXPECT_NEAR(std::reduce(clip.samples.begin(), clip.samples.end(), 0.0) / clip.samples.size(), 0, 0.005);
            // A loop is heard across its seam, so the step there must be small; other clips start
            // and end at zero to avoid a click.
            if (effect.loops) {
                EXPECT_LE(seamStep(clip), 1);
            } else {
                EXPECT_EQ(clip.samples.front(), 0);
                EXPECT_EQ(clip.samples.back(), 0);
            }
        }
    }
}

TEST(Effect, VariantsDifferButEachIsAlwaysTheSame) {
    const Effect effect = handlingEffects().front();
    EXPECT_EQ(effect.render(1).samples, effect.render(1).samples);
    EXPECT_NE(effect.render(0).samples, effect.render(1).samples);
}

TEST(Effect, TheSoundTableListsExactlyWhatIsMade) {
    std::map<std::string, std::string> made, listed;
    for (const Effect& effect : allEffects()) {
        // Both maps must build identical strings: "a.wav b.wav " for variants and "a.wav looping"
        // for a loop.
        for (int variant = 0; variant < effect.variants; ++variant) made[effect.id] += effect.fileName(variant) + " ";
        if (effect.loops) made[effect.id] += "looping";
    }

    // Matching goes line by line, so an element has to stand on one line with id, file and loop in
    // this order. Without a file the name is the id plus ".wav".
    const std::regex element(R"re(<sound id="([^"]+)"(?: file="([^"]+)")?( loop="true")?)re");
    std::ifstream table(sourceRoot() / "content/assets/data/Sounds.xml");
    for (std::string line; std::getline(table, line);) {
        if (std::smatch match; std::regex_search(line, match, element)) {
            listed[match[1]] += match[2].matched ? match.str(2) : match.str(1) + ".wav";
            listed[match[1]] += match[3].matched ? " looping" : " ";
        }
    }
    EXPECT_EQ(listed, made);
}

TEST(Mastering, LoudnessIsTheLevelOfTheLoudestMoment) {
    EXPECT_NEAR(loudness(tone(1, 1000)), -3, 0.2);
    // A gain of 0.1 is 20 dB less, hence -3 - 20 = -23. Averaging over the five mostly silent
    // seconds would give far less.
    EXPECT_NEAR(loudness(Signal(5).add(2, tone(0.2, 1000), 0.1)), -23, 0.2);
    // A tone this low must count for much less than one at 1000 Hz.
    EXPECT_LT(loudness(tone(1, 40)), -15);
}

}  // namespace
}  // namespace kestrova::sound
