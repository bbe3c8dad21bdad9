// The border's ordinary day: calling travellers, walking them away again, detentions and visits.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"
#include "play/GameTransition.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/border/Border.h"
#include "play/ui/Button.h"
#include "play/ui/SpeechBubble.h"

namespace kestrova {
namespace {

constexpr double kCallBlinkPeriod = 0.75;
constexpr int kNumAnnouncements = 3;
constexpr double kFollowBossCarTime = 3;
constexpr double kTimeBeforeNight = 5;
/// From a figure's centre up to the tip of its bubble.
constexpr double kSpeechLift = 12;

/// The ways out that have a path of their name after "exit-".
bool hasExitPath(std::string_view direction) {
    constexpr std::string_view kDirections[] = {"left",          "right",           "right-bomb", "right-poisoned",
                                                "left-poisoned", "left-timebomber", "left-killer"};
    return std::ranges::find(kDirections, direction) != std::end(kDirections);
}

// Only these three hits lead to an ending. A tranquillised guard gives tranqed-guard, and the
// other kinds give nothing, so the night follows.
std::optional<std::string> endIdFor(AttackResult result) {
    const std::string deed = result.tranq ? "tranqed-" : "killed-";
    switch (result.kind) {
        case AttackResult::Kind::HIT_TARGET: return deed + "target";
        case AttackResult::Kind::HIT_GUARD: return deed + "guard";
        case AttackResult::Kind::HIT_INNOCENT: return deed + "innocent";
        default: return std::nullopt;
    }
}

}  // namespace

// The daily round goes from ready-to-call by a click to calling-next, by the traveller's arrival
// in the booth to inspecting, and back once the booth is ready. The states off and
// waiting-for-chat stand outside it and are left through events.
void Border::addTravelerStates() {
    const auto followBoss = [this] {
        if (!day_.hasBoss) return;
        // The car is followed only for the first 3 seconds of the state, and bossLeavingPerson_
        // until start-chat sets it to null.
        panToPeople({bossLeavingPerson_, stater_.stateTime() < kFollowBossCarTime ? bossCar_ : nullptr});
    };
    stater_.addState("off").onStep(followBoss);
    stater_.addState("waiting-for-chat").onStep(followBoss);
    // The exit restores the normal look, since the blinking may stop on the highlight.
    stater_.addState("ready-to-call")
        .onEnter([this] { outerBoothButton_->setFlagEnableReact(true); })
        .onStep([this] { blinkOuterBooth(); })
        .onExit([this] { outerBoothButton_->setModeName("normal"); });
    stater_.addState("calling-next")
        .onEnter([this] {
            booth_->onCallingNextTraveler();
            announce("border_next");
        })
        .atStep(1, [this] {
            // For such a traveller guard 1 walks in, and the waiting line is not advanced.
            if (day_.getNextTravelerIsChattyPrisonGuard()) {
                guard(1).setPath("guard1-enterchat-midday");
            } else {
                waitingLine_->advance();
            }
        });
    stater_.addState("inspecting").onEnter([this] { scheduleAttack(); }).onStep([this] {
        if (booth_->readyForNextTraveler()) stater_.go("ready-to-call");
    });
}

void Border::addClosingStates() {
    stater_.addState("poisoning").onEnter([this] {
        day_.hadPoisoning = true;
        booth_->goBusyWithBorder(true);
    });
    stater_.addState("waiting-to-fade-to-night").setDuration(kTimeBeforeNight, "fade-to-night");
    stater_.addState("fade-to-night").onEnter([this] { fadeToNight(); });
}

bool Border::isWaitingToFadeToNight() const {
    return stater_.isInState("waiting-to-fade-to-night") || stater_.isInState("fade-to-night");
}

// For events that may arrive late, such as the end of a chat: an attack, a poisoning or the coming
// night must not be replaced by the ordinary round. The request is then dropped, not kept.
void Border::goUnlessDayIsOver(std::string_view stateName) {
    if (!autoIsAttackUnderway() && !stater_.isInState("poisoning") && !isWaitingToFadeToNight()) stater_.go(stateName);
}

void Border::fadeToNight() {
    // Checked before the fade, so the death is recorded whichever screen follows.
    if (day_.hasFriendlyGuard() && guard(4).isDead()) day_.killFriendlyGuard();
    if (const auto endId = endIdFor(day_.attackResult)) {
        env().gameTransition.fadeToEnd(*endId);
    } else {
        env().gameTransition.fadeToScreen("night");
    }
}

void Border::blinkOuterBooth() {
    // Lit for the first half of each 0.75 seconds: at time 1.0 the remainder 0.25 is lit, at 1.2
    // the remainder 0.45 is not.
    const bool lit =
        !tutorBlockingOuterBoothButton_ && std::fmod(env().clock.time(), kCallBlinkPeriod) <= kCallBlinkPeriod / 2;
    const std::string_view modeName = lit ? "highlight" : "normal";
    outerBoothButton_->setFlagEnableReact(!tutorBlockingOuterBoothButton_);
    if (outerBoothButton_->modeName() != modeName) outerBoothButton_->setModeName(modeName);
}

void Border::announce(std::string_view textId) {
    env().speaker.play("speech-announce");
    callNextSpeechBubble_->showText(env().db.lang.text(textId));
}

void Border::showBomberSpeech(const Person& person, std::string_view textId, bool makeSound) {
    const Point tip = (person.center() - Point(0, kSpeechLift)) * scale();
    const double top = std::floor(tip.y + bomberSpeechBubble_->originOffsetY());
    // Subtracting y() turns the notch height into the border's own coordinates. With a notch of 20
    // and y() at 5, the bubble's top is kept at 15 or lower down.
    bomberSpeechBubble_->pos = {std::floor(tip.x), std::max(env().layout.notchHeight - y(), top)};
    bomberSpeechBubble_->showText(env().db.lang.text(textId));
    if (makeSound) env().speaker.play("speech-out");
}

// A dispersed line is checked first and only brings an announcement. With a ready booth the click
// counts only in ready-to-call, so a second click cannot call two travellers. During an inspection
// it plays a random announcement, unless a bubble is still showing.
void Border::outerBoothButton_onClick() {
    if (tutorBlockingOuterBoothButton_) return;
    if (haveDispersedWaitingLine_) {
        announce("border_comeback");
    } else if (booth_->readyForNextTraveler()) {
        if (stater_.isInState("ready-to-call")) stater_.go("calling-next");
    } else if (stater_.isInState("inspecting") && !callNextSpeechBubble_->visible) {
        announce("border_announce" + std::to_string(rand_.below(kNumAnnouncements)));
    }
}

void Border::waitingLine_onArriveInBooth() {
    booth_->acceptNextTraveler();
    // With waitingForAttack_ set, the state stays as it is, though the booth has taken the
    // traveller.
    if (!waitingForAttack_) goUnlessDayIsOver("inspecting");
}

// Prefers a walker idle on leaving-free. When all are busy a random one is taken, so a walk can be
// cut short, and leavingPeople_ must not be empty.
Person& Border::getFreeLeavingPerson() {
    const auto free = std::ranges::find(leavingPeople_, "leaving-free", &Person::pathId);
    return free != leavingPeople_.end() ? **free
                                        : *leavingPeople_[rand_.below(static_cast<int>(leavingPeople_.size()))];
}

void Border::booth_onTravelerLeaves(const std::string& direction) {
    Person& walker = getFreeLeavingPerson();
    if (direction == "right-guard") {
        guard(4).setPath("guard4-exitchat");
    } else if (direction == "left-guard") {
        guard(1).setPath("guard1-exitchat");
    } else if (direction == "right-boss") {
        bossCar_->setPath("bosscar-exit");
        walker.setPath("boss-exit");
    } else if (direction == "right-marit" && day_.hasFriendlyGuard()) {
        // Guard 4 is placed at stop 1 of the entry path before the reunion path replaces it.
        guard(4).setPath("guard4-enter").warpToStop(1);
        walker.setPath("exit-right-marit");
        guard(4).setPath("guard4-marit-reunite");
    } else if (direction == "right-marit") {
        walker.setPath("exit-right");
    } else {
        if (direction == "left-timebomber") {
            // The round rests in waiting-for-chat until an end-chat event leads back to
            // ready-to-call.
            goUnlessDayIsOver("waiting-for-chat");
            guard(1).setPath("guard1-enterchat-timebomb");
        }
        // A listed direction such as left becomes exit-left, and one not listed is taken as a full
        // path name.
        walker.setPath(hasExitPath(direction) ? "exit-" + direction : direction);
    }
    walker.moveToStop(1);
}

void Border::booth_onDetainStart(bool resisting) {
    guard(0).setPath(resisting ? "guard0-resiststart" : "guard0-detainstart");
    guard(1).setPath(resisting ? "guard1-resiststart" : "guard1-detainstart");
}

void Border::booth_onDetaineeLeaves(bool resisting) {
    if (!resisting) getFreeLeavingPerson().setPath("entrant-detainstart");
}

void Border::leadDetaineeAway(Person& detainee) {
    detainee.setPath("entrant-detainfinish");
    for (Person* escort : {guards_[0], guards_[1]}) {
        // An escort that has been given another path since the detention began keeps it.
        if (StringUtil::contains(escort->pathId(), "detainstart")) escort->setPath(escort->id + "-detainfinish");
    }
}

void Border::sendBoss() {
    // Traffic stays off until a finish-boss event.
    setTrafficEnabled(false);
    bossLeavingPerson_ = &getFreeLeavingPerson();
    bossLeavingPerson_->setPath("boss-enter").setFaceLeft(true);
    bossCar_->setPath("bosscar-enter");
    stater_.go("waiting-for-chat");
}

void Border::startIntro() {
    booth_->startIntro();
    // This traveller is inspected without being called, so no click on the outer booth is needed.
    if (day_.getFirstTravelerIsSecretPolice()) {
        stater_.go("inspecting");
    } else {
        stater_.go(day_.friendlyGuard == FriendlyGuard::CHAT || day_.hasBoss ? "waiting-for-chat" : "ready-to-call");
    }
}

// Reads an event such as "tell guard1 guard1-exitchat": the second word picks the figures by id,
// and the third is their new path. Fewer than three words do nothing, and the dead are passed
// over.
void Border::tell(const std::string& event) {
    const std::vector<std::string> words = StringUtil::splitAndTrim(event, " ");
    if (words.size() < 3) return;
    // By index, as the new path's events may add a figure.
    for (std::size_t i = 0; i < people_.size(); ++i) {
        if (people_[i]->id == words[1] && !people_[i]->isDead()) people_[i]->setPath(words[2]);
    }
}

// Handles the events of the ordinary day, and a name not listed here goes on to onAttackEvent.
void Border::person_onEvent(Person& person, const std::string& event) {
    if (event == "start-intro") {
        startIntro();
    } else if (event == "start-chat") {
        bossLeavingPerson_ = nullptr;
        booth_->acceptNextTraveler();
    } else if (event == "end-chat") {
        goUnlessDayIsOver("ready-to-call");
    } else if (event == "detain-guards-waiting-outside") {
        booth_->onGuardsReadyToDetain();
    } else if (event == "detain-entrant-waiting-outside") {
        // The timer keeps a reference, so the figure must live for another second.
        tweener().timer([this, &person] { leadDetaineeAway(person); }, 1);
    } else if (event == "detain-say-out") {
        showBomberSpeech(guard(0), "border_guardout", true);
    } else if (event == "call-marit") {
        showBomberSpeech(person, "border_marit", false);
    } else if (event == "pan-right") {
        panToSide(false);
    } else if (event == "finish-boss") {
        setTrafficEnabled(true);
    } else if (event.starts_with("tell")) {
        tell(event);
    } else {
        onAttackEvent(person, event);
    }
}

}  // namespace kestrova
