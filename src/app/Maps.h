#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <tsl/ordered_map.h>

namespace kestrova {

/// Lets maps with text keys be searched by `std::string_view` without making a string.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// For lookups only: its order differs between builds, so never let a walk over it decide anything.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

/// Walks in insertion order. Its iterators are read-only: change a value through `it.value()`.
template <class Value>
using OrderedMap = tsl::ordered_map<std::string, Value, StringHash, std::equal_to<>>;

/// Text values by key, walked in key order. MapUtil gives typed access and the stored forms.
using StringMap = std::map<std::string, std::string, std::less<>>;

}  // namespace kestrova
