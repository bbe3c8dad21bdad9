// A whole game that is left alone allocates nothing, whatever it shows.

#include <gtest/gtest.h>

#include "app/Trace.h"
#include "app/ent/QuadIter.h"
#include "support/app/AllocationCounter.h"
#include "support/test/GameDriver.h"

namespace kestrova {
namespace {

class IdleFrame : public testing::TestWithParam<PlatformKind> {
protected:
    /// The recording of sounds would allocate.
    static TestDevice makeSilentDevice() {
        TestDevice device(GetParam());
        device.platform->audio = std::make_shared<PlatformAudio>();
        return device;
    }

    void runFrame() {
        game.frame();
        for (QuadIter& quads = game.draw(); quads.hasNext();) quads.next();
    }

    /// In ten seconds, after thirty in which the scene comes to rest.
    int allocatingFrames() {
        for (int frame = 0; frame < 30 * AutoInput::kFixedFps; ++frame) runFrame();

        int total = 0;
        for (int frame = 0; frame < 10 * AutoInput::kFixedFps; ++frame) {
            const auto statsBefore = game.device.disk->getPersistentString("stats");
            const AllocationCounter allocations;
            runFrame();
            const bool allocated = allocations.count() > 0;
            // The time played is stored now and then, and a frame that does so is not idle.
            if (allocated && game.device.disk->getPersistentString("stats") == statsBefore) ++total;
        }
        return total;
    }

    GameDriver game{makeSilentDevice()};
};

TEST_P(IdleFrame, AllocatesNothingOnAnyScreen) {
    for (const char* screen : {"title", "settings", "load", "endless", "credit", "intro", "news", "day", "night"}) {
        game.transition().fadeToScreen(screen);
        EXPECT_EQ(allocatingFrames(), 0) << screen;
    }
    game.transition().fadeToEnd("in-debt");
    EXPECT_EQ(allocatingFrames(), 0) << "end";
}

TEST_P(IdleFrame, StaysQuietOnALateDayAndWhilePaused) {
    game.transition().skipToDay(26);
    game.wait(1);
    // Skipping has switched it on.
    Trace::enabled = false;
    // Now and then somebody outside sets off along a new path.
    EXPECT_LE(allocatingFrames(), 2);
    game.transition().setPause(true);
    EXPECT_EQ(allocatingFrames(), 0) << "paused";
}

INSTANTIATE_TEST_SUITE_P(Layouts, IdleFrame, testing::ValuesIn(kAllPlatformKinds),
                         [](const auto& info) { return std::string(toString(info.param)); });

}  // namespace
}  // namespace kestrova
