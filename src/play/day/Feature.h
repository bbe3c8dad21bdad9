#pragma once

#include <array>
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

constexpr auto enumNames(Feature) {
    return std::to_array<std::string_view>({"INSPECT", "GATE_DENIAL", "DETAIN", "FINGERPRINT", "SEARCH", "FILER",
                                            "SNIPING", "FORGERY", "CRIMINALS", "DENIAL_REASON", "BORDER_TARGET",
                                            "KEEP_ESCAPE_PASSPORTS", "SUICIDE_BOMBER", "HARDER"});
}

/// The scene that the border plays once the day's scripted travellers are through.
enum class Attack { NONE, RUNNER, RUNNERSHOT, BIKE, BIKESHOT, BIKERUNNER, TRUCK };

constexpr auto enumNames(Attack) {
    return std::to_array<std::string_view>({"NONE", "RUNNER", "RUNNERSHOT", "BIKE", "BIKESHOT", "BIKERUNNER", "TRUCK"});
}

}  // namespace kestrova
