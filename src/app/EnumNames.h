#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrova {

/// An enumeration whose cases count up from 0 and have one name table, declared beside it in its namespace:
///
///     enum class Side { LEFT, RIGHT };
///     constexpr auto enumNames(Side) { return std::to_array<std::string_view>({"LEFT", "RIGHT"}); }
template <class Enum>
concept NamedEnum = requires(Enum value) {
    enumNames(value);
};

template <NamedEnum Enum>
constexpr std::string_view enumName(Enum value) {
    return enumNames(value).at(static_cast<size_t>(value));
}

template <NamedEnum Enum>
constexpr std::optional<Enum> enumFromName(std::string_view name) {
    const auto names = enumNames(Enum{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace kestrova
