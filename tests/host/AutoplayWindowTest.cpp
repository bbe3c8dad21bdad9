/*
 * Runs the built program as a child process on a virtual display and steers it from outside. The
 * test sees only two things, the log the child writes into the save folder and the pixels on the
 * screen, and it acts through xdotool key presses. Because the child runs at its own pace, each
 * expectation is polled until it holds or time runs out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/plat/Files.h"
#include "support/data/TestPlatform.h"
#include "support/host/VirtualDisplay.h"

namespace kestrova {
namespace {

/// The real program, started as "kestrova soak auto" on a display of its own.
class AutoplayWindowTest : public testing::Test {
protected:
    AutoplayWindowTest() : program(fork()) {
        if (program != 0) return;
        // The child dies with the test process, even when that crashes and the destructor never
        // runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const auto path = builtDataDir() / "kestrova";
        execl(path.c_str(), "kestrova", "savedir", saves.path().c_str(), "soak", "auto", nullptr);
        // Reached only if execl fails; _exit keeps the forked copy from running the test program's
        // own cleanup.
        _exit(127);
    }

    ~AutoplayWindowTest() override {
        // After a failed fork the value is -1, and kill(-1) would signal every process the user
        // may signal.
        if (program <= 0) return;
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }

    /// Generous, because the machine may be busy.
    static bool eventually(const std::function<bool()>& condition) {
        // 1200 tries of 100 ms make about two minutes, plus the time the condition takes.
        for (int tries = 0; tries < 1200; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    bool logHas(std::string_view text) const {
        return files::read(saves / "auto.log").value_or("").find(text) != std::string::npos;
    }

    /// Over anything, a paused band is at least a quarter red, and redder than it is green or blue.
    bool bandIsRed() const {
        const Rect window = display.gameWindowRect();
        const auto screen = display.screenshot();
        const Pixel pixel = screen->get(window.cx(), window.iy() + 1);
        const int red = pixel >> 16 & 0xFF;
        return red > static_cast<int>(pixel >> 8 & 0xFF) + 30 && red > static_cast<int>(pixel & 0xFF) + 20;
    }

    VirtualDisplay display{1140, 640};
    TempDir saves;
    // Declared last, so that the display and the save folder exist before the fork.
    pid_t program;
};

TEST_F(AutoplayWindowTest, PlaysByItselfUntilItIsPausedOrAborted) {
    ASSERT_TRUE(eventually([&] { return logHas("[ 1/"); }));
    // Key presses go to the focused window, so focus must come first.
    display.xdotool("windowfocus --sync " + display.gameWindow());
    ASSERT_TRUE(eventually([&] { return logHas("MB OK\n"); }));

    display.xdotool("key p");
    EXPECT_TRUE(eventually([&] { return bandIsRed(); }));
    display.xdotool("key p");
    EXPECT_TRUE(eventually([&] { return !bandIsRed(); }));
    display.xdotool("key l");
    EXPECT_TRUE(eventually([&] { return logHas(" -> ERROR\n"); }));
}

}  // namespace
}  // namespace kestrova
