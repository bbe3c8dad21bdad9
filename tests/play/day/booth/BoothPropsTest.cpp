// The papers that are more than paper: those that hang on the wall, the poison and the bomb.

#include <gmock/gmock.h>

#include "data/Res.h"
#include "data/paper/PaperDef.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/stash/Stash.h"
#include "support/app/PrintGeometry.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

class BoothProps : public testing::TestWithParam<PlatformKind> {
protected:
    // The paper needs time to arrive before it can be taken, hence the wait and the settling in
    // between. A traveller must have been called first.
    void handOver(const std::string& paperId) {
        stage.engine().debugAddPaper(paperId);
        stage.wait(2);
        stage.settle();
        stage.takePapers();
    }

    void openPoison(Point deskOffset = {4, 4}) {
        stage.call();
        handOver("Poison");
        stage.open("Poison", deskOffset);
        // The links for applying and touching the powder are used from the last page, whose index
        // is one less than the page count.
        stage.turnToPage("Poison", static_cast<int>(stage.paper("Poison").def.pages.size()) - 1);
    }

    void openBomb() {
        stage.call();
        handOver("TimeBomb");
        // Both ops come before the first screw. The countdown therefore already runs while the
        // casing is being opened, and tests that go on from here have less than the full time.
        stage.engine().applyOps(
            {Op::make(Op::EnableButton{"Custom StartTimeBomb"}), Op::make(Op::EnableButton{"Custom UnsealTimeBomb"})});
        stage.open("TimeBomb");
        shot("bomb-closed");
        // The screws are deliberately taken out of sequence, as any order will do for them. Only
        // the wires have a required order.
        for (const std::string screw : {"2", "0", "3", "1"}) stage.clickLink("TimeBomb", "#timebomb-screw" + screw);
        ASSERT_EQ(stage.paper("TimeBomb").pageId(), "open");
    }

    bool isDead() const {
        // Looks at the latest request only. Poison and bomb both end in the same flash to the
        // title, so this serves for either.
        return !stage.requests.empty() && std::holds_alternative<transition::FlashToTitle>(stage.requests.back());
    }

    void shot(const std::string& moment) {
        // The layout's name comes first, so the devices do not write over each other's pictures.
        stage.shot(layoutName(testing::TestParamInfo(GetParam(), 0)) + "-" + moment);
    }

    BoothStage stage{{.kind = GetParam(), .day = 2}};
};

INSTANTIATE_TEST_SUITE_P(, BoothProps, testing::ValuesIn(kAllPlatformKinds), layoutName);

TEST_P(BoothProps, TheWallIsAsItWasLeftTheDayBefore) {
    stage.call();
    for (const char* id : {"SonDrawing", "PlaqueOne"}) {
        handOver(id);
        stage.hangOnWall(id);
    }
    // Drops the drawing on the plaque's corner so that the two overlap. Only then does it matter
    // which of them lies on top, as the last check asks.
    stage.dragTo("SonDrawing", stage.item("PlaqueOne").worldRect().br());
    shot("wall");
    // Kept by value, because building the next booth replaces the items.
    const Point drawingPos = stage.item("SonDrawing").pos;

    // Nothing is handed over by the test here: the wall has to come back from what the story
    // itself remembers. Resuming a day, in the next test, goes through a stash instead.
    stage.buildBooth(3);
    stage.wait(1);
    EXPECT_TRUE(stage.item("PlaqueOne").isOnWall());
    EXPECT_EQ(stage.item("SonDrawing").pos, drawingPos);
    const Ent& desk = stage.booth().papersRootEnt();
    // A higher child index is drawn later. The drawing was moved last, so it must still lie over
    // the plaque.
    EXPECT_GT(desk.getChildIndex(stage.item("SonDrawing")), desk.getChildIndex(stage.item("PlaqueOne")));
}

TEST_P(BoothProps, AResumedDayHasItsKeepsakesOnTheWallAndToHand) {
    stage.call();
    handOver("SonDrawing");
    stage.hangOnWall("SonDrawing");
    handOver("PlaqueOne");
    stage.booth().debugStampAll(StampApprovalKind::APPROVED);
    stage.booth().debugGive("Passport");
    stage.waitUntilEmpty();
    const Point drawingPos = stage.item("SonDrawing").pos;
    // Both stashes must be taken before the booth is rebuilt, while the old day and booth are
    // still there.
    const StashedDay stashedDay = stage.day().makeStash();
    const StashedBooth stash = stage.booth().makeStash();

    stage.buildBooth(2);
    ASSERT_TRUE(stage.day().restoreFromStash(stashedDay));
    ASSERT_TRUE(stage.booth().restoreFromStash(stash));
    stage.wait(2);
    EXPECT_TRUE(stage.item("SonDrawing").isOnWall());
    EXPECT_EQ(stage.item("SonDrawing").pos, drawingPos);
    EXPECT_FALSE(stage.item("PlaqueOne").isOnWall());
    // Hanging it up now shows that the plaque came back as a paper one can still handle, not
    // merely as a listed item.
    stage.hangOnWall("PlaqueOne");
}

