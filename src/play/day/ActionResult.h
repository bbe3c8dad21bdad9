#pragma once

#include <string>

namespace kestrova {

/// What applying one operation changed.
struct ActionResult {
    enum class Kind { NONE, ADDEDPAPER, REMOVEDPAPER, UPDATEDFACTS, SPEAK };

    Kind kind = Kind::NONE;
    /// The paper that the booth must refresh.
    std::string paperId;

    // With SPEAK. A text that is not empty is already in the transcript.
    std::string text;
    bool fromTraveler = false;
    bool pauseAfter = false;
};

}  // namespace kestrova
