/*
 * Starts the program through launch() in child processes and checks the exit status and the text
 * on standard error, mostly for starts that fail. A test first adjusts the fixture's fields, such
 * as the data folder, save folder, link or video driver, and then calls run(), which turns them
 * into environment and arguments and never returns. Most tests use GoogleTest's death tests for
 * the child; the one that needs a visible message box forks by hand.
 */
#include "host/Launch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "SceneGame.h"
#include "app/plat/Files.h"
#include "support/app/TempDir.h"
#include "support/data/TestPlatform.h"
#include "support/host/VirtualDisplay.h"

namespace kestrova {
namespace {

using testing::ExitedWithCode;

/// Each launch runs in a process of its own, without a sound card, and without a display unless the test has one.
class LaunchTest : public testing::Test {
protected:
    // In this style the child executes the test program anew and repeats the test up to the death
    // statement, so it makes its own temporary folder and inherits no threads.
    LaunchTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] void run(const std::function<void(SceneGame&)>& whenUpdated = {}) {
        if (keepDisplay) {
            // Should the box never be dismissed.
            alarm(60);
        } else {
            // Without these SDL finds no X or Wayland display; a test that wants a driver gets it
            // set again below.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
                unsetenv(name);
        }
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);

        const auto makeGame = [&](GameParams& params) {
            auto game = std::make_unique<SceneGame>(params);
            game->whenUpdated = whenUpdated;
            return game;
        };
        const int status = launch({"kestrova", "savedir", saveDir, link}, {makeGame}, dataDir);
        // _Exit runs no destructors, so the child's temporary folder has to be removed by hand.
        std::filesystem::remove_all(dir.path());
        std::_Exit(status);
    }

    TempDir dir;
    std::filesystem::path dataDir = builtDataDir();
    std::string saveDir = dir / "saves";
    std::string link;
    const char* videoDriver = "dummy";
    bool keepDisplay = false;
};

TEST_F(LaunchTest, AMissingArchiveIsOneMessage) {
    dataDir = dir.path();
    // The anchors at both ends demand one line and nothing else on standard error.
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: The asset archive is missing: [^\n]*Art.dat\n$");
}

TEST_F(LaunchTest, ADamagedArchiveIsOneMessage) {
    std::string archive = files::read(dataDir / PlatformDisk::kArchiveName).value();
    // Half an archive can still be opened, so this reaches a different check from the missing file
    // above.
    archive.resize(archive.size() / 2);
    dataDir = dir.path();
    files::replace(dataDir / PlatformDisk::kArchiveName, archive);
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: The asset archive assets/Art.dat is damaged[^\n]*\n$");
}

TEST_F(LaunchTest, AnUnwritableSaveDirectoryIsOneMessage) {
    // Not even root can write below a file.
    files::replace(dir / "file", "in the way");
    saveDir = dir / "file/saves";
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: The save directory [^\n]*file/saves is not writable[^\n]*\n$");
}

TEST_F(LaunchTest, AMissingDisplayIsOneMessage) {
    // With no driver forced and the display variables removed, SDL has nothing to open.
    videoDriver = nullptr;
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: There is no display[^\n]*\n$");
}

TEST_F(LaunchTest, OnARealDisplayAFailedStartIsShownUntilThePlayerDismissesIt) {
    const VirtualDisplay display(800, 600);
    keepDisplay = true;
    videoDriver = nullptr;
    dataDir = dir.path();
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // The child's messages go into the pipe. run() never returns, so the child cannot carry on
        // into the parent's half of the test.
        dup2(errors[1], STDERR_FILENO);
        run();
    }
    // The parent must drop its own writing end, or the read loop below would never see the end of
    // the pipe.
    close(errors[1]);

    bool dismissed = false;
    // 300 tries of 100 ms are about half a minute, well within the 60 seconds after which the
    // alarm ends the child.
    for (int attempt = 0; attempt < 300 && !dismissed; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        try {
            // The box has neither a class nor a name that xdotool can read, and the game's window is not shown yet.
            const std::string root = display.xdotool("search --maxdepth 0 --class ''");
            std::istringstream shown(display.xdotool("search --onlyvisible --maxdepth 1 --class ''"));
            for (std::string box; std::getline(shown, box) && !dismissed;) {
                // The search also lists the root window. getline has removed the line break that
                // root still carries, so it is put back for the comparison.
                if (box + "\n" == root) continue;
                display.xdotool("key --window " + box + " Return");
                dismissed = true;
            }
        } catch (const Failure&) {
            // Not there yet.
        }
    }
    int status = 0;
    // Returns even if the box was never found, since the child's alarm kills it then.
    waitpid(game, &status, 0);
    std::string printed;
    for (char c; read(errors[0], &c, 1) == 1;) printed += c;
    close(errors[0]);

    EXPECT_TRUE(dismissed);
    // A child ended by the alarm has no exit status, so both halves are needed.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_THAT(printed, testing::ContainsRegex("kestrova: The asset archive is missing: [^\n]*Art.dat\n"));
}

TEST_F(LaunchTest, AFailureInAFrameIsOneMessage) {
    EXPECT_EXIT(run([](SceneGame&) { throw Failure("Font not found: gothic"); }), ExitedWithCode(1),
                "^kestrova: Font not found: gothic\n$");
}

TEST_F(LaunchTest, OnlyALinkThatEndsInSoakAsksForTheAutomatedPlayer) {
    // The child can report only through its exit status and standard error, so the value is thrown
    // as a message.
    const auto tell = [](SceneGame& game) { throw Failure(game.params.commandLine.soak.value_or("none")); };
    // The folder name also ends in soak, to show that only the link is looked at.
    saveDir = dir / "soak";
    link = "kestrova://soak/not";
    EXPECT_EXIT(run(tell), ExitedWithCode(1), "^kestrova: none\n$");
    link = "kestrova://play/soak";
    EXPECT_EXIT(run(tell), ExitedWithCode(1), "^kestrova: auto\n$");
}

TEST_F(LaunchTest, WithoutASoundCardTheMusicStillKeepsTime) {
    const auto playUntilTheSongMoves = [](SceneGame& game) {
        const Platform& platform = *game.params.platform;
        if (game.frames == 1) platform.audio->start(1, AudioCategory::Music, "Theme.ogg", true, 1);
        if (platform.audio->getPlayPosition(1) > 0.05) platform.sys->requestExit();
        // Without this limit a song that stands still would keep the child running for ever; the
        // failure turns it into exit status 1.
        if (game.frames > 300) throw Failure("The song is not playing");
    };
    EXPECT_EXIT(run(playUntilTheSongMoves), ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kestrova
