// What each step of a playthrough does.

#include <algorithm>

#include "play/screen/ScreenFlash.h"
#include "test/autoplay/AutoPlayer.h"
#include "test/autoplay/AutoTraveler.h"

namespace kestrova {

using namespace player_step;
using basic_step::ClickButton;
using basic_step::WaitFrames;
using basic_step::WaitSeconds;

namespace {

/// Long enough for a screen to finish moving before it is photographed.
constexpr WaitFrames kBeforeScreenshot{60};

}  // namespace

// A step that meets a fading screen goes back to the front of the queue without being run, so none
// acts on a screen that is being replaced. When a snapshot test begins, the step in hand is
// dropped: it is neither run nor put back.
void AutoPlayer::runStep(const AutoStepPlayer& step) {
    if (screenFlash_.isFading()) return requeue();
    if (beginStashTest()) return;
    env.runSentry();
    std::visit([this](const auto& s) { run(s); }, step);
}

void AutoPlayer::run(const AutoStepBasic& step) {
    runStepBasic(step, env, autoInput);
}

void AutoPlayer::run(const WaitForScreen& step) {
    if (!isOn(step.screenClass)) requeue();
}

void AutoPlayer::run(const AddAuditScreenshot&) {
    audit_.addScreenshot(env.trunk());
}

// Starting a story

void AutoPlayer::run(const DragLoadScreenNewButtonOnscreen&) {
    constexpr double kScrollDist = 300;
    if (env.isButtonOnscreen("new-root")) return queue(WaitFrames{10});
    if (const auto scroller = env.getEntWorldPos("load-scroller")) {
        // A scroller with a negative x is gripped at x 0 instead: one at -120 gives a drag from 0
        // to 300.
        const Point start(std::max(scroller->x, 0.0), scroller->y + 2);
        perform(DeskItemDrag{start, start + Point(kScrollDist, 0)}, false);
    }
    requeue();
}

void AutoPlayer::run(const ClickThroughIntro&) {
    if (!isOn(ScreenClass::IntroScreen)) return;
    // Once no next button is left, the facts are applied and the step ends, since it is not put
    // back.
    if (!env.hasButton("next")) return applyStartingFacts();
    click(env.getButtonCenter("next"));
    requeue();
}

// Skips

void AutoPlayer::run(const FastForwardTo& step) {
    fastForwardStop_ = step.fastForwardStop;
}

void AutoPlayer::run(const SkipToDay& step) {
    env.skipToDay(step.dayId);
}

void AutoPlayer::run(const SkipToTraveler& step) {
    env.skipToTraveler(step.travelerId);
}

void AutoPlayer::run(const RunAllEnds&) {
    // The endings are queued in one go and keep their order: two of them give six steps, and
    // whatever ClickThroughEnd queues for the first still runs before the second skip.
    for (const std::string& endId : env.getEndIds()) {
        // The fade takes a frame to show, in which the old screen could be taken for an ending that is over.
        queue(SkipToEnd{endId}, WaitForScreen{ScreenClass::EndScreen}, ClickThroughEnd{true});
    }
}

void AutoPlayer::run(const SkipToEnd& step) {
    env.skipToEnd(step.endId);
}

// Snapshots

/// Drops everything when the game has just written a snapshot that is to be tried out.
bool AutoPlayer::beginStashTest() {
    // With 3 as the generation last resumed, a reading of 4 starts a test and another 3 does not.
    if (!monitorStashGeneration_ || env.getStashGeneration() == stashGeneration_ || !env.hasStash()) return false;
    // Stays off until RestoreFromStash_WaitForResume has stored the new generation. Left on, the
    // same snapshot would count as new at the very next step, and the restore would never be
    // reached.
    monitorStashGeneration_ = false;
    // Empties the waiting list only. Steps queued during a run are collected apart and put in
    // front when runStep returns.
    clearSteps();
    queue(WaitFrames{2}, RestoreFromStash{});
    return true;
}

void AutoPlayer::run(const RestoreFromStash&) {
    env.restoreFromStash();
    clearSteps();
    queue(RestoreFromStash_WaitForResume{});
}

void AutoPlayer::run(const RestoreFromStash_WaitForResume&) {
    if (!env.hasButton("stash-resume")) return requeue();
    // From here on only a generation other than the resumed one starts another test.
    stashGeneration_ = env.getStashGeneration();
    monitorStashGeneration_ = true;
    queue(WaitSeconds{1}, ClickButton{"stash-resume"});
    // The old steps are gone, so the screen tells where to go on. A day continues with the next
    // call and not with ProcessDay, which would forget what has been read and go through the
    // papers again.
    if (isOn(ScreenClass::DayScreen)) queue(ProcessDay_CallNextTraveler{});
    if (isOn(ScreenClass::NightScreen)) queue(ProcessNight{});
    if (isOn(ScreenClass::EndScreen)) queue(ClickThroughEnd{true});
}

// The day

void AutoPlayer::run(const ProcessNews&) {
    audit_.advanceRow();
    queue(WaitForScreen{ScreenClass::NewsScreen});
    if (audit_.hasKind(AuditKind::NEWS)) queue(kBeforeScreenshot, AddAuditScreenshot{});
    queue(ClickButton{"walk-to-work"}, ProcessDay{});
}

void AutoPlayer::run(const ProcessDay&) {
    initialPageExploreHistory_.clear();
    if (wantApplyStartingFacts_) applyStartingFacts();
    if (env.hasTutor()) queue(ProcessDay_Tutor{});
    queue(ProcessDay_ExploreInitialPapers{}, ProcessDay_CallNextTraveler{});
}

void AutoPlayer::run(const ProcessDay_Tutor&) {
    // A missing list ends the step. An empty one does not: the step comes back and asks again, as
    // it does after each batch of actions.
    const auto actions = env.getTutorActions();
    if (!actions) return;
    for (const InputAction& action : *actions) queue(basic_step::Input{action});
    requeue();
}

void AutoPlayer::run(const ProcessDay_ExploreInitialPapers&) {
    if (!env.hasBooth()) {
        // ProcessDay left a call for the next traveller waiting behind this step. Without a booth
        // it must not run, so it is cleared before the end of the day is awaited.
        clearSteps();
        queue(ProcessDay_After{});
    } else if (env.isBoothWaitingOnSomething()) {
        requeue();
    } else {
        // A visitor who comes uncalled may hand something in meanwhile, which on the phone has to be taken first.
        auto drag = env.carouselGetNextDeskItemUnfloatClick();
        if (!drag) drag = env.getNextExploreDrag(initialPageExploreHistory_);
        // One gesture to a run, in order of urgency: take what floats, read what is unread, tidy
        // the desk. The step repeats until none of the three is left, and the call queued by
        // ProcessDay then gets its turn.
        repeatWhile(drag ? drag : env.getNextDeskItemCleanupDrag());
    }
}

void AutoPlayer::run(const ProcessDay_CallNextTraveler&) {
    if (perform(env.getNextOuterBoothExposeDrag())) return requeue();
    if (env.hasButton("outer-booth")) queue(ClickButton{"outer-booth"});
    queue(ProcessDay_WaitForTraveler{});
}

void AutoPlayer::run(const ProcessDay_WaitForTraveler&) {
    if (env.getTraveler()) {
        // Shared because requeue() copies the step: each copy must drive the same AutoTraveler, or
        // its progress would be lost between updates.
        auto traveler = std::make_shared<AutoTraveler>(env, autoInput, initialPageExploreHistory_, &audit_);
        queue(ProcessDay_ProcessTraveler{std::move(traveler)});
    } else if (env.isBorderWaitingForCall()) {
        // The call came too early, while a visitor was still walking away.
        queue(ProcessDay_CallNextTraveler{});
    } else if (!queueWhatFollowsTheDay()) {
        requeue();
    }
}

void AutoPlayer::run(const ProcessDay_ProcessTraveler& step) {
    AutoTraveler& traveler = *step.autoTraveler;
    // The traveller has a queue of its own, and one of its steps runs for each run of this one.
    // False means that it ran dry, either by giving up or by finishing, which the branches below
    // tell apart.
    if (traveler.runNextStep()) {
        // Or-ed in, so that a step that wants no capture does not wipe out a request already
        // noted.
        wantCaptureThisFrame_ |= traveler.wantCaptureThisFrame();
        requeue();
    } else if (traveler.aborted()) {
        abort();
    } else if (env.hasBooth()) {
        // The next AutoTraveler is built with this history, so what this one read of the papers
        // that stay is handed back first.
        env.mergeStayingPageExploreHistory(initialPageExploreHistory_, traveler.pageExploreHistory());
        if (env.getTraveler()) {
            // He came uncalled.
            queue(ProcessDay_WaitForTraveler{});
        } else {
            queue(ProcessDay_CallNextTraveler{});
        }
    } else {
        queue(ProcessDay_After{});
    }
}

void AutoPlayer::run(const ProcessDay_After&) {
    if (!queueWhatFollowsTheDay()) requeue();
}

/// False while the day is still on. A day that has ended on the title screen, as when the booth is blown up, leaves
/// nothing to do.
bool AutoPlayer::queueWhatFollowsTheDay() {
    const auto screen = env.getCurGameScreenClass();
    if (screen == ScreenClass::NightScreen) {
        queue(ProcessNight{});
    } else if (screen == ScreenClass::EndlessScreen) {
        queue(ProcessEndlessResult{});
    } else if (screen == ScreenClass::EndScreen) {
        queue(ClickThroughEnd{true});
    } else {
        return screen == ScreenClass::TitleScreen;
    }
    return true;
}

// The night

void AutoPlayer::run(const ProcessNight& step) {
    if (env.getBudgetIsAnimating()) return requeue();
    // The lines are looked at afresh after each click. With two to change, the first two passes
    // click and wait 20 frames, and the third finds nothing and goes on to sleep.
    if (click(env.getNextBudgetLineClick(env.getWantCheckedBudgetLineKinds()))) return queue(WaitFrames{20}, step);
    if (audit_.hasKind(AuditKind::NIGHT)) queue(AddAuditScreenshot{});
    queue(ClickButton{"sleep"}, ProcessNight_After{});
}

void AutoPlayer::run(const ProcessNight_After&) {
    // This closes the circle of days: news, day, night and news again, until an end or endless
    // screen, or the title, breaks it.
    if (isOn(ScreenClass::NewsScreen)) return queue(ProcessNews{});
    if (isOn(ScreenClass::EndScreen)) return queue(ClickThroughEnd{true});
    requeue();
}

// The end

void AutoPlayer::run(const ClickThroughEnd& step) {
    if (env.hasButton("next")) {
        click(env.getButtonCenter("next"));
        return queue(WaitSeconds{2}, step);
    }
    if (!step.returnToTitle) return;
    // The main menu comes first, so the credits are played only where there is no such button.
    // With neither button, the step waits for as long as the end screen shows.
    for (const char* buttonId : {"mainmenu", "credits"}) {
        if (env.hasButton(buttonId)) return queueLeavingTheEnd(buttonId);
    }
    if (isOn(ScreenClass::EndScreen)) requeue();
}

void AutoPlayer::queueLeavingTheEnd(const std::string& buttonId) {
    // Read before the click that leaves the end screen, and ahead of the wait for the screenshot.
    endReport_ = env.getEndReport();
    if (audit_.hasKind(AuditKind::ENDING)) queue(kBeforeScreenshot, AddAuditScreenshot{});
    queue(ClickButton{buttonId});
    if (buttonId == "credits") queue(ClickThroughCredits{});
    queue(WaitForScreen{ScreenClass::TitleScreen});
}

void AutoPlayer::run(const ClickThroughCredits&) {
    if (!isOn(ScreenClass::CreditScreen)) return requeue();
    queue(WaitSeconds{5}, ClickButton{"back"});
}

void AutoPlayer::run(const ProcessEndlessResult&) {
    endReport_ = env.getEndReport();
    queue(ClickThroughEndlessResult{});
}

void AutoPlayer::run(const ClickThroughEndlessResult& step) {
    // Each "ok" is followed by half a second and another look, so any number of them is clicked
    // away before "back".
    if (env.hasButton("ok")) return queue(ClickButton{"ok"}, WaitSeconds{0.5}, step);
    queue(ClickButton{"back"});
}

}  // namespace kestrova
