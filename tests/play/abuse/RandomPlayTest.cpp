// Random input over the whole game, in rounds that each replay from their seed. For a long run under the sanitizers set
// KESTROVA_RANDOM_FRAMES, and give each process a KESTROVA_RANDOM_SEED of its own, for its first round.

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Num.h"
#include "play/abuse/RandomPlayer.h"

namespace kestrova {
namespace {

constexpr int kFramesPerRound = 10000;

void playRound(int seed, Tally& tally) {
    RandomPlayer player(seed, tally);
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
        try {
            player.frame();
        } catch (const std::exception& error) {
            FAIL() << fmt::format("Seed {}, frame {} ({}): {}", seed, frame, player.describe(), error.what());
        }
        ++tally["frames"];
    }
}

TEST(RandomPlay, BreaksNothing) {
    const char* wantedSeed = std::getenv("KESTROVA_RANDOM_SEED");
    const int firstSeed = wantedSeed ? Num::parseInt(wantedSeed) : 1;
    const int roundCount = randomFrameCount(12 * kFramesPerRound) / kFramesPerRound;

    Tally tally;
    for (int seed = firstSeed; seed < firstSeed + roundCount; ++seed) {
        // A crash leaves no other clue.
        fmt::print(stderr, "Seed {}\n", seed);
        playRound(seed, tally);
    }

    for (const auto& [what, count] : tally) fmt::print("{:9} {}\n", count, what);
    if (wantedSeed) return;
    for (const char* what : {"screen NightScreen", "screen EndScreen", "citation", "paused"})
        EXPECT_THAT(tally, testing::Contains(testing::Key(what))) << "The run has become too shallow";
}

}  // namespace
}  // namespace kestrova