TEST_P(BoothProps, ADustedPassportPoisonsItsBearer) {
    openPoison();
    if (stage.isPhone()) {
        stage.wait(1);
        stage.click(stage.find<Pincher>()->worldRect().center());
        stage.wait(1);
    }
    stage.open("Passport", {98, 4});
    shot("poison");
    stage.clickLink("Poison", "#poison-apply");
    shot("poison-applied");
    // The mark is on the passport before he gets it back. The approval then sends him right, and
    // the departure carries the poison in its name.
    ASSERT_TRUE(stage.engine().getPaperPoisoned("Passport"));

    stage.booth().debugStampAll(StampApprovalKind::APPROVED);
    stage.booth().debugGiveAll();
    stage.waitUntilEmpty();
    EXPECT_THAT(stage.departures, ElementsAre("right-poisoned"));
}

TEST(BoothStamps, AStampSqueezesASachetAboveThePassportButNotOneBeneathIt) {
    for (const bool sachetOnTop : {true, false}) {
        SCOPED_TRACE(sachetOnTop);
        BoothStage stage({.day = 2});
        stage.call();
        stage.engine().debugAddPaper("Poison");
        stage.wait(2);
        stage.open("Poison");
        stage.turnToPage("Poison", static_cast<int>(stage.paper("Poison").def.pages.size()) - 1);
        // Measured before the passport is opened, so that the stamp can be aimed at the bulb even
        // when the passport covers it.
        const Rect bulb = stage.linkRect("Poison", "#poison-apply");
        stage.open("Passport", {60, 4});
        stage.item(sachetOnTop ? "Poison" : "Passport").moveDepthToTop();

        const ImagePtr ink = stage.env().res.getImage("assets/InkApproved.png");
        // The same spot is stamped in both rounds and only the depth differs. The passport is
        // approved either way, but poisoned only if the sachet lay above it.
        stage.booth().onApplyStampInk(StampApprovalKind::APPROVED, ink, bulb.center());
        EXPECT_TRUE(stage.engine().getPaperApproval("Passport").isApproved()) << "Ink passes through the sachet";
        EXPECT_EQ(stage.engine().getPaperPoisoned("Passport"), sachetOnTop);
    }
}

TEST_P(BoothProps, TouchingThePowderKillsAfterSixSeconds) {
    openPoison();
    ASSERT_EQ(stage.booth().stateName(), "working");
    stage.click(stage.linkRect("Poison", "#poison-touch").center());
    stage.wait(3);
    // A second touch after three seconds must not start the count again. Death comes at 3 + 2 + 1
    // = 6 seconds from the first touch, not at nine.
    stage.paper("Poison").followLink("#poison-touch");
    stage.wait(2);
    EXPECT_FALSE(isDead());
    stage.wait(1);
    EXPECT_TRUE(isDead());
}

TEST_P(BoothProps, WiresCutInOrderStopTheBomb) {
    openBomb();
    shot("bomb-open");
    for (const std::string wire : {"0", "1", "2", "3"}) stage.clickLink("TimeBomb", "#timebomb-wire" + wire);
    // Drops the beeps from before the last cut, so that the count below covers only the time after
    // it.
    stage.device.audio->started.clear();
    // Longer than the fuse, which runs for about a minute, so a bomb that was merely silent would
    // still go off in here.
    stage.wait(70);
    EXPECT_EQ(stage.device.audio->count("timebomb-beep"), 0);
    EXPECT_FALSE(isDead());
}

TEST_P(BoothProps, AWrongWireSetsItOffButNotWhileSomeoneSpeaks) {
    openBomb();
    // Two lines are queued so that somebody is still speaking at the first click. Wire 2 is wrong,
    // as wire 0 has to come first, but it takes another click to set the bomb off.
    stage.engine().applyOps({Op::make(Op::Say{"ask-purpose"}), Op::make(Op::Say{"ask-stay"})});
    stage.clickLink("TimeBomb", "#timebomb-wire2");
    EXPECT_FALSE(isDead());
    stage.clickLink("TimeBomb", "#timebomb-wire2");
    EXPECT_TRUE(isDead());
}

}  // namespace
}  // namespace kestrova
