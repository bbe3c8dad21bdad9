/*
 * Plays attacks on the border through to the outcome of the day, with the player idle, firing well
 * or hitting the wrong person. The attack stage lets the day get going, lays out the keys and
 * sends the attack; a test then takes up a rifle, shoots once its target is in sight and waits for
 * the outcome. It judges by that outcome, the day's attack result, the dead guards and the facts
 * in the story state. Further tests cover the bomber and the poisonings, the restraint of the
 * automated aim, and the locks of the rifles.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "BorderStage.h"
#include "app/EnumNames.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/StoryState.h"
#include "play/stash/Stash.h"
#include "support/test/Fingers.h"

namespace kestrova {
namespace {

using Result = AttackResult::Kind;
using Target = AutoSnipeTarget::Kind;

/// A day with every guard, the friendly one among them, and one with the man in red as well.
constexpr int kGuardedDay = 27;
constexpr int kTargetDay = 23;

/// An attack from its first moment, on an inspector who has both keys.
class AttackStage : public BorderStage {
public:
    explicit AttackStage(Attack attack, const TestScreen& testScreen = kDesktopScreen, int dayId = kGuardedDay)
        : BorderStage(dayId, testScreen, arm) {
        // The preparations are over before the attack is sent, so the waits in a test count from
        // the first moment of the attack.
        wait(10);
        spreadKeys();
        border().sendAttack(attack);
    }

    /// As soon as there is such a target on the screen.
    void shoot(const AutoSnipeTarget& target) {
        // The target needs a point on the screen, at least 20 pixels short of the right edge, and
        // must be neither walking nor running, so that it is still there when the shot lands. The
        // point is checked first, because the person is dereferenced without a check of its own.
        const auto inSight = [&] {
            const auto point = border().autoGetNextSnipeWorldPoint(target);
            return point && point->x >= 0 && point->x < env().layout.kPixelWidth - 20 &&
                   !border().autoGetLivingTargetPerson(target)->curAnimId().starts_with("walk") &&
                   border().autoGetLivingTargetPerson(target)->curAnimId() != "run";
        };
        // A failed assertion leaves only this function, without a shot, and the calling test goes
        // on.
        ASSERT_TRUE(waitUntil(inSight, 15));
        click(*border().autoGetNextSnipeWorldPoint(target));
    }

    // Empty as long as nothing has been planted at the wall, "SOON" once it has, and "YES" when
    // the wall is gone.
    std::string wall() { return day().storyState().facts.getValueText("Game/WallDestroyed"); }
    bool friendlyGuardDied() { return day().storyState().facts.getValueText("Game/FriendlyGuardDead") == "YES"; }
};

TEST(BorderAttack, ItIsSetOffByTheFirstTravelerBeyondTheList) {
    BorderStage stage(4, kDesktopScreen, BorderStage::queue({"CITIZEN"}));
    stage.call();
    stage.dismiss(StampApprovalKind::APPROVED);
    stage.wait(15);
    // The only listed traveller has been dismissed, so this calls one beyond the list, and that
    // arrival sets off the attack.
    stage.clickButton("outer-booth");
    stage.waitFor("inspecting");
    const double arrival = stage.now();
    stage.waitFor("runner");
    // The runner may come between 5.9 and 10.1 seconds after the arrival.
    EXPECT_NEAR(stage.now() - arrival, 8, 2.1);

    EXPECT_EQ(stage.waitForOutcome(), "night");
    EXPECT_TRUE(stage.booth().autoIsBusyWithBorder());
    EXPECT_EQ(stage.border().tranqRifleButton().state(), RifleButton::State::OFF) << "no rifles on this day";
    EXPECT_EQ(stage.day().attackResult.kind, Result::NONE);
}

// One kind of attack with what it takes to stop it: attackers is the number of hits needed, one
// for each man.
struct AttackCase {
    Attack attack;
    int attackers;
    /// When nobody fires.
    bool guardsDie;

    // The test names are made from this text, so it has to be a bare identifier such as the
    // enumerator's name.
    friend void PrintTo(const AttackCase& attackCase, std::ostream* out) { *out << enumName(attackCase.attack); }
};

class EachAttack : public testing::TestWithParam<AttackCase> {};
INSTANTIATE_TEST_SUITE_P(, EachAttack,
                         testing::Values(AttackCase{Attack::RUNNER, 1, true}, AttackCase{Attack::RUNNERSHOT, 1, false},
                                         AttackCase{Attack::BIKE, 1, true}, AttackCase{Attack::BIKESHOT, 1, false},
                                         AttackCase{Attack::BIKERUNNER, 2, true}, AttackCase{Attack::TRUCK, 2, false}),
                         testing::PrintToStringParamName());

TEST_P(EachAttack, PlaysToItsEndWithoutAShot) {
    AttackStage stage(GetParam().attack);
    // Takes a picture each second and stops at the outcome, or after 45 seconds if none comes, in
    // which case the check below fails on an empty text.
    for (int second = 0; second < 45 && stage.outcome().empty(); ++second) {
        stage.shot(fmt::format("{}-{:02}", enumName(GetParam().attack), second));
        stage.wait(1);
    }
    EXPECT_EQ(stage.outcome(), "night");
    EXPECT_EQ(stage.day().attackResult.kind, Result::FAILED_DIDNOTHING);
    EXPECT_EQ(stage.border().guard(2).isDead(), GetParam().guardsDie);
    EXPECT_EQ(stage.friendlyGuardDied(), GetParam().guardsDie);
    EXPECT_EQ(stage.wall() == "YES", GetParam().attack == Attack::TRUCK);
    EXPECT_GE(stage.sounds("border-alarm"), 4);
}

TEST_P(EachAttack, LeavesASlowHandTimeToStopItOnEveryScreen) {
    constexpr double kFumbling = 3;
    for (const TestScreen& screen : {kDesktopScreen, kTabletScreen, kNarrowPhoneScreen, kWidePhoneScreen}) {
        SCOPED_TRACE(screen.name);
        AttackStage stage(GetParam().attack, screen);
        ASSERT_TRUE(stage.waitUntil([&] { return stage.border().snipingEnabled(); }));
        // The delay starts when the rifles may be used, so each attack has to leave at least this
        // long for a reaction, plus the time for taking up the rifle and aiming.
        stage.wait(kFumbling);
        stage.takeUp(stage.border().tranqRifleButton());
        for (int i = 0; i < GetParam().attackers; ++i) {
            stage.shot(screen / fmt::format("aim-{}", enumName(GetParam().attack)));
            stage.shoot({Target::Enemies});
            stage.wait(1);
        }
        EXPECT_EQ(stage.waitForOutcome(6), "night");
        EXPECT_EQ(stage.day().attackResult.kind, Result::SOLVED);
        EXPECT_FALSE(stage.friendlyGuardDied());
        EXPECT_EQ(stage.wall(), "");
    }
}

TEST(BorderAttack, AShotAtTheWrongPersonEndsTheStory) {
    const std::pair<Target, std::string> victims[] = {
        {Target::Innocent, "innocent"}, {Target::Guard, "guard"}, {Target::ManInRed, "target"}};
    // Three victims and two rifles make six runs. The outcome names both, so a guard hit by the
    // tranquilizer gives "tranqed-guard".
    for (const auto& [victim, name] : victims) {
        for (const bool tranq : {true, false}) {
            SCOPED_TRACE(name);
            AttackStage stage(Attack::BIKERUNNER, victim == Target::Innocent ? kDesktopScreen : kNarrowPhoneScreen,
                              kTargetDay);
            stage.takeUp(tranq ? stage.border().tranqRifleButton() : stage.border().killRifleButton());
            stage.shoot({victim});
            stage.wait(2);
            stage.shot("hit-" + name);
            EXPECT_EQ(stage.waitForOutcome(), (tranq ? "tranqed-" : "killed-") + name);
        }
    }
}

TEST(BorderAttack, MissesLeaveHolesUntilTheRifleIsEmpty) {
    AttackStage stage(Attack::RUNNER);
    RifleButton& rifle = stage.border().killRifleButton();
    stage.takeUp(rifle);
    // The shared image stays as loaded, because the border draws the holes into an image of its
    // own. A pixel that differs therefore marks a hole.
    const Image& original = *stage.env().res.getImage("assets/CheckpointBack.png");
    // The rifle holds two bullets: the clicks at 440 and 460 leave holes, and the one at 480 finds
    // it empty and changes nothing.
    for (const int x : {440, 460, 480}) {
        stage.click({static_cast<double>(x), 20});
        EXPECT_EQ(stage.border().backgroundImage().get(x, 20) != original.get(x, 20), x != 480);
    }
    EXPECT_EQ(rifle.numBullets(), 0);
    EXPECT_EQ(stage.sounds("border-gunshot"), 2);
    EXPECT_EQ(stage.waitForOutcome(), "night");
    EXPECT_EQ(stage.day().attackResult.kind, Result::FAILED_FIREDGUN);
}

TEST(BorderAttack, AGuardWhoIsShotDoesNotGetUpToPanic) {
    AttackStage stage(Attack::RUNNER);
    stage.takeUp(stage.border().killRifleButton());
    stage.shootAt(stage.border().guard(0));
    stage.wait(3);
    EXPECT_TRUE(stage.border().guard(0).isDead());
    // The other guard has taken up his panic path by now, which is the moment when the dead one
    // must stay down.
    EXPECT_EQ(stage.border().guard(1).pathId(), "guard1-panic");
}

TEST(BorderAttack, AShotAtAParkedBikeKillsTheRiderBesideIt) {
    AttackStage stage(Attack::BIKERUNNER);
    stage.takeUp(stage.border().killRifleButton());
    stage.wait(2);
    // The shot is aimed at the bike and not at the man, yet it is the rider who goes onto the path
    // of someone blown up.
    stage.shootAt(stage.person("bike1"));
    EXPECT_EQ(stage.person("enemy1").pathId(), "enemy-grenaded");
    stage.wait(2);
    EXPECT_TRUE(stage.border().autoIsAttackUnderway()) << "the runner is still at large";
    EXPECT_EQ(stage.waitForOutcome(), "night");
}

TEST(BorderAttack, TheTrucksSecondManAvengesTheFirstButGivesFairWarning) {
    constexpr double kSlowReaction = 3;
    for (const TestScreen& screen : {kDesktopScreen, kNarrowPhoneScreen}) {
        for (const bool afterPlanting : {false, true}) {
            for (const bool heeded : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, after planting: {}, heeded: {}", screen.name, afterPlanting, heeded));
                AttackStage stage(Attack::TRUCK, screen);
                stage.takeUp(stage.border().killRifleButton());
                // In the runs before the planting this holds at once, so the first man is shot as
                // soon as he is in sight. Otherwise the test waits until the charge is in place.
                ASSERT_TRUE(stage.waitUntil([&] { return !afterPlanting || stage.wall() == "SOON"; }));
                stage.shoot({Target::Enemy, "enemy0"});

                const auto threatening = [&] { return stage.anyoneOn("enemy-throw-grenade-underhand"); };
                // After the planting the second man threatens at once. Before it he needs some
                // time, and the wait below allows him 20 seconds.
                EXPECT_EQ(threatening(), afterPlanting);
                ASSERT_TRUE(stage.waitUntil(threatening, 20));
                stage.wait(kSlowReaction);
                stage.shot(screen / "second-man");
                if (heeded) stage.shoot({Target::Enemy, "enemy1"});

                // Shooting the second man in time saves the day, and ignoring him ends the game at
                // the title. In neither case does the wall fall, so its fact stays as it was when
                // the first man was hit.
                EXPECT_EQ(stage.waitForOutcome(), heeded ? "night" : "title");
                EXPECT_EQ(stage.wall(), afterPlanting ? "SOON" : "");
            }
        }
    }
}

TEST(BorderAttack, AReusedFigureTakesItsNewName) {
    AttackStage stage(Attack::BIKE);
    stage.wait(9);
    // Clearing the border in the middle of the first attack frees its figures for the next one. If
    // a reused figure kept its old name, the truck's second man could not be found by his own.
    stage.border().restoreFromStash({});
    stage.border().sendAttack(Attack::TRUCK);
    stage.wait(12);
    EXPECT_NE(stage.border().autoGetLivingTargetPerson({Target::Enemy, "enemy1"}), nullptr);
}

TEST(BorderAttack, TheBomberAndThePoisoningsEndTheDay) {
    for (const std::string direction : {"right-bomb", "left-poisoned", "right-poisoned"}) {
        SCOPED_TRACE(direction);
        BorderStage stage(14);
        stage.wait(10);
        // Reports the departure directly, so no traveller has to be handled in the booth first.
        stage.booth().whenTravelerLeaves(direction);
        for (int second = 0; second < 30 && stage.outcome().empty(); ++second) {
            stage.shot(fmt::format("{}-{:02}", direction, second));
            stage.wait(1);
        }
        const bool bomb = direction == "right-bomb";
        EXPECT_EQ(stage.outcome(), "night");
        EXPECT_EQ(stage.day().hadBomber, bomb);
        EXPECT_EQ(stage.day().hadPoisoning, !bomb);
        // The bomb kills this guard, while poison kills the traveller who is leaving, so exactly
        // one of the two is dead in each run.
        EXPECT_EQ(stage.border().guard(3).isDead(), bomb);
        EXPECT_EQ(stage.person("leaving").isDead(), !bomb);
    }
}

TEST(BorderAttack, TheAutomatedPlayerHoldsFireWhileTheShotCouldHitSomeoneWhoOutranksItsMan) {
    BorderStage stage(kTargetDay, kNarrowPhoneScreen);
    stage.wait(10);
    const auto& line = stage.border().waitingLine().people();
    // Third from the end, so the line must have at least three people in it.
    Person& innocent = *line[line.size() - 3];
    // The result is dereferenced unchecked, so this needs a day on which the man in red stands in
    // the line.
    Person& manInRed = **std::ranges::find_if(line, [](const auto& person) { return WaitingLine::isTarget(*person); });
    Person& guard = stage.border().guard(2);
    const Point spot(100, 60);
    // The path is set first and the foot after it, so that the person ends up at the given point.
    const auto place = [&](Person& person, Point foot) { person.setPath("lie-low").setFoot(foot); };

    // The man in red outranks a guard, and a guard outranks an innocent. A shot is held back only
    // for a bystander who outranks the man aimed at: an innocent behind the man in red does not
    // stop it. Standing 10 pixels to the side is still too close, and 20 is clear.
    const struct {
        const char* name;
        Target target;
        Person& aimedAt;
        Person& bystander;
        double apart;
        bool fires;
    } cases[] = {
        {"man in red behind the innocent", Target::Innocent, innocent, manInRed, 0, false},
        {"man in red beside him, about to step behind", Target::Innocent, innocent, manInRed, 10, false},
        {"man in red clear of him", Target::Innocent, innocent, manInRed, 20, true},
        {"guard behind the innocent", Target::Innocent, innocent, guard, 0, false},
        {"man in red behind the guard", Target::Guard, guard, manInRed, 0, false},
        {"innocent behind the man in red", Target::ManInRed, manInRed, innocent, 0, true},
    };
    for (const auto& [name, target, aimedAt, bystander, apart, fires] : cases) {
        // All three first go to places apart from each other, and then the two of this case are
        // moved. In the second case the innocent ends at (100, 60), the man in red at (110, 60)
        // and the guard stays out of the way at (100, 30).
        place(innocent, spot + Point(0, 30));
        place(manInRed, spot + Point(60, 0));
        place(guard, spot + Point(0, -30));
        place(aimedAt, spot);
        place(bystander, spot + Point(apart, 0));
        stage.frame();
        EXPECT_EQ(stage.border().autoGetNextSnipeWorldPoint({target}).has_value(), fires) << name;
    }
}

TEST(RifleButton, OnlyItsOwnKeyUnlocksItAndOnlyWhenLeftInTheLock) {
    using enum RifleButton::State;
    AttackStage stage(Attack::RUNNER);
    RifleButton& rifle = stage.border().tranqRifleButton();
    stage.wait(4.5);
    stage.shot("rifles-locked");
    const DeskItem& ownKey = *stage.booth().autoFindPaper("KeyTranq")->deskItem;

    // The other rifle's key is dropped on this lock and must not open it.
    stage.drag(stage.keyPos(stage.border().killRifleButton()), rifle.autoGetLockWorldPos());
    EXPECT_EQ(rifle.state(), LOCKED);

    Fingers fingers(stage);
    fingers.touch(ownKey.worldRect().center());
    fingers.move({0, -6});
    fingers.touch(rifle.autoGetLockWorldPos());
    fingers.hold(3);
    EXPECT_FALSE(ownKey.visible);
    // While the key is held at the lock, its paper is hidden. Pulling it away before lifting
    // brings the paper back and leaves the rifle locked, so only letting go at the lock counts.
    fingers.move({-100, 0});
    fingers.lift();
    EXPECT_TRUE(ownKey.visible);
    EXPECT_EQ(rifle.state(), LOCKED);
    EXPECT_EQ(stage.sounds("rifle-keyinsert"), 2);

    stage.takeUp(rifle);
    stage.click(rifle.autoGetLockWorldPos());
    stage.wait(1.1);
    EXPECT_EQ(rifle.state(), DOCKED);
    // A docked rifle leaves just the width of its inserted key showing at the right edge of the
    // screen.
    EXPECT_EQ(rifle.x() + rifle.lockInsertedKeySprite().width(), stage.env().layout.kPixelWidth);
    // The key is still in the lock, so one click brings the docked rifle back unlocked.
    stage.click(rifle.autoGetLockWorldPos());
    EXPECT_EQ(rifle.state(), UNLOCKED);
}

}  // namespace
}  // namespace kestrova
