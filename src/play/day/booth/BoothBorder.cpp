// What the border view asks of the booth.

#include "app/Num.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "app/plat/Layout.h"
#include "app/vis/Fill.h"
#include "data/paper/PaperDef.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/KeyDesk.h"
#include "play/day/booth/stamp/IStampBar.h"
#include "play/day/border/BorderCam.h"

namespace kestrova {

// Ties the booth to the border outside: it hangs up the two border cameras, hands the border to
// the key desk, and turns calls and alarms from there into changes of the booth's state machine.
// Calling a traveller takes two steps. onCallingNextTraveler clears the desk and may start the
// working day, and acceptNextTraveler starts the visit, which it does only from "empty". The
// cameras are added only when the layout has a place for both, and they share one renderer but
// take different seeds.
void Booth::attachBorderCamsToBorder(Border& border) {
    constexpr double kCamScale = 0.5;

    if (env().layout.borderCamRectL && env().layout.borderCamRectR) {
        const auto renderer = std::make_shared<BorderCamRenderer>(env().res, border, kCamScale);
        const auto leftCam = add<BorderCam>(border, renderer, true, Num::wrappingAdd(day_.seed, 1));
        const auto rightCam = add<BorderCam>(border, renderer, false, Num::wrappingAdd(day_.seed, 2));
        orderChildAfter(*leftCam, *counterGroupEnt_);
        orderChildAfter(*rightCam, *leftCam);
    }
    if (keyDesk_) keyDesk_->setBorder(border);
}

void Booth::startIntro() {
    stater_.go(day_.getFirstTravelerIsSecretPolice() ? "intro-instant" : "intro");
}

bool Booth::readyForNextTraveler() const {
    return (autoIsEmpty() || stater_.isInState("intro")) && !timeIsUp();
}

void Booth::onCallingNextTraveler() {
    // A chatty guard leaves waitingForFirstTraveler_ set, so the working day starts with a later
    // call.
    if (waitingForFirstTraveler_ && !day_.getNextTravelerIsChattyPrisonGuard()) startWorkingTime();
    moveAllFloatingDeskItemsToCarousel();
    stampBar_->setOpen(false);
}

void Booth::startWorkingTime() {
    boothClock_.start();
    waitingForFirstTraveler_ = false;
    if (day_.endless) day_.endless->start();
    for (const auto& paper : papers_) {
        // A bulletin the player has already dragged stays where it was put.
        if (paper->def.id == "Bulletin" && !paper->deskItem->wasDragged()) paper->deskItem->returnToDock();
    }
}

void Booth::acceptNextTraveler() {
    if (autoIsEmpty()) stater_.go("entering");
}

void Booth::onGuardsReadyToDetain() {
    if (!isShutDown()) stater_.go("detaining");
}

void Booth::goBusyWithBorder(bool observationOnly) {
    // "poisoned" runs on to the title screen, and a change of state here would cut it short.
    if (stater_.isInState("poisoned")) return;
    introFill_->setAlpha(0);
    // Must be set before the change of state, because shutDownForBorder reads it on entering
    // "busy-with-border".
    busyWithBorderObservationOnly_ = observationOnly;
    moveAllFloatingDeskItemsToCarousel();
    stater_.go("busy-with-border");
}

}  // namespace kestrova
