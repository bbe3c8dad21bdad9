#pragma once

#include <array>
#include <string_view>

#include "app/EnumNames.h"

namespace kestrova {

/// A convenience of the booth that can be bought at night. The names are stored in saves and used by night events.
enum class Upgrade { INSPECT_HOTKEY, INSPECT_DOUBLECLICK, RULEBOOK_TABS, STAMPBAR_HOTKEY, BOOTH_MULTITOUCH };

constexpr auto enumNames(Upgrade) {
    return std::to_array<std::string_view>(
        {"INSPECT_HOTKEY", "INSPECT_DOUBLECLICK", "RULEBOOK_TABS", "STAMPBAR_HOTKEY", "BOOTH_MULTITOUCH"});
}

/// Which upgrades make sense on the device.
enum class UpgradeSet { FOR_UNKNOWN, FOR_DESKTOP, FOR_TABLET, FOR_PHONE };

}  // namespace kestrova
