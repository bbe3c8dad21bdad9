// Whole visits on each layout, played by pointer alone.

#include <gmock/gmock.h>

#include "app/StringUtil.h"
#include "play/day/Traveler.h"
#include "play/day/booth/TravelerEnt.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/DropRemote.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "support/app/AllocationCounter.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StampApprovalKind;

// Each test runs once for every kind in kAllPlatformKinds. The stage stays empty until a test
// calls open(), and shot() dereferences it unchecked, so open() has to come first.
class BoothVisit : public testing::TestWithParam<PlatformKind> {
protected:
    // Setting the optional anew destroys a stage opened before, so references taken from an
    // earlier call would dangle.
    BoothStage& open(int day, std::vector<std::string> travelers, std::vector<std::string> papers = {}) {
        return stage_.emplace(BoothStage::Setup{GetParam(), day, std::move(travelers), std::move(papers)});
    }

    // The picture name begins with the layout name, made by the same function that names the test
    // instances, so one moment on two layouts does not share a name.
    void shot(const std::string& moment) {
        stage_->shot(layoutName(testing::TestParamInfo(GetParam(), 0)) + "-" + moment);
    }

private:
    std::optional<BoothStage> stage_;
};

INSTANTIATE_TEST_SUITE_P(, BoothVisit, testing::ValuesIn(kAllPlatformKinds), layoutName);

TEST_P(BoothVisit, AnAdmittedTravellerWalksOnAndIsPaidFor) {
    BoothStage& stage = open(4, {"OUTSIDER"});
    const ConsoleEnt& console = stage.booth().consoleEnt();
    shot("morning");
    stage.sendIn();
    stage.wait(0.6);
    shot("walking-in");
    // He is still on his way in after 0.6 seconds, and the weight display has to stay blank until
    // later.
    EXPECT_EQ(console.weightText(), "");

    stage.waitForState("working");
    stage.wait(3);
    shot("greeting");
    EXPECT_TRUE(stage.booth().shutter().open());
    EXPECT_EQ(console.travelerCountText(), "01");
    // The reading is trimmed before it is compared, so padding in the display text does not
    // matter.
    EXPECT_EQ(StringUtil::trim(console.weightText()), std::to_string(stage.engine().env.traveler->weight));

    stage.settle();
    stage.takePapers();
    stage.open("RoadWarrant", {150, 4});
    EXPECT_EQ(stage.item("RoadWarrant").giveable(), Giveable::NO) << "Nothing goes back before the decision";
    stage.stamp(APPROVED);
    shot("stamped");
    stage.giveBackAll();
    stage.waitUntilEmpty();

    // The side he leaves by records the decision: right here after an approval, left after a
    // denial in the next test.
    EXPECT_THAT(stage.departures, ElementsAre("right"));
    EXPECT_EQ(stage.day().numProcessedTravelersPaid, 1);
    EXPECT_THAT(stage.day().citations, IsEmpty());
    EXPECT_EQ(stage.booth().papersRootEnt().children().size(), 3u);
}

TEST_P(BoothVisit, AFaultIsShownUpQuestionedAndRefused) {
    BoothStage& stage = open(2, {"LAPSED"});
    stage.call();
    stage.compare("Passport/ExpirationDate", "Booth/Clock");
    stage.wait(2);
    shot("discrepancy");
    stage.setInspecting(false);

    // The list is cleared so that the counts below cover the questioning alone and not sounds
    // started earlier in the visit.
    stage.device.audio->started.clear();
    stage.interrogate();
    shot("questioned");
    EXPECT_EQ(stage.device.audio->count("speech-inspector"), 1);
    EXPECT_EQ(stage.device.audio->count("speech-entrant"), 1);
    EXPECT_FALSE(stage.booth().inspectUi()->open());

    stage.stamp(DENIED);
    stage.giveBackAll();
    stage.waitUntilEmpty();
    EXPECT_THAT(stage.departures, ElementsAre("left"));
    EXPECT_THAT(stage.day().citations, IsEmpty());
}

