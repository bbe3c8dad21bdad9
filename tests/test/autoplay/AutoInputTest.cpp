/*
 * Steps the simulated hand frame by frame and checks the input that each gesture produces: how
 * many frames it takes, where the pointer is, and the trail it draws. One gesture runs at a time,
 * and play() runs one to its end, noting a letter and a position for each frame.
 */
#include "test/autoplay/AutoInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Failure.h"
#include "app/ent/Drawer.h"
#include "app/vis/SoftwareRenderer.h"
#include "support/app/PrintGeometry.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

class AutoInputTest : public testing::Test {
protected:
    // The frame delta is global, so it is put back to 0 for the tests that follow.
    ~AutoInputTest() override { Clock::fixedFrameDelta = 0; }

    /// A letter for each frame until the hand is free: D for down, 2 for a double click, S for a swipe, . for up.
    std::string play(const InputAction& action) {
        std::string frames;
        path.clear();
        for (hand.run(action); hand.running();) {
            Input& input = hand.stepAndGetInput();
            const Pointer& pointer = input.getMainPointer();
            const bool down = pointer.down || input.getKeyDown(Key::TAB);
            // The order decides the letter: a frame with a double click or a swipe shows that,
            // even if the pointer is down as well.
            frames += pointer.justDoubleClicked ? '2' : pointer.swipe.dir != SwipeDir::NONE ? 'S' : down ? 'D' : '.';
            path.push_back(pointer.worldPos);
        }
        return frames;
    }

    AutoInput hand{Rect(0, 0, 570, 320)};
    std::vector<Point> path;
};

TEST_F(AutoInputTest, EachGestureTakesItsFixedNumberOfFrames) {
    // A wait of zero still takes two frames.
    EXPECT_EQ(play(gesture::Wait{0}), "..");
    EXPECT_EQ(play(gesture::Click{0, {5, 5}}), "DDD.....");
    EXPECT_EQ(play(gesture::Keypress{Key::TAB}), "DDD.....");
    EXPECT_EQ(play(gesture::Swipe{0, {100, 50}, SwipeDir::RIGHT}), "DDDDDDDDS............");
    // The swipe ends 20 pixels from its start, in its direction.
    EXPECT_EQ(path.back(), Point(120, 50));
}

TEST_F(AutoInputTest, DragRestsAtItsEndBeforeLettingGo) {
    EXPECT_EQ(play(gesture::Drag{0, {10, 10}, {260, 10}, 10}), "DDDDDDDDDDDDDDDD.....");
    EXPECT_EQ(path[0], Point(10, 10));
    // The pointer moves 50 pixels a frame, so it is at 210 after four steps and at 260 after five.
    // It then stays there, still down for ten more frames, before it lets go.
    EXPECT_EQ(path[4], Point(210, 10));
    EXPECT_THAT(std::span(path).subspan(5), testing::Each(Point(260, 10)));
}

TEST_F(AutoInputTest, WaitsRatherThanDoubleClick) {
    play(gesture::Click{0, {5, 5}});
    // A second click on the same point is held back for twelve frames. One just 3 pixels away
    // starts at once.
    EXPECT_EQ(play(gesture::Click{0, {5, 5}}), "............DDD.....");
    EXPECT_EQ(play(gesture::Click{0, {8, 5}}), "DDD.....");
}

TEST_F(AutoInputTest, RefusesASecondGestureWithoutDisturbingTheFirst) {
    hand.run(gesture::Click{0, {5, 5}});
    EXPECT_THROW(hand.run(gesture::Wait{1}), Failure);
    // The first gesture had not begun when the second was refused, and its press still comes in
    // the very next frame.
    EXPECT_TRUE(hand.stepAndGetInput().getMainPointer().justDown);
    EXPECT_TRUE(hand.hasAnyPointerJustUpOrJustDown());
}

TEST_F(AutoInputTest, TrailFollowsThePointerAndForgetsItsPast) {
    for (hand.run(gesture::Drag{0, {1, 1}, {5, 1}, 300}); !hand.stepAndGetInput().getAnyPointerJustUp();) {
        hand.updateHistory();
    }
    Drawer drawer;
    hand.draw(drawer);
    SoftwareRenderer renderer(7, 1);
    renderer.render(drawer);
    const std::string row = sketchOf(*renderer.image()).front();
    // The pointer went from x 1 to 5, but only pixels 4 and 5 are still marked; the start of the
    // path has dropped out of the trail.
    EXPECT_THAT(row, testing::MatchesRegex("kkkk[r?]{2}k"));
}

}  // namespace
}  // namespace kestrova
