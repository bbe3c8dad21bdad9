/*
 * Drives the real EngineHost, with a real window on a virtual X display, and compares what appears
 * there with what the software renderer makes of the same scene. A test calls start(), which opens
 * the window and builds a SceneGame, then changes sizes, input or focus through xdotool and steps
 * frames with runUntil() until the result shows. The fixture keeps a plain pointer to the current
 * game, which the factory replaces whenever the host builds another. Some tests call host->run()
 * instead, and need something to end it.
 */
#include "host/EngineHost.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "SceneGame.h"
#include "app/vis/SoftwareRenderer.h"
#include "host/Window.h"
#include "support/app/PrintGeometry.h"
#include "support/data/TestPlatform.h"
#include "support/host/VirtualDisplay.h"

namespace kestrova {

// It stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace
// of its argument's type.
void PrintTo(const TextureStats& stats, std::ostream* out) {
    *out << fmt::format("added {}, removed {}, updated {}", stats.added, stats.removed, stats.updated);
}

namespace {

using namespace std::chrono_literals;

/// The real host, in a real window.
class EngineHostTest : public testing::Test {
protected:
    explicit EngineHostTest(int displayWidth = 1400, int displayHeight = 1000) : display(displayWidth, displayHeight) {}

    void start(CommandLine commandLine = {}) {
        const auto make = [this](GameParams& params) {
            // Counts living games, so a host that builds the new game before dropping the old one
            // fails here.
            EXPECT_EQ(SceneGame::liveCount, 0) << "the last game should have gone first";
            auto made = std::make_unique<SceneGame>(params);
            // The host owns the game; this pointer is valid only until the host drops it or builds
            // the next one.
            game = made.get();
            return made;
        };
        // emplace() on the window destroys the previous one, so a test that starts again resets
        // the host beforehand.
        host.emplace(window.emplace(), disk, commandLine, GameFactory{.makeGame = make, .makeSoakGame = make});
        ASSERT_TRUE(runUntil([&] { return window->hasFocus() && game->frames > 0; }));
    }

