#pragma once

#include <string_view>

namespace kestrova {

/// The kind of device that the game lays itself out for.
enum class PlatformKind { DESKTOP, TABLET, PHONE };

constexpr std::string_view toString(PlatformKind kind) {
    constexpr std::string_view kNames[] = {"DESKTOP", "TABLET", "PHONE"};
    return kNames[static_cast<int>(kind)];
}

}  // namespace kestrova
