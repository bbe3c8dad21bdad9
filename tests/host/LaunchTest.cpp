#include "host/Launch.h"

#include <gmock/gmock.h>

#include "SceneGame.h"
#include "app/plat/Files.h"
#include "support/app/TempDir.h"
#include "support/data/TestPlatform.h"

namespace kestrova {
namespace {

using testing::ExitedWithCode;

/// Each launch runs in a process of its own, without a display or a sound card.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] void run(const std::function<void(SceneGame&)>& whenUpdated = {}) {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        if (videoDriver) setenv("SDL_VIDEODRIVER", videoDriver, 1);

        const auto makeGame = [&](GameParams& params) {
            auto game = std::make_unique<SceneGame>(params);
            game->whenUpdated = whenUpdated;
            return game;
        };
        const int status = launch({"kestrova", "savedir", saveDir, link}, {makeGame}, dataDir);
        std::filesystem::remove_all(dir.path());
        std::_Exit(status);
    }

    TempDir dir;
    std::filesystem::path dataDir = builtDataDir();
    std::string saveDir = dir / "saves";
    std::string link;
    const char* videoDriver = "dummy";
};

TEST_F(LaunchTest, AMissingArchiveIsOneMessage) {
    dataDir = dir.path();
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: The asset archive is missing: [^\n]*Art.dat\n$");
}

TEST_F(LaunchTest, ADamagedArchiveIsOneMessage) {
    std::string archive = files::read(dataDir / PlatformDisk::kArchiveName).value();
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
    videoDriver = nullptr;
    EXPECT_EXIT(run(), ExitedWithCode(1), "^kestrova: There is no display[^\n]*\n$");
}

TEST_F(LaunchTest, AFailureInAFrameIsOneMessage) {
    EXPECT_EXIT(run([](SceneGame&) { throw Failure("Font not found: gothic"); }), ExitedWithCode(1),
                "^kestrova: Font not found: gothic\n$");
}

TEST_F(LaunchTest, OnlyALinkThatEndsInSoakAsksForTheAutomatedPlayer) {
    const auto tell = [](SceneGame& game) { throw Failure(game.params.commandLine.soak.value_or("none")); };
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
        if (game.frames > 300) throw Failure("The song is not playing");
    };
    EXPECT_EXIT(run(playUntilTheSongMoves), ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kestrova
