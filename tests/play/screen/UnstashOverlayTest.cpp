/*
 * Checks a game that comes back on the night screen after being killed, with an overlay that holds
 * everything still. The fixture plays up to the night, restarts, and leaves the game on the first
 * restored screen. The tests then count frames exactly, so an extra frame in SetUp would shift the
 * first one.
 */
#include "play/screen/UnstashOverlay.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "play/night/ent/BudgetEnt.h"
#include "play/screen/NewsScreen.h"
#include "play/screen/NightScreen.h"
#include "play/screen/PauseScreen.h"
#include "play/screen/TitleScreen.h"

namespace kestrova {
namespace {

/// A phone that was switched off on the first night.
class RestoredNight : public testing::Test {
protected:
    void SetUp() override {
        game.transition().fadeToScreen("news");
        ASSERT_TRUE(game.waitForScreen<NewsScreen>());
        game.bootstrap().storyState()->facts.setValueInt("Night/Savings", 200);
        game.transition().fadeToScreen("night");
        ASSERT_TRUE(game.waitForScreen<NightScreen>());
        game.killAndRestart();
        // Asked for without waiting, because the night must be there as soon as the restart is
        // done.
        ASSERT_TRUE(game.screen<NightScreen>());
    }

    GameDriver game{PlatformKind::PHONE};
};

TEST_F(RestoredNight, StandsStillUntilThePlayerResumes) {
    // Runs one frame fewer than the preparation takes, so the button must be missing here and
    // appear with the very next frame.
    for (int frame = 1; frame < UnstashOverlay::kNumPrepFrames; ++frame) game.frame();
    EXPECT_EQ(findButton(game, "stash-resume"), nullptr);
    game.frame();
    EXPECT_NE(findButton(game, "stash-resume"), nullptr);
    EXPECT_FALSE(game.screen<NightScreen>()->budgetEnt().autoIsAnimating());

    const Clock& clock = game.bootstrap().entEnv().clock;
    const double time = clock.time();
    // This click must be lost under the overlay; the same click works below, once the player has
    // resumed.
    game.clickButton("sleep");
    game.wait(3);
    ASSERT_TRUE(game.screen<NightScreen>());
    EXPECT_NEAR(clock.time(), time, 1e-9);

    game.clickButton("stash-resume");
    game.clickButton("sleep");
    EXPECT_TRUE(game.waitForScreen<NewsScreen>(3));
}

TEST_F(RestoredNight, TheOverlayStepsAsideForThePauseScreenAndGoesWithItsScreen) {
    game.wait(1);
    game.press(Key::ESCAPE);
    game.frame();
    ASSERT_NE(game.find<PauseScreen>(), nullptr);
    EXPECT_EQ(findButton(game, "stash-resume"), nullptr);
    game.clickButton("resume");
    game.frame();
    EXPECT_NE(findButton(game, "stash-resume"), nullptr);

    game.press(Key::ESCAPE);
    game.clickButton("mainmenu");
    game.clickButton("confirm-mainmenu");
    ASSERT_TRUE(game.waitForScreen<TitleScreen>(3));
    // Leaving for the title screen must remove the overlay too, not just hide it.
    EXPECT_EQ(game.find<UnstashOverlay>(), nullptr);
}

}  // namespace
}  // namespace kestrova
