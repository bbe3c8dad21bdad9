// The booth's part of the snapshot of an interrupted day.

#include <algorithm>
#include <ranges>

#include "data/paper/PaperDef.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/CriminalPoster.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/stash/Stash.h"

namespace kestrova {

StashedBooth Booth::makeStash() const {
    StashedBooth stash;
    stash.engine = engine_.makeStash();
    for (const auto& paper : papers_ | std::views::reverse) {
        if (auto state = paper->makeStash()) stash.paperStates.push_back(std::move(*state));
    }
    stash.shutterOpen = shutter_->open();
    stash.criminalPosterPinned = postersAreShown();
    // The time before the first call is not working time.
    stash.time = waitingForFirstTraveler_ ? 0 : time();
    return stash;
}

bool Booth::restoreFromStash(const StashedBooth& stash) {
    waitingForFirstTraveler_ = false;
    const std::vector<std::string> mountedPaperIds = storedMountedPaperIds();
    if (!engine_.restoreFromStash(stash.engine)) return false;

    restorePapers(stash);
    shutter_->snapToState(stash.shutterOpen);
    boothClock_.setTime(stash.time - StashedBooth::kGraceTime);
    consoleEnt_->setTravelerCount(stash.engine.numTravelers);
    if (criminalPoster_ && stash.criminalPosterPinned) criminalPoster_->show(true);
    applyMountedPaperIdsOrder(mountedPaperIds);
    stater_.go("empty", true);
    return true;
}

void Booth::restorePapers(const StashedBooth& stash) {
    // A record names only the kind of paper, so copies are told apart by their age.
    PaperList candidates = papers_;
    for (const StashedBoothPaperState& state : stash.paperStates | std::views::reverse) {
        const auto match =
            std::ranges::find_if(candidates, [&](const auto& paper) { return paper->def.id == state.id; });
        if (match == candidates.end()) continue;
        (*match)->restoreFromStash(state, (*match)->mountPos());
        candidates.erase(match);
    }
}

}  // namespace kestrova
