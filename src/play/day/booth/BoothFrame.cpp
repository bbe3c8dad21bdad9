// What the booth does in every frame: its clock, its instruments, its sounds and its keys.

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "play/GameTransition.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/day/Endless.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/TravelerEnt.h"
#include "play/day/booth/desk/Paper.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/IStampBar.h"

namespace kestrova {
namespace {

// Drives the booth through each frame and turns keys and clicks into actions. update moves
// boothClock_ on first, because the state machine, the playtime and the bomb's countdown all take
// their step from its dt, and then brings console, sound and bomb into line with the new state.
// The working day is measured in seconds against workingTime, which decides the console's hour,
// the closing sound and whether timeIsUp. beepInterval gives the seconds to the next beep, shorter
// as the fuse burns down: 20 seconds left give 3, and 4 or less give 0.5.
double beepInterval(double fuseLeft) {
    if (fuseLeft > 30) return 5;
    if (fuseLeft > 15) return 3;
    if (fuseLeft > 7) return 2;
    return fuseLeft > 4 ? 1 : 0.5;
}

}  // namespace

double Booth::workingTime() const {
    return day_.durationInMinutes * 60;
}

bool Booth::isBefore6PM() const {
    // The last moment still counts: with a day of 5 minutes, a time of exactly 300 is not yet too
    // late.
    return time() <= workingTime();
}

bool Booth::timeIsUp() const {
    // Endless play and an attack keep the day open whatever the clock says, and so does a
    // shortfall of travellers: with a minimum of 8 and 7 so far, the day goes on past closing
    // time.
    if (day_.endless || day_.attack != Attack::NONE || engine_.numTravelers < day_.minTravelers) return false;
    return !isBefore6PM();
}

void Booth::update() {
    boothClock_.update();
    stater_.step(boothClock_.dt());
    storyState_->incPlaytime(boothClock_.dt());
    if (day_.endless) day_.endless->update();

    updateConsole();
    updateAmbience();
    updateTimeBomb();
    // Tests for the frame that crosses the closing time, so the sound plays once: from 299.99 to
    // 300.01 it plays, and in the next frame prevTime is already past 300. It does not wait for
    // timeIsUp, which may still be false.
    if (!waitingForFirstTraveler_ && boothClock_.prevTime() < workingTime() && workingTime() <= time()) {
        env().speaker.play("time-up");
    }
}

void Booth::updateConsole() {
    constexpr double kOpeningHour = 6;
    constexpr double kClosingHour = 18;

    if (waitingForFirstTraveler_) {
        consoleEnt_->setHour(kOpeningHour);
    } else if (!autoIsBusyWithBorder()) {
        // Halfway through the working time the console shows 12. While the booth is busy with the
        // border no branch runs, so the hour stands still.
        consoleEnt_->setHour(Num::lerpScale(time(), 0, workingTime(), kOpeningHour, kClosingHour));
    }

    const bool onScales = travelerEnt_->position() == TravelerEnt::Position::CENTER;
    // The weight shows only while the traveller stands in the centre; otherwise, or without such a
    // fact, the display gets an empty text.
    const FactValue* weight = onScales ? engine_.env.facts.getValue("Booth/Weight") : nullptr;
    consoleEnt_->setWeight(weight ? std::string_view(weight->localizedText) : std::string_view());
}

void Booth::updateAmbience() {
    const bool outside = stater_.isInState("off") || stater_.isInState("intro") || autoIsEmpty() ||
                         autoIsBusyWithBorder() || isDetaining();
    Speaker& speaker = env().speaker;
    // Both ambient sounds are switched by volume alone, so exactly one of them is heard.
    speaker.setVolume(borderAmbientPlayId_, outside ? 1 : 0);
    speaker.setVolume(boothAmbientPlayId_, outside ? 0 : 1);
    speaker.setRoom(outside ? std::nullopt : std::optional<std::string_view>("booth"));
}

void Booth::updateTimeBomb() {
    constexpr double kFuseDuration = 60;

    if (!timeBombStartTime_) return;
    timeBombBeepCountdown_ -= boothClock_.dt();
    if (timeBombBeepCountdown_ >= 0) return;

    env().speaker.play("timebomb-beep");
    const double fuseLeft = *timeBombStartTime_ + kFuseDuration - time();
    timeBombBeepCountdown_ = beepInterval(fuseLeft);
    // The fuse is tested only when a beep is due, so the bomb goes off with a beep, up to about
    // half a second after the 60 seconds are over.
    if (fuseLeft <= 0) timeBombExplode();
}

void Booth::timeBombExplode() {
    // Clearing the start time also stops updateTimeBomb, so the bomb cannot explode again in the
    // next frame.
    timeBombStartTime_.reset();
    env().speaker.play("booth-boom");
    env().gameTransition.flashToTitle(0.1);
}

void Booth::react(Input& input) {
    if (!stater_.isInState("intro")) reactToKeys(input);
    if (!stater_.isInState("welcoming")) return;
    const Pointer* pointer = input.getPointerOver(*this, env().layout.booth);
    // A press inside the booth cuts the one second of "welcoming" short.
    if (pointer && pointer->down) stater_.go("working");
}

void Booth::reactToKeys(Input& input) {
    const bool stampKey = input.getKeyJustDown(Key::TAB) || input.getKeyJustDown(Key::ENTER);
    if (input.getKeyJustDown(Key::SPACE) && storyState_->hasUpgrade(Upgrade::INSPECT_HOTKEY)) {
        if (inspectUi_) inspectUi_->setOpen(!inspectUi_->open());
    } else if (stampKey && storyState_->hasUpgrade(Upgrade::STAMPBAR_HOTKEY)) {
        stampBar_->setOpen(!stampBar_->open());
    } else if (input.getKeyJustDown(Key::LEFT) || input.getKeyJustDown(Key::RIGHT)) {
        // The left key turns back and the right key forward; when both go down in one frame, left
        // wins.
        if (const auto paper = getFocusedPaperOnDesk(input))
            paper->flipPageIfPossible(!input.getKeyJustDown(Key::LEFT));
    }
}

}  // namespace kestrova
