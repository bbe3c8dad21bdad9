#include "play/screen/GameScreen.h"

#include <gtest/gtest.h>

#include "play/screen/ScreenFlash.h"
#include "play/ui/Menu.h"
#include "support/app/PrintGeometry.h"
#include "support/play/WidgetStage.h"

namespace kestrova {
namespace {

class GameScreenTest : public testing::Test, protected WidgetStage {
protected:
    std::shared_ptr<GameScreen> screen = env.trunk.add<GameScreen>();
};

TEST_F(GameScreenTest, CanPauseWithOrWithoutAButton) {
    EXPECT_FALSE(screen->canPause());
    screen->enablePause();
    EXPECT_TRUE(screen->canPause());
    EXPECT_FALSE(drawnBounds().valid());

    bool paused = false;
    gameTransition.whenCalled = [&](const GameTransitionKind& kind) {
        paused = std::get<transition::SetPause>(kind).pause;
    };
    layout.showPauseButton = true;
    screen->enablePause();
    EXPECT_EQ(drawnBounds(), Rect(544, 4, 20, 19));
    click({550, 10});
    EXPECT_TRUE(paused);
}

TEST_F(GameScreenTest, HeaderCarriesItsTitleOnItsLowerEdge) {
    layout.gameScreenHeaderY = 13;
    EXPECT_EQ(screen->addHeader(""), 43);
    EXPECT_EQ(screen->addHeader("Options"), 45);
    EXPECT_EQ(drawnBounds(), Rect(255, 13, 60, 32));
}

TEST_F(GameScreenTest, LinkButtonsKeepClearOfTheNotch) {
    layout.notchHeight = 20;
    Menu menu(*screen, 0);
    screen->addMediaButtons(menu);
    EXPECT_EQ(drawnBounds(), Rect(20, 30, 530, 11));
}

TEST_F(GameScreenTest, ShakesByWholePixelsFromAnyDescendantAndComesToRest) {
    GameScreen::shake(*env.trunk.add<Ent>(), 1, 5);
    step();
    EXPECT_EQ(screen->pos, Point());

    GameScreen::shake(*screen->add<Ent>()->add<Ent>(), 1, 5);
    step();
    EXPECT_EQ(screen->pos, screen->pos.floored());
    EXPECT_NEAR(screen->pos.len(), 5, 1.6);
    runFor(1);
    EXPECT_EQ(screen->pos, Point());
}

TEST(ScreenFlash, TurnsWhiteAndThenFadesToBlack) {
    ScreenFlash flash(10, 10);
    flash.startFlash(0.5, 2);
    const struct {
        double time, white;
        bool black, running;
    } moments[] = {{0.25, 0.5, false, true}, {0.5, 1, false, true}, {1, 0.75, true, true}, {2.5, 0, true, false}};
    for (const auto& moment : moments) {
        EXPECT_EQ(flash.applyFlash(moment.time), moment.running) << moment.time;
        EXPECT_EQ(flash.flashT(), moment.white) << moment.time;
        EXPECT_EQ(flash.isFading(), moment.black) << moment.time;
    }

    flash.setFadeT(0);
    Drawer drawer;
    flash.draw(drawer);
    EXPECT_EQ(drawer.layerCount(), 0);
}

}  // namespace
}  // namespace kestrova
