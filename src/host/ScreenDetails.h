#pragma once

#include <string>
#include <utility>

#include "app/plat/PlatformKind.h"

namespace kestrova {

/// What is known of a device, and which layout follows from it.
struct ScreenDetails {
    enum class DeviceType { Desktop, Handheld, Other };

    PlatformKind detectPlatformKind() const;
    /// By the screen's shape and size alone.
    PlatformKind getSuggestedHandheldPlatformKind() const;
    /// Whether the settings offer the choice between the phone and the tablet layout: only on Android and on an iPad.
    /// Elsewhere `platover.sav` is the way to switch.
    bool allowsPhoneTabletPlatformChange() const;
    bool isIpad() const;
    /// The screen that a game of this kind is told of. On a desktop machine, a phone's or tablet's layout follows a
    /// portrait monitor; a landscape one would give it the widest canvas it allows, so a typical handheld's screen
    /// stands in for it.
    std::pair<int, int> screenSizeFor(PlatformKind kind) const;
    std::string toString() const;

    double aspect() const { return static_cast<double>(width) / height; }
    double deviceWidthInInches() const { return width / dpi; }

    int width = 0;
    int height = 0;
    double dpi = 96;
    DeviceType deviceType = DeviceType::Desktop;
    std::string model;
    bool isAndroid = false;
};

}  // namespace kestrova