TEST_P(BoothVisit, AWrongDecisionPrintsACitation) {
    // The same traveller is approved on day 4 in the first test without a citation. On day 1
    // approving him is the wrong decision.
    BoothStage& stage = open(1, {"OUTSIDER"});
    stage.call();
    stage.stamp(APPROVED);
    stage.giveBackAll();
    stage.waitUntilEmpty();
    // The citation is checked well after he has gone, when it must have come to rest in the NORMAL
    // state.
    stage.wait(8);
    shot("citation");

    EXPECT_EQ(stage.day().numCitations(), 1);
    EXPECT_EQ(stage.item("Citation").state(), DeskItemState::NORMAL);
    // Just the centre has to lie in the booth, so an edge may hang over.
    EXPECT_TRUE(stage.layout().booth.contains(stage.item("Citation").worldRect().center()));
}

TEST_P(BoothVisit, HeWaitsForEveryPaperThatTakesNoStamp) {
    BoothStage& stage = open(4, {"OUTSIDER"});
    stage.call();
    stage.stamp(APPROVED);
    // The stamped passport goes back alone. Ten seconds later he must still be at work, because
    // the unstamped RoadWarrant is outstanding, and handing that over is what lets him go.
    stage.booth().debugGive("Passport");
    stage.wait(10);
    EXPECT_EQ(stage.booth().stateName(), "working");

    stage.giveBack("RoadWarrant");
    stage.waitUntilEmpty();
}

TEST_P(BoothVisit, FingerprintsAreTakenAndBearHimOut) {
    BoothStage& stage = open(8, {"RESPELLED"});
    stage.call();
    stage.interrogate();
    stage.wait(1);
    shot("fingerprint-offered");
    // On the phone the drop remote must have opened without a press. Other layouts skip this
    // check.
    if (stage.isPhone()) {
        EXPECT_TRUE(stage.booth().dropRemote()->open()) << "The offer shows itself";
    }
    stage.pressAction("drop-fingerprint");
    stage.wait(6);
    // The blank goes to the traveller and returns under another id, so the wait below is for
    // "Fingerprints" and not for the blank.
    stage.giveBack("FingerprintsBlank");
    ASSERT_TRUE(stage.waitUntil([&] { return stage.has("Fingerprints"); }, 5));
    stage.settle();
    stage.takePapers();
    stage.open("IdentityRecord");
    stage.open("Fingerprints", {180, 20});
    shot("fingerprints");
    // The button must be back up once the prints have been taken.
    EXPECT_FALSE(stage.booth().fingerprintButton().dropped());

    stage.stamp(APPROVED);
    stage.giveBackAll();
    stage.waitUntilEmpty();
    EXPECT_THAT(stage.day().citations, IsEmpty());
    EXPECT_FALSE(stage.has("IdentityRecord"));
}

TEST_P(BoothVisit, ASearchFindsTheGoodsAndHeIsDetained) {
    BoothStage& stage = open(13, {"SMUGGLER"});
    stage.call();
    stage.interrogate();
    stage.pressAction("drop-search");
    stage.wait(3);
    shot("search");
    EXPECT_TRUE(stage.booth().checkCurtainIsClosed());
    // Both conditions are needed: the photo could exist while the curtain is still closed, and the
    // next steps want the search to be over.
    ASSERT_TRUE(stage.waitUntil([&] { return stage.has("Photo") && stage.booth().curtain().open(); }, 15));
    stage.settle();
    stage.takePapers();
    stage.open("Photo");
    shot("photo");

    // He is questioned a second time, now with the photo open on the desk, before the detain
    // button is pressed.
    stage.interrogate();
    stage.pressAction("drop-detain");
    stage.wait(1);
    shot("detention");
    EXPECT_FALSE(stage.booth().shutter().open());
    stage.waitUntilEmpty();

    EXPECT_THAT(stage.detentions, ElementsAre("start", "leave"));
    // A detained traveller shows up in the detentions list and adds no departure, neither left nor
    // right.
    EXPECT_THAT(stage.departures, IsEmpty());
    EXPECT_EQ(stage.day().numDetains, 1);
    EXPECT_THAT(stage.day().citations, IsEmpty());
    EXPECT_FALSE(stage.has("Photo"));
}

