/*
 * Deals from a shuffled array and refills it when a pass is over. The order itself is not saved:
 * it follows from the count, the seed and the number of reshuffles, so the constructor rebuilds it
 * by repeating them. Any change to the shuffling therefore changes what a saved state leads to.
 */
#include "app/ShuffledSequence.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ArrayUtil.h"
#include "app/Num.h"
#include "app/Rand.h"
#include "app/StringUtil.h"

namespace kestrova {

std::string ShuffledSequenceState::toString() const {
    return fmt::format("{}:{}:{}", seed, cur, reshuffleCount);
}

std::optional<ShuffledSequenceState> ShuffledSequenceState::fromString(std::string_view text) {
    std::vector<std::string> parts = StringUtil::split(text, ":");
    if (parts.size() < 2) return std::nullopt;
    // "7:3" becomes seed 7, position 3 and no reshuffles; parts after the third are dropped.
    parts.resize(3);
    return ShuffledSequenceState{Num::parseInt(parts[0]), Num::parseInt(parts[1]), Num::parseInt(parts[2])};
}

ShuffledSequence::ShuffledSequence(int count, int seed, bool reshuffleOnLoop, int cur, int reshuffleCount)
    : cur_(std::max(cur, 0)), seed_(seed), reshuffleOnLoop_(reshuffleOnLoop) {
    shuffleFromSeed(count);
    // A saved state may be damaged, and no real one counts further.
    const int passes = std::min(reshuffleCount, kReshuffleCountMax - 1);
    while (reshuffleOnLoop_ && reshuffleCount_ < passes) reshuffle();
}

ShuffledSequence ShuffledSequence::makeBasic(int count, int seed) {
    return ShuffledSequence(count, seed);
}

ShuffledSequence ShuffledSequence::makeReshufflingOnLoop(int count, int seed) {
    return ShuffledSequence(count, seed, true);
}

ShuffledSequence ShuffledSequence::makeFromState(int count, bool reshuffleOnLoop, const ShuffledSequenceState& state) {
    return ShuffledSequence(count, state.seed, reshuffleOnLoop, state.cur, state.reshuffleCount);
}

int ShuffledSequence::getNext() {
    if (array_.empty()) return 0;
    // The wrap waits for the next call, so a saved position may equal the count.
    if (cur_ >= count()) {
        cur_ = 0;
        // The count runs 0, 1, 2, 3 over four passes, and the fifth starts again from the seed.
        if (reshuffleOnLoop_ && reshuffleCount_ < kReshuffleCountMax - 1) {
            reshuffle();
        } else if (reshuffleOnLoop_) {
            shuffleFromSeed(count());
        }
    }
    return array_[cur_++];
}

void ShuffledSequence::shuffleFromSeed(int count) {
    Rand rand(seed_);
    array_ = ArrayUtil::makeShuffled(rand, count);
    reshuffleCount_ = 0;
}

void ShuffledSequence::reshuffle() {
    // Each reshuffle has its own generator: seed 10 uses 11, then 12, then 13. This lets the
    // constructor replay them without knowing how many draws were made.
    Rand rand(Num::wrappingAdd(seed_, ++reshuffleCount_));
    array_ = ArrayUtil::getShuffledWithMaxSeparation(array_, rand);
}

}  // namespace kestrova
