#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace kestrova {

/// A convenience of the booth that can be bought at night. The names are stored in saves and used by night events.
enum class Upgrade { INSPECT_HOTKEY, INSPECT_DOUBLECLICK, RULEBOOK_TABS, STAMPBAR_HOTKEY, BOOTH_MULTITOUCH };

/// Which upgrades make sense on the device.
enum class UpgradeSet { FOR_UNKNOWN, FOR_DESKTOP, FOR_TABLET, FOR_PHONE };

inline constexpr std::array<std::string_view, 5> kUpgradeNames{"INSPECT_HOTKEY", "INSPECT_DOUBLECLICK", "RULEBOOK_TABS",
                                                               "STAMPBAR_HOTKEY", "BOOTH_MULTITOUCH"};

constexpr std::string_view toString(Upgrade upgrade) {
    return kUpgradeNames[static_cast<size_t>(upgrade)];
}

constexpr std::optional<Upgrade> upgradeFromName(std::string_view name) {
    for (size_t i = 0; i < kUpgradeNames.size(); ++i)
        if (kUpgradeNames[i] == name) return static_cast<Upgrade>(i);
    return std::nullopt;
}

}  // namespace kestrova
