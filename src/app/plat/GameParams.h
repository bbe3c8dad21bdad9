#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/plat/Platform.h"

namespace kestrova {

/// What a host hands to a new game.
struct GameParams {
    std::shared_ptr<Platform> platform;
    CommandLine commandLine;
    /// The launch seed. Without one the game draws its own.
    std::optional<int> randomSeed;
    /// Whether to resume an interrupted day.
    bool restoreFromStashIfPossible = true;
    /// Whether the settings offer the choice between the phone and the tablet layout.
    bool allowPhoneTabletPlatformChange = false;
};

}  // namespace kestrova
