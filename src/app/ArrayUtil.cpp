/*
 * Builds new orders from the draws of the given generator, so equal generator states give equal
 * results.
 */
#include "app/ArrayUtil.h"

#include <numeric>
#include <utility>

namespace kestrova::ArrayUtil {

std::vector<int> makeShuffled(Rand& rand, int count) {
    std::vector<int> array(std::max(count, 0));
    std::iota(array.begin(), array.end(), 0);
    for (int left = count; left > 0; --left) std::swap(array[left - 1], array[rand.below(left)]);
    return array;
}

std::vector<int> getShuffledWithMaxSeparation(std::span<const int> array, Rand& rand) {
    // Of 10 values 4 wait and 6 are open to the first pick. Each pick lets in one more, so the
    // last value joins after the fourth and comes fifth at the earliest.
    const int heldBack = std::max(static_cast<int>(array.size()) / 2 - 1, 0);
    auto waiting = array.end() - heldBack;
    std::vector<int> candidates(array.begin(), waiting);
    std::vector<int> result;
    while (!candidates.empty()) {
        const auto picked = candidates.begin() + rand.below(static_cast<int>(candidates.size()));
        result.push_back(*picked);
        candidates.erase(picked);
        if (waiting != array.end()) candidates.push_back(*waiting++);
    }
    return result;
}

}  // namespace kestrova::ArrayUtil
