// The booth's side of its tools: the action buttons, the shutter's switch and the inspection.

#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/StoryState.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/CriminalPoster.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/Inspectable.h"

namespace kestrova {

// The button is told by its address, and whatever is neither the detain nor the search button
// counts as the fingerprint button, so a further button on this handler would need a case of its
// own.
void Booth::dropButton_onClick(const Button& button) {
    const EngineAction action = &button == detainButton_.get()   ? EngineAction::DETAIN
                                : &button == searchButton_.get() ? EngineAction::SEARCH
                                                                 : EngineAction::FINGERPRINT;
    // A button can still be pressed on its way up, and a script can leave one down after the traveller has gone.
    if (!engine_.getEnabled(action) || !travelerIsAtWindow()) return;

    engine_.clickAction(action);
    if (action == EngineAction::DETAIN) stater_.go("waiting-to-detain");
    if (action == EngineAction::SEARCH) startSearch();
}

void Booth::startSearch() {
    // The photo waits for the curtain's callback, and by then he may have left or another may
    // stand there. The weak pointer remembers who was searched without keeping him alive, and the
    // print happens only if he is still the engine's traveller.
    curtain_->close([this, searched = std::weak_ptr(engine_.env.traveler)] {
        if (travelerIsAtWindow() && searched.lock() == engine_.env.traveler) engine_.printSearchPhoto();
    });
}

void Booth::shutterSwitch_onClick() {
    if (autoIsBusyWithBorder()) return;
    const bool wasOpen = shutter_->open();
    if (wasOpen) engine_.closeShutter();
    shutter_->setOpen(!wasOpen);
}

void Booth::inspectUi_onInterrogateClick() {
    inspectUi_->setOpen(false);
    if (travelerIsAtWindow()) engine_.interrogateFactPaths(inspectUi_->getSelectedInspectableFactPaths());
}

void Booth::deskItem_onDoubleClicked(Point worldPos) {
    if (!inspectUi_ || stater_.isInState("intro") || autoIsBusyWithBorder()) return;
    if (storyState_->hasUpgrade(Upgrade::INSPECT_DOUBLECLICK)) inspectUi_->quickInspect(worldPos);
}

bool Booth::postersAreShown() const {
    return criminalPoster_ && criminalPoster_->active();
}

// Empty while no poster is active. The span owns nothing, so it must not outlive the poster's
// list.
std::span<const InspectablePtr> Booth::posterInspectables() const {
    if (!postersAreShown()) return {};
    return criminalPoster_->inspectables();
}

// Papers are asked first, in their sorted order, and the first spot found wins. A paper under the
// point that has no spot there does not end the search: the next paper, then the poster, then the
// other spots get their turn.
InspectablePtr Booth::getInspectable(Point stagePos) {
    for (const auto& paper : getSortedPapers()) {
        const DeskItem& item = *paper->deskItem;
        if (!item.visible || !item.worldRect().contains(stagePos)) continue;
        if (auto spot = paper->getInspectable(*this, stagePos)) return spot;
    }

    // Papers are tested in world coordinates, but `rectInBooth` is relative to the booth, so the
    // point has to be converted first.
    const Point boothPos = convertWorldToLocal(stagePos);
    for (const auto spots : {posterInspectables(), std::span<const InspectablePtr>(nonPaperInspectables_)}) {
        for (const InspectablePtr& spot : spots) {
            if (spot->rectInBooth.contains(boothPos)) return spot;
        }
    }
    return nullptr;
}

// The papers come last, in the order of `papers_` and not sorted. `includeOffscreen` lifts only
// the test against the booth's area; a hidden paper stays out either way.
Booth::InspectableList Booth::getAllVisibleInspectables(bool includeOffscreen) {
    InspectableList spots;
    const auto append = [&](const auto& more) { spots.insert(spots.end(), more.begin(), more.end()); };
    append(posterInspectables());
    append(nonPaperInspectables_);
    for (const auto& paper : papers_) {
        const DeskItem& item = *paper->deskItem;
        if (item.visible && (includeOffscreen || item.worldRect().intersects(env().layout.booth))) {
            append(paper->getInspectables());
        }
    }
    return spots;
}

}  // namespace kestrova
