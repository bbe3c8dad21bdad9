/*
 * Tests the stamp bar by itself on a bare stage, where each imprint is recorded in a list, and
 * then stamps a traveller's passport in the full booth on five screens. A bar test opens the bar,
 * presses a stamp and looks at what was recorded. The waits between the steps are part of the
 * tests, because the bar answers differently while it slides or while a stamp is in its stroke.
 */
#include "play/day/booth/stamp/StampBar.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/Res.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "support/app/PrintGeometry.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

using enum StampApprovalKind;

// Takes the place of the booth: the bar sits at the booth's corner, and its ink goes into a list,
// in the order of stamping, instead of onto a paper. The callback holds this stage's address, so
// the stage must stay where it was built.
struct BarStage : Stage {
    struct Imprint {
        StampApprovalKind kind;
        ImagePtr image;
        Point pos;
    };

    explicit BarStage(double date = 725000) : bar(root().add<StampBar>(date)) {
        bar->pos = env().layout.booth.xy();
        bar->setWhenApplyInk([this](auto kind, const auto& image, Point at) { inked.push_back({kind, image, at}); });
    }

    void toggle() {
        click(bar->autoToggleClickWorldPos());
        wait(1);
    }
    // The wait is long enough for the ink to land but shorter than the whole stroke, so a second
    // call straight after the first meets a stamp that is still moving. The stamp must have a
    // click position at this moment, since the result is dereferenced unchecked.
    void pressStamp(StampApprovalKind kind) {
        click(*bar->autoStampClickWorldPos(kind));
        wait(0.2);
    }

    std::shared_ptr<StampBar> bar;
    std::vector<Imprint> inked;
};

TEST(StampBar, AStampInksOncePerStrokeUnderItselfAndLeavesTheBarOpen) {
    BarStage stage;
    // Asked for while the bar is still shut: the rect must already be the one that the stamp will
    // have once the bar is open.
    const Rect foretold = *stage.bar->autoGetOpenStampRect(DENIED);
    stage.toggle();
    EXPECT_EQ(stage.bar->autoGetOpenStampRect(DENIED), foretold);

    stage.pressStamp(DENIED);
    stage.pressStamp(DENIED);
    ASSERT_EQ(stage.inked.size(), 1u);
    const auto [kind, image, at] = stage.inked[0];
    EXPECT_EQ(kind, DENIED);
    // Adding the height turns the imprint's top left corner into its bottom left one, which lies 2
    // pixels right of the stamp's and 2 above it. With a stamp corner at (50, 90) and an image 30
    // high, the imprint is placed at (52, 58).
    EXPECT_EQ(at + Point(0, image->height()), stage.bar->autoGetOpenStampRect(DENIED)->bl() + Point(2, -2));

    // By now the stroke is over, so the same stamp inks again.
    stage.wait(1.5);
    stage.pressStamp(DENIED);
    EXPECT_EQ(stage.inked.size(), 2u);
    EXPECT_TRUE(stage.bar->open());
}

TEST(StampBar, DatesItsOwnCopyOfTheInk) {
    BarStage stage;
    const ImagePtr blank = stage.env().res.getImage("assets/InkApproved.png");
    // The clone keeps the pixels as they were, so that writing a date into the shared image would
    // show up as a difference in the last check.
    const ImagePtr blankBefore = blank->clone();
    stage.toggle();
    stage.pressStamp(APPROVED);
    BarStage nextDay(725001);
    nextDay.toggle();
    nextDay.pressStamp(APPROVED);

    EXPECT_FALSE(std::ranges::equal(stage.inked.at(0).image->pixels(), nextDay.inked.at(0).image->pixels()));
    EXPECT_FALSE(std::ranges::equal(stage.inked.at(0).image->pixels(), blank->pixels()));
    EXPECT_TRUE(std::ranges::equal(blank->pixels(), blankBefore->pixels()));
}

TEST(StampBar, IgnoresClicksWhileClosingButWorksWhenReopenedMeanwhile) {
    BarStage stage;
    stage.toggle();
    stage.bar->setOpen(false);
    stage.wait(0.25);
    stage.click(stage.bar->autoToggleClickWorldPos() + Point(8, 0));
    EXPECT_FALSE(stage.bar->open());

    stage.wait(1);
    stage.toggle();
    // The bar is opened again 0.1 into its closing. The end of the interrupted movement must then
    // neither shut the bar nor leave it deaf to clicks.
    stage.bar->setOpen(false);
    stage.wait(0.1);
    stage.bar->setOpen(true);
    stage.wait(1);
    stage.pressStamp(APPROVED);
    EXPECT_EQ(stage.inked.size(), 1u);
}

TEST(StampBar, ClosesForGoodWhenDisabled) {
    BarStage stage;
    stage.toggle();
    stage.bar->setEnabled(false);
    stage.wait(1);
    stage.toggle();
    EXPECT_FALSE(stage.bar->open());
}

TEST(StampBar, OffersTheReasonStampOnlyWhileItIsEnabled) {
    BarStage stage;
    const DropButton& button = *stage.find<DropButton>();
    stage.bar->setReasonStampEnabled(true);
    stage.wait(1);
    stage.clickButton("drop-denialreason");
    stage.wait(1);
    EXPECT_TRUE(stage.bar->open());
    EXPECT_FALSE(button.dropped());

    // Kept from the time when the stamp is out, so that the later click lands on the same place
    // after the stamp has been withdrawn.
    const Point stampPos = *stage.bar->autoStampClickWorldPos(REASONED);
    stage.pressStamp(REASONED);
    EXPECT_EQ(stage.inked.at(0).kind, REASONED);

    stage.bar->setReasonStampEnabled(false);
    stage.wait(2);
    stage.click(stampPos);
    stage.wait(0.5);
    EXPECT_EQ(stage.inked.size(), 1u);
    EXPECT_TRUE(stage.bar->open());
    EXPECT_FALSE(button.dropped());
}

class Stamping : public testing::TestWithParam<TestScreen> {};
INSTANTIATE_TEST_SUITE_P(, Stamping,
                         testing::Values(kDesktopScreen, kTabletScreen, kNarrowPhoneScreen, kWidePhoneScreen,
                                         kTallPhoneScreen),
                         screenName);

TEST_P(Stamping, ADenialAndItsReasonReachThePassport) {
    BoothStage stage(GetParam().setup(19, {"LAPSED"}));
    stage.call();
    stage.interrogate();
    stage.open("Passport", {100, 60});
    stage.wait(3);
    stage.shot(GetParam() / "stamps-away");

    // The reason goes on before the denial here, yet the approval below reads with the denial
    // first, so its text does not follow the order of stamping.
    stage.stamp(REASONED);
    stage.stamp(DENIED);
    EXPECT_EQ(stage.engine().getPaperApproval("Passport").toString(), "DENIEDREASONED");
    stage.shot(GetParam() / "stamps-inked");
    stage.setStampsOut(true);
    stage.shot(GetParam() / "stamps-out");
    stage.click(*stage.booth().stampBar().autoStampClickWorldPos(REASONED));
    stage.wait(0.6);
    stage.shot(GetParam() / "stamps-reason");
}

}  // namespace
}  // namespace kestrova
