#pragma once

#include <string>

#include "app/plat/PlatformKind.h"

namespace kestrova {

/// What is known of a device, and which layout follows from it.
struct ScreenDetails {
    enum class DeviceType { Desktop, Handheld, Other };

    PlatformKind detectPlatformKind() const;
    /// By the screen's shape and size alone.
    PlatformKind getSuggestedHandheldPlatformKind() const;
    /// Whether the player may choose between the two portrait layouts.
    bool suitsBothHandheldKinds() const;
    std::string toString() const;

    double aspect() const { return static_cast<double>(width) / height; }
    double deviceWidthInInches() const { return width / dpi; }

    int width = 0;
    int height = 0;
    double dpi = 96;
    DeviceType deviceType = DeviceType::Desktop;
    std::string model;
};

}  // namespace kestrova
