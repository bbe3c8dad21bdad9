#pragma once

#include <optional>
#include <string_view>

namespace kestrova {

/// A tool or a rule that a day switches on. The day table names them, and scripts find them in "Day/Features".
enum class Feature {
    INSPECT,
    GATE_DENIAL,
    DETAIN,
    FINGERPRINT,
    SEARCH,
    FILER,
    SNIPING,
    FORGERY,
    CRIMINALS,
    DENIAL_REASON,
    BORDER_TARGET,
    KEEP_ESCAPE_PASSPORTS,
    SUICIDE_BOMBER,
    HARDER,
};

/// The scene that the border plays once the day's scripted travellers are through.
enum class Attack { NONE, RUNNER, RUNNERSHOT, BIKE, BIKESHOT, BIKERUNNER, TRUCK };

/// Lookups by the exact name of the case.
std::optional<Feature> findFeature(std::string_view name);
std::optional<Attack> findAttack(std::string_view name);

}  // namespace kestrova
