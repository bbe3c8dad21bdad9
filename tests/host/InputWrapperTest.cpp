#include "host/InputWrapper.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

/// Steps a frame and tells the three pointers: "-" is none, M or T a mouse or touch that is down, m a mouse that is up,
/// each with its x.
std::string nextFrame(InputWrapper& input) {
    input.update();
    std::string text;
    for (int id = 0; id < 3; ++id) {
        const PointerState state = input.getPointerState(id);
        const char letter = !state.fromMouse ? 'T' : state.buttonDownL ? 'M' : 'm';
        text += (id > 0 ? " " : "") + (state.valid ? fmt::format("{}{}", letter, state.screenPosition.x) : "-");
    }
    return text;
}

TEST(InputWrapper, ClicksFasterThanTheFramesAllArriveWhereTheyHappened) {
    InputWrapper input;
    for (double x : {10, 20}) {
        input.onMouseButton({x, 0}, true);
        input.onMouseButton({x + 1, 0}, false);
    }
    input.onMouseMove({99, 0});
    for (const char* frame : {"M10 - -", "m11 - -", "M20 - -", "m21 - -", "m99 - -"})
        EXPECT_EQ(nextFrame(input), frame);
}

TEST(InputWrapper, AFingerKeepsItsPointerUntilItLifts) {
    InputWrapper input;
    input.onFingerDown(7, {70, 0});
    input.onFingerDown(3, {30, 0});
    EXPECT_EQ(nextFrame(input), "T70 T30 -");

    input.onFingerUp(7);
    input.onFingerMove(3, {31, 0});
    EXPECT_EQ(nextFrame(input), "- T31 -");

    for (int finger : {4, 5, 6}) input.onFingerDown(finger, Point(finger * 10, 0));
    EXPECT_EQ(nextFrame(input), "T40 T31 T50");

    // The fourth finger has a slot of its own, and does not jump into the one that comes free.
    input.onFingerUp(4);
    EXPECT_EQ(nextFrame(input), "- T31 T50");
}

TEST(InputWrapper, ATapWithinAFrameCountsAndDoesNotEndAtTheMouse) {
    InputWrapper input;
    input.onMouseMove({5, 0});
    input.onFingerDown(1, {50, 0});
    input.onFingerUp(1);
    EXPECT_EQ(nextFrame(input), "T50 - -");
    EXPECT_EQ(nextFrame(input), "- - -");
    input.onMouseMove({6, 0});
    EXPECT_EQ(nextFrame(input), "m6 - -");
}

TEST(InputWrapper, NothingStaysHeldAfterFocusIsLost) {
    InputWrapper input;
    input.onKey(Key::TAB, true);
    input.onMouseButton({1, 0}, true);
    EXPECT_EQ(nextFrame(input), "M1 - -");
    EXPECT_TRUE(input.getKeyState(Key::TAB));

    input.releaseAll();
    input.onKey(Key::TAB, false);
    EXPECT_EQ(nextFrame(input), "m1 - -");
    EXPECT_FALSE(input.getKeyState(Key::TAB));
}

}  // namespace
}  // namespace kestrova
