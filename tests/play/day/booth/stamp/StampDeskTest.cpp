/*
 * Tests the narrow phone's stamp desk, which lifts the paper in focus onto a layer of its own
 * while the stamps are out, and the chain that is pulled to set off a callback. The desk tests run
 * in a full booth with the passport open. The chain tests use a bare stage that has to tell the
 * chain in each frame to go on hanging, or else it rises out of reach. A last test checks the
 * circle geometry behind the chain's rope.
 */
#include "play/day/booth/stamp/StampDesk.h"

#include <gtest/gtest.h>

#include "app/vis/Visual.h"
#include "data/Res.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/stamp/PullChain.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

struct DeskStage : BoothStage {
    DeskStage() : BoothStage(kNarrowPhoneScreen.setup(2)) {
        call();
        open("Passport");
    }

    StampDesk& desk() { return *find<StampDesk>(); }
    DeskItem& passport() { return item("Passport"); }
    // The first inner visual speaks for the whole paper: it is on layer 0 in the booth and on the
    // stamp desk's layer while the paper is borrowed.
    int passportLayer() { return passport().tutorGetInnerVisuals().front()->layer; }
};

TEST(StampDesk, BorrowsThePaperInFocusAndGivesItBack) {
    DeskStage stage;
    const Point home = stage.passport().pos;
    stage.setStampsOut(true);
    EXPECT_EQ(stage.desk().stampingSoloDeskItem(), &stage.passport());
    EXPECT_EQ(stage.passportLayer(), Layout::layerStampDesk);
    EXPECT_FALSE(stage.desk().tutorGetHaveDraggedDeskItem());

    // While the desk has the paper, the button for inspecting must not open that mode.
    stage.click(stage.booth().inspectUi()->autoGetOpenButtonCenter());
    EXPECT_FALSE(stage.booth().inspectUi()->open());

    stage.setStampsOut(false);
    // The paper is given back only when the desk has finished closing, so the checks have to wait
    // for that.
    stage.wait(2);
    EXPECT_EQ(stage.desk().stampingSoloDeskItem(), nullptr);
    EXPECT_EQ(stage.passportLayer(), 0);
    EXPECT_EQ(stage.passport().pos, home);
}

TEST(StampDesk, ThePaperCannotBeDraggedWhileAStampIsOnIt) {
    DeskStage stage;
    stage.setStampsOut(true);
    const Point start = stage.passport().pos;
    // A point just inside the paper's bottom left corner, 20 pixels in and 10 up.
    const Point grip = stage.passport().worldRect().bl() + Point(20, -10);
    Fingers fingers(stage);
    fingers.touch(grip, 0);
    fingers.touch(stage.desk().tutorGetApprovedStampClickWorldPos(), 1);
    fingers.lift(1);
    // The holding finger moves while the stamp is down, and the paper must not follow yet. The
    // movement is not lost: after 20 more frames without any further motion, the paper has caught
    // up by the full (20, 5).
    fingers.touch(grip + Point(20, 5), 0);
    EXPECT_EQ(stage.passport().pos, start);

    fingers.hold(20);
    EXPECT_EQ(stage.passport().pos, start + Point(20, 5));
    EXPECT_TRUE(stage.desk().tutorGetHaveDraggedDeskItem());
}

TEST(StampDesk, StaysShutWithoutAPaperToStamp) {
    DeskStage stage;
    // This takes the focus from the passport to a paper that cannot be stamped, so there is no
    // ring to pull and opening is refused.
    stage.open("Rules");
    stage.wait(1);
    EXPECT_FALSE(stage.desk().tutorGetPullChainRingCenterInWorld());
    EXPECT_FALSE(stage.desk().setOpen(true));
}

TEST(StampDesk, ReopeningWhileItClosesLeavesNoPaperAboveTheBooth) {
    DeskStage stage;
    stage.setStampsOut(true);
    stage.desk().setOpen(false);
    // The focus moves away from the passport while the desk is still closing. Reopening must be
    // refused, or the passport would be left on the desk's layer.
    stage.booth().carousel()->slideToSlotIndex(0);
    stage.frame();
    EXPECT_FALSE(stage.desk().setOpen(true));
    stage.wait(1);
    EXPECT_EQ(stage.passportLayer(), 0);
}

TEST(StampDesk, BlockedStampsStayAwayUntilTheyAreLetIn) {
    DeskStage stage;
    // Tells whether anything has been stamped after a tap where the approval stamp belongs. The
    // same tap is used with the stamps blocked and let in, so only the block can make the
    // difference.
    const auto tapStamp = [&] {
        stage.click(stage.desk().tutorGetApprovedStampClickWorldPos());
        stage.wait(1);
        return stage.booth().checkHaveStampedSomething();
    };
    stage.desk().tutorBlockStamps(true);
    stage.setStampsOut(true);
    EXPECT_FALSE(tapStamp());
    stage.desk().tutorBlockStamps(false);
    stage.settle();
    EXPECT_TRUE(tapStamp());
}

