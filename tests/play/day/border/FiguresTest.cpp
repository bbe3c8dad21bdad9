/*
 * Checks the border's figures without a border: single persons on their paths, a grenade in flight
 * and the waiting line. Time is fed in by hand, through run() for persons and lines and through a
 * Clock for the grenade, so distances and moments can be stated exactly. The path data and
 * pictures are the real ones from the database, which makes the first test a check of the data as
 * well. Sounds are counted on the test device after a frame.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/Rand.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/border/Grenade.h"
#include "play/day/border/WaitingLine.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

// Twenty steps make one second.
constexpr double kStep = 0.05;

// The members depend on one another in the order they are declared: the atlas comes from the
// stage, and the man needs the stage, the random numbers and the atlas. The fixed seed repeats the
// same random choices on every run.
class Figures : public testing::Test {
protected:
    template <class T>
    static void run(T& figures, double seconds) {
        for (double t = 0; t < seconds; t += kStep) figures.onEnterFrame(kStep);
    }

    Stage stage;
    Rand rand{1};
    std::shared_ptr<Atlas> atlas = stage.env().db.atlasLib.make("assets/BorderAnim.png", "assets/data/BorderAnim.xml");
    Person man{stage.env(), rand, *atlas, "man", "Man0"};
};

TEST_F(Figures, EveryPathLeadsSomewhereAndHasPicturesAndSounds) {
    const PathLib& paths = stage.env().db.pathLib;
    for (const std::string& id : paths.getPathIds()) {
        const Path path = paths.createPath(rand, id);
        // A path may end without a successor, but one it names must exist.
        EXPECT_TRUE(!path.next || paths.hasPath(*path.next)) << id;
        const auto hasFrames = [&](const char* prefix) {
            return !atlas->getSequence(prefix + path.anim.tileSuffixV).empty();
        };
        EXPECT_TRUE(std::ranges::any_of(std::array{"Man0", "Guard0", "Enemy", "CarA"}, hasFrames)) << id;
        // Anyone may be hit by a bullet or a dart, so these two need pictures for all five kinds
        // of figure and not just for one.
        if (id == "shot" || id == "tranq") {
            EXPECT_TRUE(std::ranges::all_of(std::array{"Man0", "Target0", "Guard0", "Guard1", "Enemy"}, hasFrames));
        }
        // The list is emptied for each path, so the count below belongs to this path alone.
        stage.device.audio->started.clear();
        if (path.sound) stage.env().speaker.play(*path.sound);
        stage.frame();
        EXPECT_EQ(stage.device.audio->started.size(), path.sound ? 1u : 0u) << id;
    }
}

TEST_F(Figures, AWalkerStandsAtHisStopUntilHeIsSentOn) {
    // Warping to the last of three stops measures the whole path. Stop 1 must then lie at a third
    // of that length.
    const double length = man.setPath("waiting-line", 3).warpToStop(3).distAlongPath();
    man.warpToStop(0).moveToStop(1);
    run(man, 30);
    EXPECT_NEAR(man.distAlongPath(), length / 3, 1e-9);
    EXPECT_EQ(man.tile().prefix, "Man0-Idle");

    // The second argument delays the start by two seconds: after 1.9 he has not moved, and three
    // seconds later he is walking.
    man.moveToStop(2, 2);
    run(man, 1.9);
    EXPECT_NEAR(man.distAlongPath(), length / 3, 1e-9);
    run(man, 3);
    EXPECT_EQ(man.tile().prefix, "Man0-Walk");
    EXPECT_TRUE(man.faceLeft()) << "the second row runs back";
}

TEST_F(Figures, EndAndDieEventsAreRaisedOnce) {
    std::vector<std::string> events;
    man.whenEvent = [&](Person&, const std::string& event) { events.push_back(event); };
    man.setFoot({100, 90});
    man.setPath("enter-left");
    run(man, 20);
    man.setPath("trucke0-start");
    run(man, 7);
    // Changing paths again at this point must not repeat an earlier event.
    man.setPath("shot").setPath("tranq");
    EXPECT_EQ(events, (std::vector<std::string>{"arrived-in-booth", "trucke0-die"}));
}

TEST_F(Figures, TheHitBoxIsHalfOpenAndTrailsByAFrame) {
    man.setPath("lie-low").setFoot({100, 57});
    run(man, 0.1);
    // The left edge at 96 belongs to the box, but the right edge at 104 and the lower edge at 59
    // do not.
    for (const Point inside : {Point(96, 41), Point(103.9, 58.9)}) EXPECT_TRUE(man.hitTestPoint(inside));
    for (const Point outside : {Point(104, 50), Point(100, 59)}) EXPECT_FALSE(man.hitTestPoint(outside));

    // One long step carries him away, yet the box is still at the old place. It catches up on the
    // next step, however short that is.
    man.setPath("exit-right-panic").onEnterFrame(1);
    EXPECT_TRUE(man.hitTestPoint({100, 50}));
    man.onEnterFrame(kStep);
    EXPECT_FALSE(man.hitTestPoint({100, 50}));
}

TEST_F(Figures, MissingPicturesAndMissingPointsDoNoHarm) {
    Person ghost(stage.env(), rand, *atlas, "ghost", "Nobody");
    ghost.initRandomIdle();
    ghost.setFoot({30, 40});
    // The warp must leave the foot where setFoot() put it.
    ghost.setPath("guard-fire").warpToStop(1);
    run(ghost, 1);
    EXPECT_EQ(ghost.foot(), Point(30, 40));
    EXPECT_EQ(ghost.pathId(), "guard-watch") << "an animation without frames ends at once";
    EXPECT_EQ(ghost.tile().currentFrame(), 0);
}

TEST_F(Figures, AGrenadeReportsItsApexAndItsLandingOnce) {
    Clock clock;
    clock.update();
    const auto grenade = atlas->addChip<Grenade>(clock);
    std::vector<double> times;
    // Both callbacks get a copy of the same function and write to one list, so a repeated report
    // would make it longer than two.
    grenade->whenDescend = grenade->whenHit = [&](Grenade&) { times.push_back(clock.time()); };
    grenade->throwFrom({0, 50}, {60, -50});
    while (clock.time() < 4) {
        // The clock moves before the step that reads it. The tolerance of 0.02 below allows for
        // two such steps.
        clock.update(0.01);
        grenade->step();
    }
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1, 0.02);
    EXPECT_NEAR(times[1], 2.18, 0.02);
}

TEST_F(Figures, TheLineKeepsItsOrderAndItsSpacingAsItGoesRound) {
    WaitingLine line(stage.env(), rand, *atlas, 8, true);
    std::vector<Point> places;
    for (const auto& person : line.people()) places.push_back(person->foot());
    int arrivals = 0;
    line.whenArriveInBooth = [&](Person&) { ++arrivals; };

    for (int call = 0; call < 10; ++call) {
        for (int i = 0; i < 8; ++i) {
            // People are matched to places by index, so the list has to be reordered as the line
            // moves up.
            EXPECT_LT(line.people()[i]->foot().distTo(places[i]), 10);
            // The target starts at index 2 and gains one with each call. After the sixth call he
            // wraps from 7 to 0, which shows that the same figures go round.
            EXPECT_EQ(WaitingLine::isTarget(*line.people()[i]), i == (2 + call) % 8);
        }
        line.advance();
        run(line, 12);
    }
    line.disperse();
    // A dispersed line sends nobody more, so the arrivals stay at ten.
    line.advance();
    run(line, 12);
    EXPECT_EQ(arrivals, 10);
}

TEST_F(Figures, ALineThatIsTooShortStillWorks) {
    // Even a line asked for nobody must bring someone to the booth when it advances.
    WaitingLine line(stage.env(), rand, *atlas, 0, false);
    bool arrived = false;
    line.whenArriveInBooth = [&](Person&) { arrived = true; };
    line.advance();
    run(line, 5);
    EXPECT_TRUE(arrived);
}

TEST_F(Figures, ThePanicPassesOverTheDeadAndTheTargetGoesHisOwnWay) {
    WaitingLine line(stage.env(), rand, *atlas, 8, true);
    // He is shot before either panic starts, and neither may give him a new path.
    line.people()[0]->setPath("shot");
    line.poisonPanic({-50, -50});
    line.panic();
    EXPECT_EQ(line.people()[0]->pathId(), "shot");
    EXPECT_TRUE(line.people()[1]->pathId().starts_with("panic-"));
    // Index 2 is the target's place in a new line of eight.
    EXPECT_TRUE(line.people()[2]->pathId().starts_with("target-"));
    stage.frame();
    // Two panics were started, but the crowd is heard only once.
    EXPECT_EQ(stage.device.audio->count("crowd-panic"), 1);
}

}  // namespace
}  // namespace kestrova
