/*
 * Checks the parts that game screens share: pausing, header, link buttons, shaking, push buttons
 * and the white flash. The fixture hangs one bare screen under the trunk of a widget stage, and
 * its tests change the layout first, then call the screen and measure the bounds of what was
 * drawn. The push button test compares real pixels of a rendered stage instead, and the flash is
 * driven directly with given times.
 */
#include "play/screen/GameScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "app/Num.h"
#include "app/vis/Image.h"
#include "play/screen/ScreenFlash.h"
#include "play/ui/Button.h"
#include "play/ui/Menu.h"
#include "support/app/PrintGeometry.h"
#include "support/play/WidgetStage.h"
#include "support/test/Stage.h"

namespace kestrova {
namespace {

class GameScreenTest : public testing::Test, protected WidgetStage {
protected:
    // The initializer reads env, which is ready because the base class WidgetStage is constructed
    // before this member.
    std::shared_ptr<GameScreen> screen = env.trunk.add<GameScreen>();
};

TEST_F(GameScreenTest, CanPauseWithOrWithoutAButton) {
    EXPECT_FALSE(screen->canPause());
    screen->enablePause();
    EXPECT_TRUE(screen->canPause());
    // Pausing is now allowed, yet nothing is drawn, as the layout has not asked for a button.
    EXPECT_FALSE(drawnBounds().valid());

    bool paused = false;
    gameTransition.whenCalled = [&](const GameTransitionKind& kind) {
        // std::get throws for any other kind of transition, so a wrong request fails the test too.
        paused = std::get<transition::SetPause>(kind).pause;
    };
    layout.showPauseButton = true;
    screen->enablePause();
    EXPECT_EQ(drawnBounds(), Rect(544, 4, 20, 19));
    // Lies inside the button, which spans x 544 to 564 and y 4 to 23.
    click({550, 10});
    EXPECT_TRUE(paused);
}

TEST_F(GameScreenTest, HeaderCarriesItsTitleOnItsLowerEdge) {
    layout.gameScreenHeaderY = 13;
    EXPECT_EQ(screen->addHeader(""), 43);
    // The result is the lower edge of what was drawn: 13 + 32 = 45. Without a title the header
    // ends 2 pixels higher.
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
    // This entity is a sibling of the screen, not a descendant, so the screen must stay where it
    // is.
    GameScreen::shake(*env.trunk.add<Ent>(), 1, 5);
    step();
    EXPECT_EQ(screen->pos, Point());

    GameScreen::shake(*screen->add<Ent>()->add<Ent>(), 1, 5);
    step();
    EXPECT_EQ(screen->pos, screen->pos.floored());
    // Rounding down moves each coordinate by less than 1, and so the length by less than 1.42,
    // which the tolerance of 1.6 covers.
    EXPECT_NEAR(screen->pos.len(), 5, 1.6);
    runFor(1);
    EXPECT_EQ(screen->pos, Point());
}

// The code places the lettering and the art draws the rivets, so only the two together show whether they meet.
TEST(PushButton, LetteringToOneSideSitsTwoPixelsInAndClearOfTheRivets) {
    Stage stage;
    const Layout& layout = stage.bootstrap.layout;
    // Each side is tried with both letters at its edge, one reaching high and one reaching low, so
    // that rivets above and below are both put to the test.
    const struct {
        const char* text;
        Text::Align align;
        bool red;
        int inkFromEdge;  ///< 2 pixels in; on the right, the last letter's advance adds a blank column.
    } cases[] = {
        {"Äg", Text::Align::LEFT, false, 2},
        {"gÄ", Text::Align::LEFT, true, 2},
        {"gÄ", Text::Align::RIGHT, false, 3},
        {"Äg", Text::Align::RIGHT, true, 3},
    };
    for (const auto& [text, align, red, inkFromEdge] : cases) {
        SCOPED_TRACE(testing::Message() << text << (align == Text::Align::LEFT ? " left" : " right") << red);
        const auto bare = GameScreen::makePushButton(stage.root(), "", align, red);
        const auto lettered = GameScreen::makePushButton(stage.root(), text, align, red);
        bare->pos = {10, 10};
        lettered->pos = {10, 40};
        const auto picture = stage.picture();
        // Picture pixels per layout pixel; the lambda below reads the upper left one of each
        // block.
        const int scale = picture->width() / layout.kPixelWidth;
        const auto at = [&](const Button& button, int x, int y) {
            return picture->get(Num::toInt(button.x() + x) * scale, Num::toInt(button.y() + y) * scale);
        };

        const int width = Num::toInt(lettered->width());
        const int height = Num::toInt(lettered->height());
        std::vector<Point> rivets, ink;
        // The outermost pixel on each side is left out, so the button's border counts neither as
        // rivet nor as ink.
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                // Inside the bare button whatever is not black is a rivet, and whatever the
                // lettering changes is ink.
                if (at(*bare, x, y) != 0xFF000000) rivets.emplace_back(x, y);
                if (at(*lettered, x, y) != at(*bare, x, y)) ink.emplace_back(x, y);
            }
        }
        // Without rivets or ink the check below would pass untested, and minmax must not be given
        // an empty range.
        ASSERT_FALSE(rivets.empty());
        ASSERT_FALSE(ink.empty());
        for (const Point& rivet : rivets) {
            const auto touches = [&](const Point& dot) { return Point::distManhattanMax(dot, rivet) <= 1; };
            EXPECT_TRUE(std::ranges::none_of(ink, touches)) << "rivet at " << rivet.toString();
        }
        const auto [left, right] = std::ranges::minmax(ink | std::views::transform(&Point::x));
        // Counts the blank columns beside the ink. With a width of 40 and the last ink in column
        // 36, the right side gives 40 - 1 - 36 = 3.
        EXPECT_EQ(align == Text::Align::LEFT ? left : width - 1 - right, inkFromEdge);

        // The next case puts its buttons in the same places.
        bare->removeFromParent();
        lettered->removeFromParent();
    }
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
