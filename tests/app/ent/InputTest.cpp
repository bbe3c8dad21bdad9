/*
 * Sets raw key and pointer states on the host, runs a frame, and reads what the input layer made
 * of them: edges, captures, clicks and swipes. Pointer 0 is the mouse, 1 and 2 are touches. An
 * edge such as justDown holds for one frame, so tests look right after the frame that should cause
 * it.
 */
#include "app/ent/Input.h"

#include <gmock/gmock.h>

#include "app/ent/MaskEnt.h"
#include "support/app/BareTree.h"

namespace kestrova {
namespace {

struct Clickable : Ent {
    Clickable(Ent& parent, Point at) : Ent(parent) { pos = at; }
    // The check yields a bool, so a press adds 1. Taking a press also captures the pointer, which
    // the capture test relies on.
    void react(Input& input) override { presses += input.checkPointerJustDown(*this, worldPos(), {0, 0, 20, 20}); }

    int presses = 0;
};

class InputTest : public testing::Test, public BareTree {
protected:
    InputTest() {
        // One frame is an eighth of a second; double clicks are timed with it.
        Clock::fixedFrameDelta = 0.125;
        for (int id : {1, 2}) host.hostPointers[id].fromTouch = true;
    }
    ~InputTest() override { Clock::fixedFrameDelta = 0; }

    void point(Point at, bool down) {
        host.hostPointers[0].worldPos = at;
        host.hostPointers[0].down = down;
        frame();
    }
    void click(Point at) {
        point(at, true);
        point(at, false);
    }