    /// The X server works at its own pace, so what it shows and sends has to be waited for.
    bool runUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            // Frames run only here, on the test's own thread, so no frame passes while xdotool is
            // working.
            host->onFrame();
            if (isDone()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    void resize(int width, int height) {
        display.xdotool(fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2}", display.gameWindow(), width, height));
        // A few frames let the host take in the new size before the test goes on.
        for (int frame = 0; frame < 3; ++frame) host->onFrame();
    }

    /// How many pixels of the screen's `area` are not what the software renderer draws there.
    int countWrongPixels(const Rect& area) {
        // The expected picture is drawn afresh on each call, from the scene as it is now.
        SoftwareRenderer software(game->width(), game->height(), game->subpixelCount());
        software.renderFromQuadIter(game->draw());
        const Image& expected = *software.image();
        const auto shown = display.screenshot()->copy(area);

        int wrong = 0;
        for (int y = 0; y < shown->height(); ++y) {
            // Takes the source pixel under the centre of each shown pixel. For 320 rows shown as
            // 640, rows 0 and 1 give 1 * 320 / 1280 = 0 and 3 * 320 / 1280 = 0, and row 2 gives 5
            // * 320 / 1280 = 1.
            const int sourceY = (2 * y + 1) * expected.height() / (2 * shown->height());
            for (int x = 0; x < shown->width(); ++x) {
                const int sourceX = (2 * x + 1) * expected.width() / (2 * shown->width());
                wrong += shown->get(x, y) != expected.get(sourceX, sourceY);
            }
        }
        return wrong;
    }

    void expectSceneAt(const Rect& area) {
        int wrong = 0;
        // The count is kept outside the lambda so that a timeout can report the last one.
        EXPECT_TRUE(runUntil([&] { return (wrong = countWrongPixels(area)) == 0; })) << wrong << " pixels differ";
    }

    Point clickAt(int x, int y) {
        // Old clicks are cleared first, so the one returned is the one just made.
        game->clicks.clear();
        display.xdotool(fmt::format("mousemove {} {} click --delay 0 1", x, y));
        EXPECT_TRUE(runUntil([&] { return !game->clicks.empty(); }));
        return game->clicks.at(0);
    }

    // The order of the members matters. The display comes up before any window and goes away last,
    // the save folder exists before the disk that uses it, and the host is destroyed before its
    // window.
    VirtualDisplay display;
    TempDir saves;
    std::shared_ptr<FileDisk> disk = std::make_shared<FileDisk>(builtDataDir(), saves.path());
    std::optional<Window> window;
    std::optional<EngineHost> host;
    SceneGame* game = nullptr;
};

class RenderDriverTest : public EngineHostTest, public testing::WithParamInterface<const char*> {
protected:
    // This runs after the base constructor, which is early enough because the window opens only in
    // start().
    RenderDriverTest() { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }
    ~RenderDriverTest() override { unsetenv("SDL_RENDER_DRIVER"); }
};

TEST_P(RenderDriverTest, TheWindowShowsWhatTheSoftwareRendererDraws) {
    start();
    const Rect opened = display.gameWindowRect();
    // The window is centred: (1400 - 1140) / 2 = 130 and (1000 - 640) / 2 = 180.
    EXPECT_EQ(opened, Rect(130, 180, 1140, 640));
    expectSceneAt(opened);

    // The same image object gets new pixels, so a texture kept from the earlier frames has to be
    // refreshed.
    game->picture->fill(0xFF00FFFF);
    expectSceneAt(opened);

    resize(901, 701);
    // Without stretching only whole zooms are used. 901 / 570 is below 2, so the scene stays at
    // 570 by 320 with borders of 331 / 2 = 165 and 381 / 2 = 190.
    expectSceneAt(Rect(165, 190, 570, 320));
}

INSTANTIATE_TEST_SUITE_P(EngineHost, RenderDriverTest, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

TEST_F(EngineHostTest, AClickLandsOnTheGamePixelUnderItAtEveryWindowSize) {
    // In the 1300 by 900 window the zoom is 2 and the borders are 80 and 130, so x 281 gives (281
    // - 80) / 2 = 100 and 282 gives 101. Stretched to 855 by 700 the zoom is 1.5 with 110 rows
    // above, so (450, 260) lands on (300, 100).
    const struct {
        bool stretch;
        int windowW, windowH, x, y;
        Point expected;
    } cases[] = {
        {false, 570, 320, 569, 319, {569, 319}}, {false, 1140, 640, 1, 2, {0, 1}},
        {false, 1300, 900, 281, 231, {100, 50}}, {false, 1300, 900, 282, 232, {101, 51}},
        {true, 855, 700, 450, 260, {300, 100}},  {true, 1400, 800, 1399, 792, {569, 319}},
    };
    for (const auto& c : cases) {
        host.reset();
        start({.stretch = c.stretch});
        resize(c.windowW, c.windowH);
        EXPECT_EQ(clickAt(c.x, c.y), c.expected) << c.windowW << "x" << c.windowH;
    }
}

TEST_F(EngineHostTest, AFractionalZoomBlendsOnlyTheSeamsBetweenPixels) {
    start({.stretch = true});
    // 1311 / 570 and 736 / 320 are both exactly 2.3.
    resize(1311, 736);
    const auto isCrisp = [&] {
        SoftwareRenderer software(game->width(), game->height());
        software.renderFromQuadIter(game->draw());
        const auto shown = display.screenshot();
        for (int y = 0; y < game->height(); ++y) {
            for (int x = 0; x < game->width(); ++x) {
                // Centre of the game pixel at zoom 2.3, since (2x + 1) / 2 * 2.3 = (2x + 1) * 23 /
                // 20. For x = 0 that is screen pixel 1, which lies wholly inside the span from 0
                // to 2.3, whereas pixel 2 crosses the seam and may be blended.
                const Pixel middle = shown->get((2 * x + 1) * 23 / 20, (2 * y + 1) * 23 / 20);
                if (middle != software.image()->get(x, y)) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(runUntil(isCrisp));
}

TEST_F(EngineHostTest, FullScreenComesAndGoesWithThePictureIntact) {
    start();
    PlatformSys& sys = *game->params.platform->sys;

    // Giving the window its size is the job of a window manager, which the test has to do itself.
    sys.setFullscreen(true);
    resize(1400, 1000);
    expectSceneAt(Rect(130, 180, 1140, 640));
    EXPECT_TRUE(sys.getFullscreen());

    sys.setFullscreen(false);
    resize(570, 320);
    expectSceneAt(Rect(0, 0, 570, 320));
    EXPECT_FALSE(sys.getFullscreen());
}

TEST_F(EngineHostTest, KeysArriveEvenWhenTappedBetweenTwoFrames) {
    using enum Key;
    const std::pair<std::string, Key> keys[] = {{"Tab", TAB},       {"space", SPACE},   {"Return", ENTER},
                                                {"Escape", ESCAPE}, {"grave", DEVMENU}, {"o", SCREENSHOT}};
    start();
    std::vector<Key> expected;
    for (const auto& [name, key] : keys) {
        expected.push_back(key);
        // Both keys go down and up before the next frame. The x adds nothing to the list, so the
        // expected keys must match exactly.
        display.xdotool("key x " + name);
        ASSERT_TRUE(runUntil([&] { return game->keys == expected; })) << name;
    }
}

TEST_F(EngineHostTest, TheOverrideOpensAPortraitWindowAndAWishRebuildsTheGame) {
    // Stored before start(), because the host chooses the layout while it is being set up.
    disk->setPersistentString("platover", "phone");
    start();
    EXPECT_TRUE(game->params.restoreFromStashIfPossible);
    // Only Android and an iPad offer the choice in the settings.
    EXPECT_FALSE(game->params.allowPhoneTabletPlatformChange);
    // The phone layout of 252 by 450 opens at zoom 2, centred on the display.
    EXPECT_EQ(display.gameWindowRect(), Rect(448, 50, 504, 900));
    expectSceneAt(display.gameWindowRect());

    SceneGame::flushCount = 0;
    game->wishedKind = PlatformKind::TABLET;
    host->onFrame();
    EXPECT_EQ(game->params.platform->kind, PlatformKind::TABLET);
    expectSceneAt(Rect(508, 244, 384, 512));

    // With both wishes made at once the soak game wins and the layout stays a tablet. Its frame
    // count of 0 shows that the game is new and has not run yet.
    game->wishesSoak = true;
    game->wishedKind = PlatformKind::PHONE;
    host->onFrame();
    EXPECT_EQ(std::tuple(game->frames, game->params.platform->kind), std::tuple(0, PlatformKind::TABLET));
    // One flush for each of the two rebuilds.
    EXPECT_EQ(SceneGame::flushCount, 2);
}

/// A monitor turned upright.
class PortraitMonitorTest : public EngineHostTest {
protected:
    PortraitMonitorTest() : EngineHostTest(1200, 1920) {}
};

TEST_F(PortraitMonitorTest, AHandheldLayoutTakesTheShapeOfTheMonitor) {
    // The zoom is the largest whole one that fits: 384 by 614 three times is 1152 by 1842, leaving
    // margins of 24 and 39, and 280 by 450 four times is 1120 by 1800.
    const std::tuple<std::string, int, int, Rect> cases[] = {
        {"tablet", 384, 614, Rect(24, 39, 1152, 1842)},
        {"phone", 280, 450, Rect(40, 60, 1120, 1800)},
    };
    for (const auto& [kind, width, height, shown] : cases) {
        host.reset();
        disk->setPersistentString("platover", kind);
        start();
        EXPECT_EQ(std::pair(game->width(), game->height()), std::pair(width, height)) << kind;
        ASSERT_EQ(display.gameWindowRect(), shown) << kind;
        expectSceneAt(shown);
    }
}

TEST_F(EngineHostTest, FramesNeverOutrunTheDisplayEvenWithoutVerticalSync) {
    start();
    resize(570, 320);
    // 31 frames have 30 gaps between them, and the gaps are what is timed.
    game->whenUpdated = [last = game->frames + 31](SceneGame& scene) {
        if (scene.frames == last) scene.params.platform->sys->requestExit();
    };
    const auto began = std::chrono::steady_clock::now();
    // The 5 added to the refresh rate allows a little slack: at 60 Hz the bound is 30000 / 65,
    // about 461 ms instead of 500.
    host->run();
    // A busy machine can only make this longer.
    EXPECT_GE(std::chrono::steady_clock::now() - began, 30 * 1000ms / (window->refreshRate() + 5));
}

TEST_F(EngineHostTest, WithoutFocusTheGameStandsStillYetCanBeClosed) {
    start();
    const std::string id = display.gameWindow();
    const auto loseFocus = [&] {
        display.xdotool("windowunmap " + id);
        return runUntil([&] { return !window->hasFocus(); });
    };
    SceneGame::flushCount = 0;
    ASSERT_TRUE(loseFocus());
    EXPECT_EQ(SceneGame::flushCount, 1);

    int frames = game->frames;
    display.xdotool(fmt::format("windowmap --sync {0} windowfocus {0}", id));
    EXPECT_TRUE(runUntil([&] { return game->frames > frames; }));

    ASSERT_TRUE(loseFocus());
    frames = game->frames;
    // run() does not return by itself while the window is hidden, so a second thread ends it with
    // SIGTERM after a second.
    const std::jthread closer([] {
        std::this_thread::sleep_for(1s);
        kill(getpid(), SIGTERM);
    });
    // std::clock counts processor time, not elapsed time, so a loop that spins through that second
    // exceeds the limit and one that sleeps does not.
    const std::clock_t cpuBefore = std::clock();
    host->run();
    EXPECT_LT(std::clock() - cpuBefore, CLOCKS_PER_SEC / 2) << "it should have slept";
    EXPECT_EQ(game->frames, frames);
}

/// On the graphics device, which keeps textures.
class DeviceTexturesTest : public EngineHostTest {
protected:
    DeviceTexturesTest() { setenv("SDL_RENDER_DRIVER", "opengl", 1); }
    ~DeviceTexturesTest() override { unsetenv("SDL_RENDER_DRIVER"); }
};

TEST_F(DeviceTexturesTest, AfterALongTimeWithoutFocusEveryTextureIsUploadedAgain) {
    start();
    // A set, because several quads may share one image and it is uploaded only once.
    std::set<const Image*> images;
    for (QuadIter& quads = game->draw(); quads.hasNext();) {
        const Quad& quad = quads.next();
        if (quad.valid && !quad.image->pixels().empty()) images.insert(quad.image);
    }
    const int drawn = static_cast<int>(images.size());
    ASSERT_GT(drawn, 1);
    // A further frame of an unchanged scene must upload nothing; this is the baseline for the
    // counts below.
    host->onFrame();
    EXPECT_EQ(host->textureStats(), TextureStats{});

    const std::string id = display.gameWindow();
    display.xdotool("windowunmap " + id);
    ASSERT_TRUE(runUntil([&] { return !window->hasFocus(); }));
    const int frames = game->frames;
    // These frames without focus stand for the long absence after which textures are renewed.
    for (int frame = 0; frame < 11; ++frame) host->onFrame();
    display.xdotool(fmt::format("windowmap --sync {0} windowfocus {0}", id));
    // Stops at the first frame the game runs again, because textureStats() must describe the frame
    // that does the uploads.
    ASSERT_TRUE(runUntil([&] { return game->frames > frames; }));
    EXPECT_EQ(host->textureStats(), (TextureStats{.added = drawn, .removed = drawn}));
}

}  // namespace
}  // namespace kestrova