TEST_P(BoothVisit, OneWhoResistsIsKnockedDown) {
    BoothStage& stage = open(5, {"OUTSIDER"});
    stage.call();
    // The operations are applied straight to the engine, so an ordinary traveller can be made to
    // resist without a scripted encounter.
    stage.engine().applyOps({Op::make(Op::EnableButton{"Resist"}), Op::make(Op::EnableButton{"Detain"})});
    stage.wait(5);
    EXPECT_EQ(stage.booth().stateName(), "resisting");

    stage.pressAction("drop-detain");
    stage.waitForState("detaining");
    stage.wait(0.35);
    shot("knocked-down");
    stage.wait(2.5);
    EXPECT_EQ(stage.booth().travelerEnt().position(), TravelerEnt::Position::FLOOR);
    EXPECT_EQ(stage.booth().stateName(), "detaining");
    // He still lies on the floor 0.35 + 2.5 = 2.85 seconds after the detention began. With 0.5
    // more allowed, the booth has to empty between 2.85 and 3.35 seconds.
    stage.waitForState("empty", 0.5);
    EXPECT_THAT(stage.detentions, ElementsAre("start resisting", "leave resisting"));
}

TEST_P(BoothVisit, AConfiscatedPassportEndsInAnEnvelope) {
    BoothStage& stage = open(24, {"UNDERDAMMER"});
    stage.call();
    stage.confiscate();
    shot("confiscated");
    stage.wait(5);
    // The passport has been confiscated by now, so the stamp goes on the slip in its place.
    stage.stamp(APPROVED, "SeizureSlip");
    stage.giveBackAll();
    stage.waitUntilEmpty();
    stage.booth().filer()->setOpen(true);
    stage.wait(2);
    shot("envelope");

    EXPECT_THAT(stage.day().citations, IsEmpty());
    EXPECT_EQ(stage.day().confiscatedPapers.size(), 1u);
    EXPECT_TRUE(stage.item("FilerEnvelope").isInFiler());
    // After the visit the passport is no longer an item of its own; the envelope in the drawer
    // stands for it.
    EXPECT_FALSE(stage.has("Passport"));
}

// He does not leave until the passport has reached its slot, and the slots shift as it passes the other envelopes.
TEST_P(BoothVisit, PassportsLeftLyingFindTheirWayIntoTheDrawer) {
    BoothStage& stage = open(24, {"CITIZEN"});
    for (int visit = 0; visit < 4; ++visit) {
        stage.call();
        // Later passports are laid at different spots, (60, 0), (120, 50) and (180, 100), so each
        // takes another way to the drawer. The first stays where it arrived.
        if (visit > 0) stage.open("Passport", {60.0 * visit, 50.0 * (visit - 1)});
        stage.engine().applyOps({Op::make(Op::EnableButton{"Leave Right"})});
        stage.waitForState("empty", 20);
        stage.wait(8);
        // One envelope is added per visit, so the count runs from 1 to 4.
        EXPECT_EQ(stage.booth().filer()->getCount(), visit + 1);
        stage.booth().filer()->closeIfOpen();
    }
}

TEST_P(BoothVisit, AStillBoothAllocatesNothing) {
    BoothStage& stage = open(24, {"PUMP_HAND"});
    stage.call();
    stage.open("Passport");
    stage.open("Rules", {100, 30});
    stage.wait(20);
    // One draw comes before the measurement, so that what the first drawing may allocate is not
    // counted.
    stage.draw();

    // Between two breaths, each of which starts a sound.
    stage.device.audio->started.clear();
    ASSERT_TRUE(stage.waitUntil([&] { return stage.device.audio->count("traveler-breathe") > 0; }));
    // Counting starts here, after the wait, whose own work would otherwise fall into the measured
    // stretch.
    const AllocationCounter allocations;
    for (int frame = 0; frame < 40; ++frame) {
        stage.frame();
        stage.draw();
    }
    EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
}  // namespace kestrova
