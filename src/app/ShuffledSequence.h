#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// The saved position of a `ShuffledSequence`.
struct ShuffledSequenceState {
    int seed = 0;
    int cur = 0;
    int reshuffleCount = 0;

    /// "seed:cur:reshuffleCount"
    std::string toString() const;
    /// None with fewer than two parts; a part that cannot be read is 0.
    static std::optional<ShuffledSequenceState> fromString(std::string_view text);

    bool operator==(const ShuffledSequenceState&) const = default;
};

/// Deals the indices 0 to count - 1 in a seeded order, endlessly.
class ShuffledSequence {
public:
    /// A reshuffling sequence comes back to its first order after this many passes.
    static constexpr int kReshuffleCountMax = 4;

    ShuffledSequence(int count, int seed, bool reshuffleOnLoop = false, int cur = 0, int reshuffleCount = 0);

    /// Repeats one order.
    static ShuffledSequence makeBasic(int count, int seed);
    /// Reshuffles for each pass, so that an index dealt late does not come back early.
    static ShuffledSequence makeReshufflingOnLoop(int count, int seed);
    static ShuffledSequence makeFromState(int count, bool reshuffleOnLoop, const ShuffledSequenceState& state);

    /// 0 for an empty sequence, although that is no valid index.
    int getNext();
    ShuffledSequenceState getState() const { return {seed_, cur_, reshuffleCount_}; }
    int count() const { return static_cast<int>(array_.size()); }

private:
    void shuffleFromSeed(int count);
    void reshuffle();

    std::vector<int> array_;
    int cur_;
    int seed_;
    bool reshuffleOnLoop_;
    int reshuffleCount_ = 0;
};

}  // namespace kestrova
