/*
 * Checks the glide that follows a drag and the limited set of glows shown for touches. The drag is
 * fed positions directly and takes its time from a global frame length, which a scoped helper
 * fixes for the length of a block.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "play/day/booth/desk/TouchDrag.h"
#include "play/day/booth/desk/TouchGlows.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

// Sets the global frame length and puts the former value back on leaving the scope, even when a
// test stops early. Copying is forbidden, because a copy would restore the value a second time.
class FixedFrames {
public:
    explicit FixedFrames(double delta) : saved_(std::exchange(Clock::fixedFrameDelta, delta)) {}
    ~FixedFrames() { Clock::fixedFrameDelta = saved_; }
    FixedFrames(const FixedFrames&) = delete;
    FixedFrames& operator=(const FixedFrames&) = delete;

private:
    double saved_;
};

TEST(TouchDrag, AGlideSlowsAlikeWhateverTheFramesOfTheDrag) {
    for (const double dragFrame : {1.0 / 60, 0.1}) {
        SCOPED_TRACE(dragFrame);
        TouchDrag drag;
        {
            const FixedFrames frames(dragFrame);
            drag.start({0, 0});
            drag.update({0, 0});
            // Half of 10 px in a sixtieth of a second, after smoothing: 300 px a second.
            drag.update({10, 0});
            drag.stop();
        }
        // The glide runs at a sixtieth in both rounds, so only the frames of the drag differ.
        const FixedFrames frames(1.0 / 60);
        std::vector<double> moves;
        Point pos{0, 0};
        int step = 0;
        while (drag.hasVel()) {
            const Point next = drag.applyDecay(pos);
            EXPECT_EQ(next.y, 0);
            if (next.x != pos.x) moves.push_back(next.x - pos.x);
            pos = next;
            ++step;
        }
        // Movement is in whole pixels: 20 steps pass, but only eight of them move the point, by 15
        // in all.
        EXPECT_EQ(moves, (std::vector<double>{4, 3, 2, 2, 1, 1, 1, 1}));
        EXPECT_EQ(step, 20);
        EXPECT_EQ(drag.applyDecay(pos), pos);
    }
}

TEST(TouchDrag, NothingGlidesWhileTheFingerIsDown) {
    const FixedFrames frames(1.0 / 60);
    TouchDrag drag;
    drag.start({0, 0});
    drag.update({0, 0});
    drag.update({30, 0});
    ASSERT_TRUE(drag.hasVel());
    // Speed has built up, yet the position comes back unchanged until `stop` is called.
    EXPECT_EQ(drag.applyDecay({5, 5}), Point(5, 5));
}

TEST(TouchGlows, ThreeAtMostEachWithANewId) {
    Stage stage(PlatformKind::PHONE);
    TouchGlows& glows = *stage.root().add<TouchGlows>();
    const int first = glows.createGlow({10, 10, 20, 8});
    const int second = glows.createGlow({10, 30, 20, 8});
    const int third = glows.createGlow({10, 50, 20, 8});
    // A fourth glow is refused and makes no sound, so the count stays at three.
    EXPECT_EQ(glows.createGlow({10, 70, 20, 8}), TouchGlows::kNoGlow);
    EXPECT_EQ(stage.device.audio->count("link-tap"), 3);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);

    // Destroying no glow, or the same glow twice, has no effect. One place is free afterwards, not
    // two.
    glows.destroyGlow(TouchGlows::kNoGlow);
    glows.destroyGlow(second);
    glows.destroyGlow(second);
    const int fourth = glows.createGlow({10, 70, 20, 8});
    EXPECT_GT(fourth, third);
    EXPECT_EQ(glows.createGlow({10, 90, 20, 8}), TouchGlows::kNoGlow);

    glows.destroyAll();
    // Ids go on rising even after all glows are destroyed, so an old id cannot match a new glow.
    EXPECT_GT(glows.createGlow({10, 10, 20, 8}), fourth);
    EXPECT_EQ(stage.device.audio->count("link-tap"), 5);
}

}  // namespace
}  // namespace kestrova
