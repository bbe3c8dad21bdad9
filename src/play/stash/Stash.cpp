/*
 * Decides whether a snapshot can be resumed, and names it for the trace.
 */
#include "play/stash/Stash.h"

#include <fmt/format.h>

namespace kestrova {

bool StashedGame::isValid() const {
    // A default-constructed snapshot fails here, since its stashVersion is 0.
    if (stashVersion != kStashVersion || gameVersion != Version::str || !storyStateFacts) return false;
    switch (screen) {
        // A day in progress needs the booth and border records too, while a night needs the day
        // alone.
        case StashedGameScreen::DAY: return day && dayScreen;
        case StashedGameScreen::NIGHT: return day.has_value();
        case StashedGameScreen::END: return endId.has_value();
    }
    return false;
}

std::string StashedGame::getSoakId() const {
    // Without a day the id is 0, as in "night-0".
    const int dayId = day ? day->id : 0;
    switch (screen) {
        case StashedGameScreen::DAY: return fmt::format("day-{}-{}", dayId, day ? day->numMadeTravelers : 0);
        case StashedGameScreen::NIGHT: return fmt::format("night-{}", dayId);
        case StashedGameScreen::END: break;
    }
    return "end-" + endId.value_or("");
}

}  // namespace kestrova
