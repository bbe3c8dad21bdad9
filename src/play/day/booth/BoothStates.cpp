// The course of the day and of each visit, as the booth's state machine.

#include <algorithm>
#include <utility>

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/GroupEnt.h"
#include "app/vis/Fill.h"
#include "data/paper/PaperDef.h"
#include "play/GameTransition.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/TravelerEnt.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/desk/TouchGlows.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/KeyDesk.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/day/booth/stamp/IStampBar.h"
#include "play/screen/GameScreen.h"
#include "play/ui/RevealTextEnt.h"

namespace kestrova {

using Position = TravelerEnt::Position;

// The day opens from "off", where the booth's children get no input, and goes on through one of
// two intros. "intro" leads to an empty booth, "intro-instant" to a traveller who is already at
// the window.
void Booth::addOpeningStates() {
    stater_.addState("off")
        .onEnter([this] { setFlag(kFlagChildrenReact, false); })
        .onStep([this] { introRevealTextEnt_->stepReveal(); })
        .onExit([this] { setFlag(kFlagChildrenReact, true); })
        .addTarget(prop::active(*introGroupEnt_), true)
        .addTarget(prop::y(*introGroupEnt_), 0);

    addIntroState("intro", "empty");

    addIntroState("intro-instant", "welcoming")
        .onEnter([this] {
            // This path skips "empty" and "entering", so it has to send their events itself and in
            // the same order: EMPTY_START, ENTERING_START through admitTraveler, and
            // ENTERING_FINISH on exit.
            engine_.handleEvent(EngineEvent::EMPTY_START);
            admitTraveler();
            // There is no walk to wait for, so the traveller has to be in place at once.
            travelerEnt_->snapToPosition(Position::CENTER);
        })
        .onExit([this] { engine_.handleEvent(EngineEvent::ENTERING_FINISH); });
}

// Holds what both intros share and returns the state, so that the caller can add its own handlers.
Stater::State& Booth::addIntroState(std::string name, std::string nextStateName) {
    return stater_.addState(std::move(name))
        .setInterpDuration(1)
        .setDuration(0, std::move(nextStateName))
        .onEnter([this] { env().speaker.play("booth-intro"); })
        .addTarget(prop::active(*introGroupEnt_), Interp::STEP(false, 1))
        .addTarget(prop::y(*introGroupEnt_), Interp::BOUNCEBACK(height(), 0.2, 1));
}

// A visit runs from "empty" through "entering", "welcoming", "working", "waiting-to-leave" and
// "leaving" back to "empty". Most steps lead on by themselves, but "empty" waits for
// acceptNextTraveler or the end of the day.
void Booth::addVisitStates() {
    stater_.addState("empty")
        .onEnter([this] {
            engine_.handleEvent(EngineEvent::EMPTY_START);
            // The snapshot is taken between visits, and restoreFromStash comes back to this same
            // state. The engine is told of the empty booth first, so that its answer and its part
            // of the snapshot reflect that.
            if (engine_.canStash()) env().gameTransition.makeDayStash();
        })
        .onStep([this] {
            // The end of the day is tested only here, so a traveller who is inside at closing time
            // is still dealt with.
            if (timeIsUp()) stater_.go("done");
        })
        .addTarget(prop::active(*introGroupEnt_), false);

    stater_.addState("entering")
        .onEnter([this] { beginEntering(); })
        .onStep([this] {
            if (travelerEnt_->position() == Position::CENTER) stater_.go("welcoming");
        })
        .onExit([this] {
            engine_.handleEvent(EngineEvent::ENTERING_FINISH);
            shutter_->setOpen(true);
        });

    // Leads on to "working" after one second, or sooner when react sees a press in the booth.
    stater_.addState("welcoming").setDuration(1, "working").onEnter([this] {
        engine_.handleEvent(EngineEvent::WELCOMING_START);
        consoleEnt_->setTravelerCount(engine_.numTravelers);
    });

    stater_.addState("working")
        .onEnter([this] { engine_.handleEvent(EngineEvent::WORKING_START); })
        .atStep(0.5, [this] { engine_.handleEvent(EngineEvent::WORKING_INTRO); })
        .onStep([this] { stepWorking(); })
        .onExit([this] {
            // Done on exit and not in one of the next states, so that it happens whichever way the
            // work ends, be it a departure, resistance or trouble at the border.
            if (touchGlows_) touchGlows_->destroyAll();
            engine_.handleEvent(EngineEvent::WORKING_FINISH);
        });

    stater_.addState("waiting-to-leave")
        .onEnter([this] {
            engine_.handleEvent(EngineEvent::WAITINGTOLEAVE_START);
            hideTransientPapers();
        })
        .onStep([this] {
            // The operation just applied may have changed the state, for instance to "resisting".
            // Without the second test, going to "leaving" would override that.
            if (updateHidingPapers() || !stater_.isInState("waiting-to-leave")) return;
            // A traveller who wants to resist is held here, unless an early departure was asked
            // for.
            if (!engine_.wantResist() || engine_.wantLeaveEarly) stater_.go("leaving");
        });

    stater_.addState("leaving")
        .onEnter([this] {
            // Anything but an approval, a missing verdict included, sends the traveller back to
            // the left.
            travelerEnt_->walkToPosition(engine_.givenApproval().isApproved() ? Position::RIGHT : Position::LEFT);
        })
        .onStep([this] {
            if (travelerEnt_->walking()) return;
            // The direction is read before finishVisit tells the engine that the visit is over.
            if (whenTravelerLeaves) whenTravelerLeaves(engine_.getLeaveDir());
            finishVisit();
        });
}

void Booth::addDetentionStates() {
    // The queue goes on during resistance, but no step here ends the state; that has to come from
    // elsewhere, such as the guards.
    stater_.addState("resisting").onEnter([this] { hideTransientPapers(); }).onStep([this] { updateHidingPapers(); });

    // Waits for onGuardsReadyToDetain. From here on isDetaining holds, so late wishes of the
    // traveller to leave or resist are ignored.
    stater_.addState("waiting-to-detain")
        .onEnter([this] {
            engine_.handleEvent(EngineEvent::WORKING_FINISH);
            shutter_->setOpen(false);
            if (whenDetainStart) whenDetainStart(engine_.wantResist());
            hideTransientPapers();
        })
        .onStep([this] { updateHidingPapers(); });

    stater_.addState("detaining")
        .onEnter([this] {
            day_.addDetain();
            // A traveller who resisted goes down on the floor, and stepDetaining then allows time
            // for dragging them off.
            travelerEnt_->walkToPosition(engine_.wantResist() ? Position::FLOOR : Position::LEFT);
            if (whenDetaineeLeaves) whenDetaineeLeaves(engine_.wantResist());
        })
        .onStep([this] { stepDetaining(); });
}

void Booth::addClosingStates() {
    // The intro group comes back at once as a cover, while its fill fades in over a quarter of a
    // second. goBusyWithBorder has set the fill to 0 before, so the fade starts from clear.
    stater_.addState("busy-with-border")
        .setInterpDuration(0.25)
        .onEnter([this] { shutDownForBorder(); })
        .addTarget(prop::y(*introGroupEnt_), Interp::STEP(0, 0))
        .addTarget(prop::active(*introGroupEnt_), Interp::STEP(true, 0))
        .addTarget(prop::alpha(*introFill_), 0.5);

    // The shaking starts at once and again at 2 and 4 seconds, and at 6 the game flashes to the
    // title. No other state follows.
    stater_.addState("poisoned")
        .onEnter([this] { GameScreen::shake(*this, 0.5, 2); })
        .atStep(2, [this] { GameScreen::shake(*this, 1, 2); })
        .atStep(4, [this] { GameScreen::shake(*this, 6, 3); })
        .atStep(6, [this] { env().gameTransition.flashToTitle(3); });

    // The night waits for a citation to be read, and longer still for the poison to do its work outside.
    const auto fadeToNight = [this] { env().gameTransition.fadeToScreen("night"); };
    // With no mistake and no poison the fade comes at 3 seconds, after a mistake at 8, and after a
    // poisoning at 30.
    stater_.addState("done")
        .atStep(3,
                [this, fadeToNight] {
                    if (!engine_.justMadeMistake && !engine_.justPoisonedTraveler) fadeToNight();
                })
        .atStep(8,
                [this, fadeToNight] {
                    if (!engine_.justPoisonedTraveler) fadeToNight();
                })
        .atStep(30, fadeToNight);
}

void Booth::admitTraveler() {
    // Has to come before the next line, which shows the traveller that the engine holds after this
    // event.
    engine_.handleEvent(EngineEvent::ENTERING_START, isBefore6PM());
    travelerEnt_->setTraveler(engine_.env.traveler);
}

void Booth::beginEntering() {
    constexpr int kTranscriptPagesTurnedBack = 4;

    admitTraveler();
    stampBar_->setOpen(false);
    if (carousel_) carousel_->compact();
    if (const auto transcript = autoFindPaper("Transcript")) {
        // Turns back up to four pages; with fewer to turn, the remaining calls have no page to go
        // to.
        for (int page = 0; page < kTranscriptPagesTurnedBack; ++page) transcript->goPrevPageIfPossible();
    }
    // Taken after admitTraveler, so the list belongs to the new traveller and not to the last one.
    debugNonInterrogatedFactPaths = engine_.env.debugGetInvalidFactPaths();
    travelerEnt_->walkToPosition(Position::CENTER);
}

void Booth::stepWorking() {
    if (travelerCanLeave()) stater_.go("waiting-to-leave");
    // A step that applies an operation does not count as idle time, and neither does one in which
    // the interrogate button is showing.
    if (applyNextQuedOp()) return;
    const bool aboutToInterrogate = inspectUi_ && inspectUi_->interrogateButton().visible();
    if (!aboutToInterrogate) engine_.incrementTravelerIdleTime(boothClock_.dt());
}

bool Booth::travelerCanLeave() const {
    // A paper that takes stamps need not come back: it may be in the drawer.
    const auto isStillOwed = [](const auto& paper) {
        // Only papers the traveller brought are owed, and only those that take no stamps. With one
        // stampable paper in the drawer and two others given back, nothing is owed.
        return paper->def.fromTraveler && !paper->def.stampable && !paper->deskItem->wasGiven();
    };
    // With no papers at all nothing is owed, but the traveller still cannot go without a verdict.
    return std::ranges::none_of(papers_, isStillOwed) && engine_.givenApproval().isApprovedOrDenied();
}

void Booth::stepDetaining() {
    constexpr double kDragAwayDuration = 3;

    if (updateHidingPapers() || travelerEnt_->walking()) return;
    // Without resistance the visit ends when the walk and the papers are done. After resistance it
    // also has to last more than 3 seconds.
    if (!engine_.wantResist() || stater_.stateTime() > kDragAwayDuration) finishVisit();
}

void Booth::finishVisit() {
    engine_.handleEvent(EngineEvent::PROCESSING_FINISH);
    // The event or a callback before it may have shut the booth down, and going to "empty" would
    // open it again in the middle of that.
    if (!isShutDown()) stater_.go("empty");
}

void Booth::shutDownForBorder() {
    shutter_->setOpen(false);
    stampBar_->setEnabled(false);
    if (inspectUi_) inspectUi_->disable();
    introRevealTextEnt_->visible = false;
    if (!carousel_) return;
    // Uses the flag that goBusyWithBorder stored before it changed the state.
    carousel_->goBusyWithBorder(busyWithBorderObservationOnly_);
    // keyDesk_ is used without a test, so a booth with a carousel must also have a key desk. While
    // that desk is open the fill is taken away, so that it does not cover it.
    if (keyDesk_->open()) introFill_->visible = false;
}

bool Booth::isShutDown() const {
    // Shared by all the places that must not pull the booth out of these two states, such as
    // finishVisit and onGuardsReadyToDetain.
    return stater_.isInState("busy-with-border") || stater_.isInState("poisoned");
}

bool Booth::isDetaining() const {
    return stater_.isInState("waiting-to-detain") || stater_.isInState("detaining");
}

bool Booth::travelerIsAtWindow() const {
    return autoIsWorking() || stater_.isInState("waiting-to-leave");
}

}  // namespace kestrova
