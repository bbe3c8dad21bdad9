/*
 * Puts the night screen on stages of several sizes and checks that the pause button can be seen
 * and pressed although the report is drawn over it. The order of the children proves which lies on
 * top, two pictures with and without the report prove that it covers nothing there, and clicks at
 * the middle and the corners prove that it catches nothing.
 */
#include "play/screen/NightScreen.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "ScreenFixture.h"
#include "app/plat/Layout.h"
#include "app/vis/Image.h"
#include "play/day/Day.h"
#include "play/night/ent/BudgetEnt.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

class NightScreenTest : public testing::TestWithParam<TestScreen> {};

// The report is drawn over the button, so its art has to leave the button's corner bare, and nothing of it may catch a
// press there.
TEST_P(NightScreenTest, ThePauseButtonLiesBeneathTheReportInPlainSightAndTakesEveryPress) {
    Stage stage(TestDevice(GetParam().kind, GetParam().width, GetParam().height));
    Bootstrap& boot = stage.bootstrap;
    auto& night =
        *stage.root().add<NightScreen>(boot.alltimeStats, boot.storyState(), std::make_shared<Day>(boot.dayRun(), 1));
    // The report has to be complete, or the pictures would miss parts that appear later.
    night.budgetEnt().skipRevealAnimation();
    stage.frame();

    const Button* pause = findButton(stage, "pause");
    ASSERT_NE(pause, nullptr);
    const auto& children = night.children();
    const auto indexOf = [&](const Ent* ent) {
        // An entity that is not a child gives the number of children, so a missing button fails
        // the comparison below.
        return std::ranges::find_if(children, [&](const auto& child) { return child.get() == ent; }) - children.begin();
    };
    EXPECT_LT(indexOf(pause), indexOf(&night.budgetEnt()));

    const Rect area = pause->worldRect();
    // The picture is in device pixels, so the area is scaled up from layout pixels.
    const Rect areaSeen = Rect(area).scale1(boot.layout.subpixelCount);
    const auto withReport = stage.picture()->copy(areaSeen);
    night.budgetEnt().setActive(false);
    const auto alone = stage.picture()->copy(areaSeen);
    // Switched on again before the clicks, which must reach the button with the report in place.
    night.budgetEnt().setActive(true);
    EXPECT_TRUE(std::ranges::equal(withReport->pixels(), alone->pixels())) << "the report hides some of the button";

    // r() and b() lie just outside the area, so 1 is taken off to hit its last column and row.
    for (const Point at : {area.center(), Point(area.x, area.y), Point(area.r() - 1, area.y),
                           Point(area.x, area.b() - 1), Point(area.r() - 1, area.b() - 1)}) {
        stage.click(at);
        EXPECT_THAT(takeRequests(stage), ElementsAre("SET_PAUSE(true)")) << at.x << "," << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NightScreenTest,
                         testing::Values(kTabletScreen, TestScreen{"phone", PlatformKind::PHONE}, kNarrowPhoneScreen,
                                         kWidePhoneScreen, kTallPhoneScreen),
                         screenName);

}  // namespace
}  // namespace kestrova
