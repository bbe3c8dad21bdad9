// The border's violent scenes: the attacks, the bomber and the poisoning.

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Tweener.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Sprite.h"
#include "play/GameTransition.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/border/Border.h"
#include "play/day/border/Grenade.h"
#include "play/screen/GameScreen.h"
#include "play/ui/Button.h"

namespace kestrova {
namespace {

// Counted in the current state's time, so the rhythm starts afresh with each attack.
constexpr double kAlarmPeriod = 1.8;
/// Until then the attackers may still be on their way into the picture.
constexpr double kEarliestEnd = 3;
// The truck scene brings in its attackers at 1 and the rifles at 11, so the check for survivors
// waits longer here than in the other attacks.
constexpr double kEarliestTruckEnd = 15;

// Places in the unscaled picture.
constexpr double kWallX = 170;
constexpr Point kWallBlastPos{180, 26};
/// The wreckage shows from this far ahead of the truck's centre.
constexpr double kWreckLead = 25;

// The event goes on after this name with the blast's offset from the figure's foot.
constexpr std::string_view kSpawnExplosion = "spawn-explosion";

}  // namespace

// Waits until more travellers than the day's minimum have been made: with a minimum of 4, the
// fifth lets it through. `waitingForAttack_` keeps a later call from setting a second timer. The
// delay is 6 plus a random part, so a draw of 0.5 gives 8.
void Border::scheduleAttack() {
    if (waitingForAttack_ || day_.attack == Attack::NONE || day_.numMadeTravelers <= day_.minTravelers) return;
    waitingForAttack_ = true;
    tweener().timer([this] { sendAttack(day_.attack); }, 6 + 4 * rand_.random());
}

// The flag is set before the state is entered, because the enter steps read it to choose a guard's
// path. Each SHOT kind shares the state of its plain kind and differs only by that flag.
void Border::sendAttack(Attack attack) {
    attackerWillBeStoppedEarlyByGuards_ = attack == Attack::RUNNERSHOT || attack == Attack::BIKESHOT;
    switch (attack) {
        case Attack::NONE: return;
        case Attack::RUNNER:
        case Attack::RUNNERSHOT: return stater_.go("runner");
        case Attack::BIKE:
        case Attack::BIKESHOT: return stater_.go("bikeattack");
        case Attack::BIKERUNNER: return stater_.go("bikerunner");
        case Attack::TRUCK: return stater_.go("truckwreck");
    }
}

// These must stay the same names that `sendAttack` goes to. A new attack state has to be added
// here too, or the automated player would not notice it.
bool Border::autoIsAttackUnderway() const {
    const std::string_view state = stateName();
    return state == "runner" || state == "bikeattack" || state == "bikerunner" || state == "truckwreck";
}

// Unlike the other attacks, this one leaves out `prepareForAttack`: guards keep their places until
// their new paths begin, and traffic is left as it was. Standing down on exit also covers endings
// that bypass `checkEnemiesDead`, such as an explosion that ends the day.
void Border::addRunnerState() {
    stater_.addState("runner")
        .onEnter([this] {
            explosionClip_->visible = false;
            if (day_.hasGuard(2)) guard(2).setPath("guard2-runner");
            if (day_.hasGuard(3)) {
                guard(3).setPath(attackerWillBeStoppedEarlyByGuards_ ? "guard3-runnerkill" : "guard3-runner");
            }
            if (day_.hasGuard(4)) guard(4).setPath("guard4-runner");
            runningPerson_->setPath("runforit");
            alarmLastPlayTime_ = kAlarmMuted;
        })
        .atStep(3, [this] { raiseAlarm(); })
        .onStep([this] {
            // Comes before the early return below, so that the alarm and the end of the attack
            // work even when the view is left to the player.
            stepAttack(kEarliestEnd);
            // With a target in the line, where to look is the player's choice.
            if (day_.hasFeature(Feature::BORDER_TARGET)) return;
            // The offset follows the runner's x, from 0 at 185 to 50 at 320, so about 25 halfway.
            panToPeople({runningPerson_}, Num::lerpScale(runningPerson_->foot().x, 185, 320, 0, 50));
        })
        .onExit([this] { standDownRightGuards(); });
}

// The scene runs on fixed times: the truck and its attackers at 1, panic and alarm at 4, rifles at
// 11. If it has not ended otherwise by 40, the day fades to night all the same.
void Border::addTruckState() {
    constexpr double kTruckTime = 1;
    stater_.addState("truckwreck")
        .onEnter([this] {
            env().speaker.play("border-truckwreck");
            prepareForAttack();
            bombedWallSprite_->visible = false;
            truckWreckSprite_->visible = false;
            setSnipingEnabled(false);
        })
        .atStep(kTruckTime,
                [this] {
                    truck_->setPath("truck-enter").moveToStop(1);
                    guard(2).setPath("truckg2-start");
                    guard(3).setPath("truckg3-start");
                    guard(4).setPath("truckg4-start");
                    // Made in this order because `enemy(0)` and `enemy(1)` go by place in the
                    // list, and the truck's events rely on which is which.
                    makeEnemy("enemy0").setPath("trucke0-start");
                    makeEnemy("enemy1").setPath("trucke1-start");
                    booth_->goBusyWithBorder();
                })
        .atStep(4,
                [this] {
                    setTrafficEnabled(true);
                    // Only the sound is set off here. `raiseAlarm` would hand out the rifles as
                    // well, and those are held back until 11.
                    alarmLastPlayTime_ = kAlarmDue;
                    panic();
                })
        .atStep(11, [this] { setSnipingEnabled(true); })
        .atStep(40, [this] { stater_.go("fade-to-night"); })
        .onStep([this] {
            // Before this the truck has not been set on its path and its attackers have not been
            // made, so there is nothing to clip, judge or follow.
            if (stater_.stateTime() < kTruckTime) return;
            *truckWreckSprite_->clip = Rect(std::floor((truck_->center().x - kWreckLead) * scale()), 0, 2000, 2000);
            // The clip's left edge follows the truck: with its centre at 200 and a scale of 2, it
            // lies at (200 - 25) * 2 = 350.
            truckWreckSprite_->visible = stater_.stateTime() > kTruckTime + 0.1;
            stepAttack(kEarliestTruckEnd);
            // The truck comes last, so it draws the view only while neither attacker is alive and
            // in the picture.
            panToPeople({enemy(0), enemy(1), truck_});
        });
}

void Border::addBikeStates() {
    stater_.addState("bikeattack")
        .onEnter([this] {
            prepareForAttack();
            makeEnemy("enemy0").setPath("enemy-bikeattack-start");
            guard(2).setPath("g2ba-start");
            guard(3).setPath("g3ba-start");
            guard(4).setPath(attackerWillBeStoppedEarlyByGuards_ ? "g4ba-startkill" : "g4ba-start");
        })
        .atStep(4.5, [this] { panic(); })
        .atStep(5, [this] { raiseAlarm(); })
        .onStep([this] {
            // The check for survivors begins at 3, ahead of the alarm at 5. The rider's path must
            // have him in the picture by then, or the attack counts as over.
            stepAttack(kEarliestEnd);
            panToPeople({enemy(0)}, 50);
        });

    stater_.addState("bikerunner")
        .onEnter([this] {
            prepareForAttack();
            makeEnemy("enemy0").setPath("enemy0-bikerunner-start");
            makeEnemy("enemy1").setPath("enemy1-bikerunner-start");
            // The runner is not in `enemies_`, but `checkEnemiesDead` looks at him separately, so
            // this attack lasts until all three are dealt with.
            runningPerson_->setPath("runner-bikerunner-start");
            guard(2).setPath("g2br-start");
            guard(3).setPath("g3br-start");
            guard(4).setPath("g4br-start");
        })
        .atStep(3,
                [this] {
                    panic();
                    raiseAlarm();
                })
        .onStep([this] {
            stepAttack(kEarliestEnd);
            panToPeople({enemy(1)}, 40);
        });
}

// Call this before handing out the scene's paths, since it sends all five guards back to their
// posts and would undo them.
void Border::prepareForAttack() {
    for (int i = 0; i < kNumGuards; ++i) warpGuardToPost(i);
    setTrafficEnabled(false);
    explosionClip_->visible = false;
    alarmLastPlayTime_ = kAlarmMuted;
}

// `kAlarmDue` lies so far back that the next `playAlarmSound` sounds at once, whatever the state's
// time.
void Border::raiseAlarm() {
    setSnipingEnabled(true);
    booth_->goBusyWithBorder();
    alarmLastPlayTime_ = kAlarmDue;
}

void Border::stepAttack(double earliestEnd) {
    playAlarmSound();
    if (stater_.stateTime() > earliestEnd) checkEnemiesDead();
}

// Takes over a figure whose path is "enemy-free", or adds one on that path. The caller must give
// it another path straight away, or the next call would hand out the same figure again.
Person& Border::makeEnemy(std::string id) {
    if (const auto free = std::ranges::find(enemies_, "enemy-free", &Person::pathId); free != enemies_.end()) {
        (*free)->id = std::move(id);
        return **free;
    }
    enemies_.push_back(&addPerson(std::move(id), "Enemy"));
    return enemies_.back()->setPath("enemy-free");
}

// Goes by place in the list, not by id. Parked bikes take places too, and a figure that is used
// again keeps its old one.
Person* Border::enemy(int index) const {
    return index < std::ssize(enemies_) ? enemies_[index] : nullptr;
}

// An attacker who has left the picture counts as dealt with, just like a dead one. Parked bikes
// are passed over by their id, since they stay in the picture and would keep the attack from ever
// ending.
void Border::checkEnemiesDead() {
    const auto isAtLarge = [](const Person* person) {
        return person->isOnscreenAndAlive() && !StringUtil::contains(person->id, "bike");
    };
    if (isAtLarge(runningPerson_) || std::ranges::any_of(enemies_, isAtLarge)) return;
    standDownRightGuards();
    stater_.go("waiting-to-fade-to-night");
}

// The guards are looked at when the timer fires, not when it is set, so one who dies in between is
// left lying. The path is chosen by the pose he is in at that moment.
void Border::standDownRightGuards() {
    const auto standDown = [this] {
        for (int i = kFirstRightGuard; i < kNumGuards; ++i) {
            if (!guard(i).isOnscreenAndAlive()) continue;
            const bool kneeling = StringUtil::contains(guard(i).curAnimId(), "kneel");
            guard(i).setPath(kneeling ? "guard-afterattack-kneel" : "guard-afterattack-stand", 1, 1 + rand_.random());
        }
    };
    tweener().timer(standDown, 1);
}

// Both the attacks and every explosion call this, but only the first call acts, so figures already
// fleeing are not started over.
void Border::panic() {
    if (std::exchange(havePanicked_, true)) return;
    // The jailors' test sits in the loop's condition, so on such a day neither left guard moves,
    // while the line and the walkers still flee.
    for (int i = 0; i < kFirstRightGuard && !day_.hasLeftJailors; ++i) {
        if (day_.hasGuard(i) && !guard(i).isDead()) guard(i).setPath(guard(i).id + "-panic");
    }
    waitingLine_->panic();
    panicLeavingPeople("exit-right", "exit-right-panic");
    panicLeavingPeople("exit-left", "panic-2");
}

// Only an exact match is moved on. A walker who is already panicking has another path, so repeated
// calls do not restart him.
void Border::panicLeavingPeople(std::string_view fromPathId, std::string_view toPathId) {
    for (Person* walker : leavingPeople_) {
        if (walker->pathId() == fromPathId) walker->setPath(toPathId);
    }
}

// With the last time at -1000 it sounds at once, then again after more than 1.8: a first alarm at
// 3 is followed by one just past 4.8. At 1000 it stays silent.
void Border::playAlarmSound() {
    if (stater_.stateTime() <= alarmLastPlayTime_ + kAlarmPeriod) return;
    env().speaker.play("border-alarm");
    alarmLastPlayTime_ = stater_.stateTime();
    // `panic` acts only once, so walkers who set off to the right after it are caught here, at
    // each alarm.
    panicLeavingPeople("exit-right", "exit-right-panic");
}

// Acts on what the figures' paths raise. An event that is not known here goes on to
// `onTruckEvent`, which ignores any name it does not know either.
void Border::onAttackEvent(Person& person, const std::string& event) {
    if (event == "watch-poisoning") {
        panToSide(person.center().x < kWallX);
        stater_.go("poisoning");
    } else if (event == "poisoned-right-send-guard") {
        guard(3).setPath("guard-right-poisoned").idleAnimSuffix = Person::kIdleSuffix;
    } else if (event == "poisoned-left-panic") {
        waitingLine_->poisonPanic(person.foot());
        stater_.go("waiting-to-fade-to-night");
    } else if (event == "finish-poisoning") {
        stater_.go("waiting-to-fade-to-night");
    } else if (event == "bomber-alarm") {
        panToSide(false);
        day_.hadBomber = true;
        booth_->goBusyWithBorder();
    } else if (event == "bomber-explode") {
        showBomberSpeech(person, "border_bomber", true);
        // The figure is held by reference across the delay, so it must outlast it.
        tweener().timer([this, &person] { explodeBomber(person); }, 2);
    } else if (event == "throw-grenade") {
        throwGrenadeAfter(0.75, person.center() + Point(4, -8), {60, -50});
    } else if (event == "throw-grenade-underhand") {
        throwGrenadeAfter(1, person.center() + Point(-4, 0), {-40, -20});
    } else if (event == "park-bike") {
        // The bike joins `enemies_` as a figure of its own, left at the rider's foot. Its id must
        // contain "bike", as `checkEnemiesDead` goes by that.
        makeEnemy(person.id == "enemy0" ? "bike0" : "bike1").setPath("bike-parked").setFoot(person.foot());
    } else if (event.starts_with(kSpawnExplosion)) {
        const std::string_view offset = StringUtil::trimView(std::string_view(event).substr(kSpawnExplosion.size()));
        spawnExplosion(person.foot() + Point::parse(offset), false);
    } else {
        onTruckEvent(person, event);
    }
}

void Border::onTruckEvent(Person& person, const std::string& event) {
    FactSet& facts = day_.storyState().facts;
    if (event == "truck-planted-wall") {
        facts.setValueText("Game/WallDestroyed", "SOON");
    } else if (event == "truck-blow-wall") {
        blowWall();
    } else if (event == "trucke0-die") {
        // Together with "trucke1-decide" this covers both orders: if the first attacker dies while
        // the second is waiting, the second throws now; if he was dead earlier, the second throws
        // when he comes to decide.
        Person* second = enemy(1);
        if (second && !second->isDead() && second->pathId() == "trucke1-waiting") {
            second->setPath("enemy-throw-grenade-underhand");
        }
    } else if (event == "trucke1-decide" && enemy(0)) {
        // The second attacker carries on along his path only if the first is alive and the fact
        // reads "YES". A fact with any other value makes him throw.
        if (enemy(0)->isDead() || facts.getValueText("Game/HelpedNyctar") != "YES") {
            person.setPath("enemy-throw-grenade-underhand");
        }
    }
}

void Border::explodeBomber(Person& bomber) {
    bomber.setVisible(false);
    spawnExplosion(bomber.foot() - Point(0, 18), true);
}

// This blast spares the guards and does not end the day, but still kills attackers close to it.
// The line rushes the gap 2 later, when the explosion's picture is put away.
void Border::blowWall() {
    spawnExplosion(kWallBlastPos, false);
    bombedWallSprite_->visible = true;
    day_.storyState().facts.setValueText("Game/WallDestroyed", "YES");
    const auto rush = [this] {
        waitingLine_->rushWall();
        explosionClip_->visible = false;
    };
    tweener().timer(rush, 2);
}

// The start and speed are copied when the event comes, so the grenade still flies from that point
// if the thrower moves or dies during the delay.
void Border::throwGrenadeAfter(double delay, Point from, Point vel) {
    const auto throwGrenade = [this, from, vel] {
        grenades_.push_back(atlas_->addChip<Grenade>(localClock_));
        grenades_.back()->whenHit = [this](Grenade& grenade) { grenade_onHit(grenade); };
        grenades_.back()->throwFrom(from, vel);
    };
    tweener().timer(throwGrenade, delay);
}

void Border::grenade_onHit(Grenade& grenade) {
    tweener().timer([&grenade] { grenade.visible = false; }, 0.01);
    // The grenade's centre is in picture pixels, so it is scaled and then turned into world
    // coordinates to compare with the button's rectangle. Outside it the grenade bursts on the
    // spot and ends the day.
    if (!outerBoothButton_->worldRect().contains(convertLocalToWorld(grenade.center() * scale()))) {
        return spawnExplosion(grenade.center() - Point(0, 10), true);
    }
    env().speaker.play("grenade-roll");
    const auto explodeInBooth = [this] {
        env().speaker.play("booth-boom");
        // Silences the alarm, as the state itself is not left here and would go on sounding it.
        alarmLastPlayTime_ = kAlarmMuted;
        env().gameTransition.flashToTitle(0.1);
    };
    tweener().timer(explodeInBooth, 2);
}

// There is a single explosion figure, so a new blast moves and restarts the one still showing.
void Border::spawnExplosion(Point at, bool killGuardsAndEndDay) {
    explosionClip_->visible = true;
    explosionClip_->setCenter(at.rounded());
    explosionClip_->restartAnim();
    GameScreen::shake(*this, 1, 2);
    whiteFlashTime_ = localClock_.time();
    panic();
    env().speaker.play("border-boom");

    if (killGuardsAndEndDay) {
        const auto killGuards = [this] {
            for (int i = kFirstRightGuard; i < kNumGuards; ++i) {
                if (day_.hasGuard(i) && !guard(i).isDead()) guard(i).setPath(guard(i).id + "-grenaded");
            }
        };
        // Who is on duty and alive is asked when the timer fires, so a guard who died in the
        // meantime is not killed twice.
        tweener().timer(killGuards, 0.1);
        if (day_.hasFriendlyGuard()) day_.killFriendlyGuard();
        stater_.go("waiting-to-fade-to-night");
    }
    // By index, as a death may raise an event that adds an enemy.
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        // The reference is to the figure itself, not to its place in the list, so it holds even if
        // `enemies_` grows. A foot 29 away is within reach, one at exactly 30 is not.
        Person& attacker = *enemies_[i];
        if (!attacker.isDead() && attacker.foot().distTo(at) < kGrenadeRange) attacker.setPath("enemy-grenaded");
    }
}

}  // namespace kestrova