TEST(StampDesk, AbortingTheTutorialDoesNotOpenAnEmptyDesk) {
    DeskStage stage;
    stage.desk().tutorBlockStamps(true);
    // Ending the tutorial also ends its hold on the stamps, which must not count as a request to
    // open the desk.
    stage.desk().tutorAbort();
    EXPECT_FALSE(stage.desk().open());
    stage.stamp(StampApprovalKind::APPROVED);
}

struct ChainStage : Stage {
    static constexpr double kX = 100;

    // The chain and the other members exist before this body runs, so the wait already goes
    // through update() below and lets the chain come to rest. The frame length is a static setting
    // of the clock, not one of this stage.
    ChainStage() : Stage(PlatformKind::PHONE) {
        Clock::fixedFrameDelta = 1.0 / 60;
        wait(6);
    }

    void update(Input& input) override {
        // Must come before the base update, so that the chain knows in the same frame that it is
        // still wanted.
        if (hung) chain->hangAt(kX);
        Stage::update(input);
    }

    bool hung = true;
    int triggerCount = 0;
    std::shared_ptr<PullChain> chain = root().add<PullChain>(env().layout.booth.y, [this] { ++triggerCount; });
};

TEST(PullChain, TriggersOncePerGripWhenPulledFarEnough) {
    ChainStage stage;
    const Point ring = stage.chain->ringCenter();
    const double ringRadius = stage.env().res.getImage("assets/PullChainRing.png")->width() / 2.0;
    // The pull that sets the chain off is the ring's radius plus the stretch. If these were 8 and
    // 20, the limit would be 28: the loop stays below 27 and triggers nothing, and the pull to 29
    // does.
    const double limit = ringRadius + PullChain::kStretchDist;
    Fingers fingers(stage, Fingers::kHandheldFps);
    for (double pulled = 0; pulled < limit - 1; pulled += 0.5) fingers.touch(ring + Point(0, pulled));
    EXPECT_EQ(stage.triggerCount, 0);
    EXPECT_EQ(stage.device.audio->count("chain-click"), 2);

    fingers.touch(ring + Point(0, limit + 1));
    // Holding on for another 60 frames must not trigger again, since the grip has not been let go.
    fingers.hold(60);
    EXPECT_EQ(stage.triggerCount, 1);
}

TEST(PullChain, SettlesPlumbAfterAJostleAndRisesWhenNoLongerHung) {
    ChainStage stage;
    const Point rest = stage.chain->ringCenter();
    EXPECT_EQ(rest.x, ChainStage::kX);
    stage.chain->jostle();
    stage.frame();
    EXPECT_NE(stage.chain->ringCenter(), rest);
    stage.wait(20);
    EXPECT_LT(stage.chain->ringCenter().distTo(rest), 0.5);

    stage.hung = false;
    stage.wait(2);
    EXPECT_FALSE(stage.chain->tutorGetRingCenterInWorld());
    // Drags where the ring used to hang, to show that a chain that has risen cannot be gripped
    // there.
    stage.drag(rest, rest + Point(0, 100));
    EXPECT_EQ(stage.triggerCount, 0);
}

TEST(PullChain, SurvivesAFrameInWhichNoTimePasses) {
    ChainStage stage;
    const Point rest = stage.chain->ringCenter();
    // Updates the chain by hand in a frame of zero length. A division by that length would spoil
    // the position with a value that is not a number, and the comparison at the end would then
    // fail.
    stage.env().clock.pauseForOneFrame();
    stage.chain->hangAt(ChainStage::kX);
    stage.chain->update();
    stage.wait(1);
    EXPECT_LT(stage.chain->ringCenter().distTo(rest), 0.5);
}

TEST(ChainRope, FindsBothCirclesThroughTwoPoints) {
    // The points are 8 apart, so the half chord is 4 and the centres lie sqrt(25 - 16) = 3 to
    // either side of the midpoint (0, 4). Points 11 apart exceed the diameter of 10, so no circle
    // fits, and two equal points fix no single pair of circles.
    EXPECT_EQ(findCircleCenters({0, 0}, {0, 8}, 5), (std::array{Point(3, 4), Point(-3, 4)}));
    EXPECT_FALSE(findCircleCenters({0, 0}, {0, 11}, 5));
    EXPECT_FALSE(findCircleCenters({2, 2}, {2, 2}, 5));
}

}  // namespace
}  // namespace kestrova
