/*
 * Checks how a clock turns a time source into frame steps, with a hand-set source in place of the
 * real one.
 */
#include "app/Clock.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

class ClockTest : public testing::Test {
protected:
    ClockTest() {
        Clock::timeSource = [this] { return now; };
        clock.update();
    }
    ~ClockTest() override {
        // Both settings are static and the lambda holds this, so leaving them set would give later
        // tests a dangling pointer and a forced step.
        Clock::timeSource = nullptr;
        Clock::fixedFrameDelta = 0;
    }

    double stepAfter(double seconds, double forced = 0) {
        now += seconds;
        clock.update(forced);
        return clock.dt();
    }

    double now = 1000;
    Clock clock;
};

TEST_F(ClockTest, LongStepsAreCutAndTimeNeverRunsBack) {
    EXPECT_EQ(clock.dt(), 0);
    EXPECT_EQ(stepAfter(0.5), 0.1);
    EXPECT_EQ(stepAfter(0.0625), 0.0625);
    EXPECT_EQ(stepAfter(-3600), 0);
    EXPECT_DOUBLE_EQ(clock.time(), 0.1625);
}

TEST_F(ClockTest, GivenStepsAreExact) {
    Clock::fixedFrameDelta = 0.05;
    for (int i = 0; i < 100; ++i) ASSERT_EQ(stepAfter(1), 0.05);
    // A step passed to update() wins over fixedFrameDelta and isn't cut to 0.1.
    EXPECT_EQ(stepAfter(1, 0.3), 0.3);
}

TEST_F(ClockTest, PausesAndJumps) {
    clock.setTime(12);
    stepAfter(0.0625);
    stepAfter(0.0625);
    // Pausing clears dt at once and swallows the next step too, so the time stays at 12 + 2 *
    // 0.0625.
    clock.pauseForOneFrame();
    EXPECT_EQ(clock.dt(), 0);
    stepAfter(0.0625);
    EXPECT_EQ(clock.time(), 12.125);
    clock.start();
    EXPECT_EQ(stepAfter(1, 0.3), 0);
    EXPECT_EQ(clock.time(), 0);
}

}  // namespace
}  // namespace kestrova
