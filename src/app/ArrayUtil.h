#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "app/Rand.h"

/// Random picks and shuffles.
namespace kestrova::ArrayUtil {

/// A pointer to a random element, or null when there are none. Draws once either way.
template <class Items>
auto* pickRandomItem(Items& items, Rand& rand) {
    const int index = rand.below(static_cast<int>(std::size(items)));
    return std::empty(items) ? nullptr : &items[index];
}

/// A copy of a random element, or none when there are none. Draws once either way.
template <class Items>
std::optional<typename Items::value_type> getRandomItem(const Items& items, Rand& rand) {
    if (const auto* item = pickRandomItem(items, rand)) return *item;
    return std::nullopt;
}

/// 0 to count - 1 in a random order, made with exactly `count` draws.
std::vector<int> makeShuffled(Rand& rand, int count);

/// A new order of distinct values in which those that came last stay away from the front.
std::vector<int> getShuffledWithMaxSeparation(std::span<const int> array, Rand& rand);

template <class Items, class Value>
bool contains(const Items& items, const Value& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

/// -1 when the value is not there.
template <class Items, class Value>
int indexOf(const Items& items, const Value& value) {
    const auto found = std::find(std::begin(items), std::end(items), value);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

}  // namespace kestrova::ArrayUtil
