// What the carousel, the tutorial, the automated player and developers ask of the booth.

#include <algorithm>

#include "data/paper/PaperDef.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/inspect/Inspectable.h"

namespace kestrova {

// Answers questions about the booth from its present state and papers, storing nothing. Several of
// the answers also steer the booth itself: acceptNextTraveler, deskItem_testGiveable and the
// ambient sound depend on them, so a change of meaning here changes the game. The debug calls at
// the end are different, for they act on engine_ directly and skip the checks and movements of the
// desk.
bool Booth::checkHaveFloatingDeskItem() const {
    return std::ranges::any_of(papers_, [](const auto& paper) { return paper->deskItem->isFloating(); });
}

bool Booth::checkCurtainIsClosed() const {
    return !curtain_->open();
}

bool Booth::autoIsWorking() const {
    return stater_.isInState("working") || stater_.isInState("resisting");
}

bool Booth::autoIsEmpty() const {
    return stater_.isInState("empty");
}

bool Booth::autoIsBusyWithBorder() const {
    return stater_.isInState("busy-with-border");
}

bool Booth::autoIsAnimating() const {
    return engine_.opQueHasItems() || stater_.isInState("intro") || stater_.isInState("off") ||
           std::ranges::any_of(papers_, [](const auto& paper) { return paper->deskItem->isGiving(); });
}

std::shared_ptr<Paper> Booth::autoFindPaper(std::string_view paperId) const {
    // Compares the full idWithIndex, not def.id, so the caller must name the copy it means.
    const auto found = std::ranges::find_if(papers_, [&](const auto& paper) { return paper->idWithIndex == paperId; });
    return found == papers_.end() ? nullptr : *found;
}

int Booth::autoGetPaperCurPageIndex(std::string_view paperId) const {
    const auto paper = autoFindPaper(paperId);
    // -1 stands for a paper that is not in the booth.
    return paper ? paper->page() : -1;
}

bool Booth::autoHasBoothFactPath(std::string_view factPath) const {
    const auto showsIt = [&](const InspectablePtr& spot) { return spot->factPath == factPath; };
    // Looks at the posters and at the spots outside papers; facts printed on papers are not found
    // here.
    return std::ranges::any_of(posterInspectables(), showsIt) || std::ranges::any_of(nonPaperInspectables_, showsIt);
}

void Booth::debugStampAll(StampApprovalKind approvalType) {
    for (const auto& paper : papers_) {
        if (paper->def.stampable) engine_.stampPaper(paper->idWithIndex, approvalType);
    }
}

void Booth::debugGiveAll(std::string_view exceptPaperId) {
    // Goes through a copy, because giving a paper can lead to engine_onPaperRemoved, which erases
    // from papers_ and would break a loop over it. The copy also keeps the paper, and so its id,
    // alive.
    for (const auto& paper : PaperList(papers_)) {
        const std::string& id = paper->idWithIndex;
        if (id != exceptPaperId && engine_.canGivePaperToTraveler(id)) engine_.givePaperToTraveler(id);
    }
}

void Booth::debugGive(std::string paperId) {
    engine_.givePaperToTraveler(std::move(paperId));
}

}  // namespace kestrova
