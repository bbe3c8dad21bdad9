/*
 * Splits the version at its last dot, into "1.4.0" and the build number 96.
 */
#pragma once

#include <optional>
#include <string_view>

#include "app/Num.h"

namespace kestrova::Version {

inline constexpr std::string_view str = "1.4.0.96";

constexpr std::string_view majorMinor() {
    return str.substr(0, str.rfind('.'));
}
inline std::optional<int> buildNum() {
    return Num::tryParseInt(str.substr(str.rfind('.') + 1));
}

}  // namespace kestrova::Version
