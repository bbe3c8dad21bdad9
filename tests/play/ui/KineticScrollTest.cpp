/*
 * Feeds a KineticScroll fixed frames of 1/60 second, first with a finger and then without, and
 * checks how its value follows, coasts and returns to the range from 0 to 200.
 */
#include "play/ui/KineticScroll.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

class KineticScrollTest : public testing::Test {
protected:
    // The y coordinate runs against x, so a scroll that followed the wrong axis would go the wrong
    // way.
    double dragTo(double x) {
        clock.update(1 / 60.0);
        return value = scroll.drag({x, -x}, value, 0, 200);
    }
    double coast() {
        clock.update(1 / 60.0);
        return value = scroll.update(value, 0, 200);
    }

    Clock clock;
    KineticScroll scroll{clock, true};
    double value = 0;
};

TEST_F(KineticScrollTest, FollowsTheFingerThenCoastsEverMoreSlowly) {
    EXPECT_EQ(dragTo(500), 0);
    // The finger moves 150 to the left, but one step raises the value by 100 at most here; the
    // next 10 count in full.
    EXPECT_EQ(dragTo(350), 100);
    EXPECT_EQ(dragTo(340), 110);
    // The first frame without the finger adds nothing. Then come 10, 7.5 and 5.625, each three
    // quarters of the one before.
    for (double expected : {110.0, 120.0, 127.5, 133.125}) EXPECT_NEAR(coast(), expected, 1e-9);
}

TEST_F(KineticScrollTest, ResistsOnlyOnTheWayOutOfRange) {
    dragTo(0);
    // Going out of range, 100 of finger travel counts as 10; coming back, 5 counts as 5.
    EXPECT_DOUBLE_EQ(dragTo(100), -10);
    EXPECT_DOUBLE_EQ(dragTo(95), -5);
}

TEST_F(KineticScrollTest, SpringsBackToTheEndOrJumpsThereWhenCaught) {
    value = 230;
    // The excess shrinks by a fifth per frame: 30, 24, 19.2.
    EXPECT_DOUBLE_EQ(coast(), 224);
    EXPECT_DOUBLE_EQ(coast(), 219.2);
    // Fifteen more such steps would leave about 0.68, so reaching exactly 200 shows that a small
    // remainder is dropped.
    for (int i = 0; i < 15; ++i) coast();
    EXPECT_EQ(value, 200);

    value = -500;
    // A fifth off would give -400, but the value is brought to within 100 of the range at once.
    EXPECT_EQ(coast(), -100);
    EXPECT_EQ(dragTo(7), 0);
}

}  // namespace
}  // namespace kestrova
