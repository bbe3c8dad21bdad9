#pragma once

#include <string>

namespace kestrova {

class Lang;

enum class CitationType { WARNING, LASTWARNING, PENALTY };

/// One wrong decision of the inspector.
struct Citation {
    CitationType type = CitationType::WARNING;
    /// The reasons, one to a line.
    std::string message;
    /// The line shown under the reasons.
    std::string penaltyMessage;
    /// Taken from the day's pay; 0 for a warning.
    int penaltyCost = 0;

    Citation() = default;
    Citation(const Lang& lang, CitationType type, std::string message, int penaltyCost = 0);

    bool operator==(const Citation&) const = default;
};

}  // namespace kestrova
