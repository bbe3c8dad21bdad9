/*
 * Checks the curves that turn progress into values, and the list that advances tweens and timers
 * by a clock's step. The fixture sets that step once and doesn't update the clock again, so
 * stepAll() sees 0.25 seconds each time. A dot in log marks the end of a step.
 */
#include "app/Tweener.h"

#include <gmock/gmock.h>

#include "app/Interp.h"

namespace kestrova {
namespace {

TEST(Interp, FollowsItsCurve) {
    const struct {
        Interp interp;
        double t;
        double expected;
    } cases[] = {
        {Interp::STEP(100, 1), 0.99, 0},
        {Interp::STEP(100, 0), 0, 100},
        {Interp::POW(100, 2), 0.5, 25},
        {Interp::INVPOW(100, 2), 0.5, 75},
        {Interp::SMOOTHSTEP(100, 0, 1), 0.25, 15.625},
        {Interp::SMOOTHERSTEP(100, 0, 1), 0.25, 10.3515625},
        {Interp::LINEAR(100).seg(0.5, 1), 0.4, 0},
        {Interp::LINEAR(100).seg(0.5, 1), 0.75, 50},
        {Interp::BOUNCEBACK(100, 0.2, 1), 1.0 / 3, 100},
        {Interp::BOUNCEBACK(100, 0.2, 1), 2.0 / 3, 80},
        {Interp::RISEFALL(100, 0.25), 0.625, 0.5},
        {Interp::FLASH(true, 2), 0.6, 0},
        {Interp::FLASH(true, 2), 0.3, 1},
        {Interp::FLASH(true, 2), 1, 1},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.interp.get(0, c.t).number(), c.expected, 1e-9) << &c - cases;
    EXPECT_FALSE(Interp::lerp(false, true, 0.49).flag());
    EXPECT_TRUE(Interp::lerp(false, true, 0.5).flag());
    EXPECT_EQ(Interp::lerp(Point(), Point(10, 20), 0.5).point(), Point(5, 10));
}

class TweenerTest : public testing::Test {
public:
    // Public because the tests are derived classes, which may not form &TweenerTest::first for a
    // protected member.
    void first() { log += 'a'; }
    void second() { log += 'b'; }

protected:
    TweenerTest() {
        clock.update();
        // The first update yields a step of 0, so a second is needed to set 0.25.
        clock.update(0.25);
    }
    void step(int count) {
        for (int i = 0; i < count; ++i, log += '.') tweener.stepAll(clock);
    }

    Clock clock;
    Tweener tweener;
    std::string log;
};

TEST_F(TweenerTest, ProgressLagsOneStepAndEndsOnOne) {
    std::vector<double> seen;
    tweener.tween([&](double t) { seen.push_back(t); }, 1).onComplete({this, &TweenerTest::first});
    step(6);
    EXPECT_THAT(seen, testing::ElementsAre(0, 0.25, 0.5, 0.75, 1));
    // The first step delivers 0, so a length of 1 takes five steps of 0.25, not four.
    EXPECT_EQ(log, "....a..");
    EXPECT_EQ(tweener.count(), 0);
}

TEST_F(TweenerTest, AMethodRestartsItsTimerButALambdaDoesNot) {
    for (int i = 0; i < 2; ++i) {
        tweener.timer({this, &TweenerTest::first}, 0);
        tweener.timer([this] { log += 'x'; }, 0);
    }
    tweener.timer({this, &TweenerTest::second}, 0);
    tweener.stop(this, &TweenerTest::second);
    step(2);
    // The second timer for first() replaces the earlier one and goes to the end of the list, hence
    // x, a, x. Lambdas can't be matched with each other, so both stay.
    EXPECT_EQ(log, ".xax.");
}

TEST_F(TweenerTest, HandlersMayClearAndRefillTheList) {
    tweener.timer(
        [this] {
            tweener.stopAll();
            tweener.timer({this, &TweenerTest::second}, 0);
        },
        0);
    tweener.timer({this, &TweenerTest::first}, 0);
    step(4);
    // The timer added on the second step still has its own first step to spend, so it fires on the
    // fourth. first() was cleared before its turn.
    EXPECT_EQ(log, "...b.");
}

}  // namespace
}  // namespace kestrova