    Pointer& mouse = input.getMainPointer();
};

TEST_F(InputTest, KeysHaveEdgesUnlessMasked) {
    const auto hold = [&](bool down) {
        host.keyDowns[Key::TAB] = down;
        frame();
        return input.getKeyJustDown(Key::TAB) ? 'v'
               : input.getKeyJustUp(Key::TAB) ? '^'
               : input.getKeyDown(Key::TAB)   ? '_'
                                              : '-';
    };
    std::string seen;
    for (bool down : {true, true, false, true}) seen += hold(down);
    // The mask swallows the key until it has really been let go: the held frame and the release
    // both show '-', and the next press is an edge again.
    input.maskKeyUntilRelease(Key::TAB);
    EXPECT_FALSE(input.getAnyKeyJustDown());
    for (bool down : {true, false, true}) seen += hold(down);
    EXPECT_EQ(seen, "v_^v--v");
}

TEST_F(InputTest, WhatIsOnTopTakesThePress) {
    const auto below = trunk.add<Clickable>(Point(0, 0));
    const auto above = trunk.add<Clickable>(Point(10, 0));
    const auto mask = trunk.add<MaskEnt>(Rect(0, 10, 1, 1));
    *mask->rect = {99, 99, 50, 50};
    // In order: above; above again, as its left edge counts; nobody, as its right edge does not;
    // nobody, because the mask takes a point that lies in both; below.
    for (Point at : {Point(15, 5), Point(10, 5), Point(30, 5), Point(15, 15), Point(5, 5)}) click(at);
    EXPECT_EQ(above->presses, 2);
    EXPECT_EQ(below->presses, 1);
    mouse.setCursor(Cursor::ARROW);
    // The hand set during the last frame outranks an arrow asked for later.
    EXPECT_EQ(mouse.cursor, Cursor::HAND);
}

TEST_F(InputTest, ACaptureReachesOutsideAndLapses) {
    const auto ent = trunk.add<Clickable>(Point(0, 0));
    point({5, 5}, true);
    // The position is clamped to the canvas, 570 wide. The capture from the press lasts through
    // this frame, so the entity still finds the mouse outside its rectangle, and the trunk does
    // not.
    point({900, -4}, true);
    EXPECT_EQ(mouse.worldPos, Point(570, 0));
    EXPECT_EQ(input.getPointerOver(*ent, {0, 0, 20, 20}), &mouse);
    EXPECT_FALSE(input.getPointerOver(trunk, {0, 0, 999, 999}));
    EXPECT_EQ(input.getFirstCapturingPointer<Clickable>(), &mouse);
    frame();
    EXPECT_FALSE(input.isCapturing(*ent));
    EXPECT_FALSE(input.hasChangedSinceLastFrame());
}

TEST_F(InputTest, ACaptureEndsWithItsEntity) {
    Ent& ent = *trunk.add<Ent>();
    mouse.captureUntilNextFrameEnd(ent);
    ent.removeFromParent();
    // Frees the removed entity; the pointer must then report null and not a stale address.
    trunk.releaseRemoved();
    EXPECT_FALSE(mouse.capturingEnt());
}

TEST_F(InputTest, APressedTouchBeatsAHoveringMouseUntilItHasLifted) {
    for (auto [down, id] : {std::pair{true, 1}, {false, 0}}) {
        host.hostPointers[1].down = down;
        frame();
        EXPECT_EQ(input.getPointerOver(trunk, {0, 0, 9, 9}), input.getPointer(id));
    }
    // Asked for by its number, the lifted touch is still found in the frame of its release and
    // gone in the next.
    EXPECT_TRUE(input.getPointerOver(trunk, {0, 0, 9, 9}, 1));
    frame();
    EXPECT_FALSE(input.getPointerOver(trunk, {0, 0, 9, 9}, 1));
}

TEST_F(InputTest, AMaskedPointerReportsOneRelease) {
    point({5, 5}, true);
    // The host keeps reporting the button as down, but the pointer shows one release and then
    // nothing. A real release has to come before the next press counts.
    input.maskAllPointersDownUntilRelease();
    frame();
    EXPECT_TRUE(mouse.justUp);
    frame();
    EXPECT_FALSE(mouse.down || mouse.justUp);
    point({5, 5}, false);
    point({5, 5}, true);
    EXPECT_TRUE(mouse.justDown);
}

TEST_F(InputTest, DoubleClicksAreQuickAndClose) {
    // From press to press, the second row is 3 frames or 0.375 seconds and 1 pixel away; the third
    // is 0.5 seconds, too slow; the last is quick but 2 pixels off.
    for (auto [idleFrames, x, expected] : {std::tuple{0, 0, false}, {1, 1, true}, {2, 1, false}, {0, 3, false}}) {
        for (int i = 0; i < idleFrames; ++i) frame();
        point(Point(x, 0), true);
        EXPECT_EQ(mouse.justDoubleClicked, expected) << idleFrames << " " << x;
        point(Point(x, 0), false);
    }
}

TEST_F(InputTest, SwipesAreStraightFlicks) {
    // In turn: bent, too short, a single jump with no point between, an exact diagonal that counts
    // as UP, and straight.
    const std::pair<std::vector<Point>, SwipeDir> cases[] = {
        {{{10, 10}, {14, 13}, {18, 10}}, SwipeDir::NONE},
        {{{10, 10}, {10, 11}, {11, 10}}, SwipeDir::NONE},
        {{{10, 10}, {30, 10}}, SwipeDir::NONE},
        {{{10, 10}, {8, 8}, {6, 6}}, SwipeDir::UP},
        {{{10, 10}, {14, 10}, {18, 10}}, SwipeDir::RIGHT},
    };
    for (const auto& [path, dir] : cases) {
        for (Point at : path) point(at, true);
        point(path.back(), false);
        EXPECT_EQ(mouse.swipe.dir, dir);
    }
    // The swipe ran from x 10 to 18, so rectangles are matched against its start. Once claimed, it
    // is not reported again.
    EXPECT_FALSE(input.getSwipe({15, 0, 20, 20}));
    ASSERT_TRUE(input.getSwipe({0, 0, 15, 20}));
    mouse.swipe.claim();
    EXPECT_FALSE(input.getSwipe({0, 0, 15, 20}));
}

}  // namespace
}  // namespace kestrova
