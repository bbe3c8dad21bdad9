/*
 * Drives the booth's inspect mode with simulated clicks and fingers, on a stage where a
 * traveller's expired passport lies open. A test picks spots by their fact path and then compares
 * the paths that remain selected, the verdict text and the interrogate button with what it
 * expects. The Magnifier tests run on the tablet screen and the Lens tests on the narrow phone,
 * while the first test repeats the basic round of verdicts on four screens. Selections build up
 * within one stage, so the order of the picks in a test matters.
 */
#include "play/day/booth/inspect/InspectUi.h"

#include <gtest/gtest.h>

#include "app/Failure.h"
#include "app/vis/Image.h"
#include "data/Db.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/InspectLense.h"
#include "play/day/booth/inspect/InspectUiDiagram.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/day/booth/inspect/PinnedSpot.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

using Paths = std::vector<std::string>;

// Together with "Booth/Clock" this gives a discrepancy, because the stage's passport has lapsed.
constexpr const char* kExpiry = "Passport/ExpirationDate";

/// A traveller with an expired passport, which lies open.
struct InspectStage : BoothStage {
    explicit InspectStage(const TestScreen& screen) : BoothStage(screen.setup(2, {"LAPSED"})) {
        // The traveller has to be called before the passport can be opened.
        call();
        open("Passport", {60, 30});
    }

    InspectUi& ui() { return *booth().inspectUi(); }
    Paths selected() { return ui().getSelectedInspectableFactPaths(); }
    // Looks the expected text up by its id, so a change of wording in the language data does not
    // break the tests.
    bool verdictIs(std::string_view textId) { return ui().diagram().discrepancyText() == env().db.lang.text(textId); }

    // Searches only the spots that are visible at this moment, so a path that is not showing
    // throws instead of giving an old position. If several spots show the same fact, the first one
    // found wins.
    InspectablePtr spot(std::string_view factPath) {
        for (const InspectablePtr& found : booth().getAllVisibleInspectables())
            if (found->factPath == factPath) return found;
        throw Failure("No spot shows " + std::string(factPath));
    }
    // The spot's rect is in booth coordinates while clicks and touches take world ones. The spot
    // is looked up afresh on each call, so the point follows a paper that has moved.
    Point at(std::string_view factPath) { return inWorld(spot(factPath)->rectInBooth).center(); }
};

class Inspection : public testing::TestWithParam<TestScreen> {};
INSTANTIATE_TEST_SUITE_P(, Inspection,
                         testing::Values(kDesktopScreen, kTabletScreen, kNarrowPhoneScreen, kWidePhoneScreen),
                         screenName);

TEST_P(Inspection, GivesAVerdictOnEachPairAndOffersQuestionsOnlyForADiscrepancy) {
    InspectStage stage(GetParam());
    const InterrogateButton& button = stage.ui().interrogateButton();
    stage.click(stage.ui().autoGetOpenButtonCenter());
    stage.wait(0.35);
    stage.shot(GetParam() / "inspect-scan");

    stage.select("Booth/Face");
    stage.select("Passport/Face");
    EXPECT_TRUE(stage.verdictIs("booth_matching"));
    EXPECT_FALSE(button.visible());
    stage.shot(GetParam() / "inspect-matching");

    stage.select(kExpiry);
    EXPECT_TRUE(stage.verdictIs("booth_nocorrelation"));
    EXPECT_FALSE(button.visible());
    stage.shot(GetParam() / "inspect-unrelated");

    // With two spots held, a further pick pushes an older one out. After this pick the pair is the
    // expiry date and the clock, and the faces are gone.
    stage.select("Booth/Clock");
    EXPECT_TRUE(stage.verdictIs("booth_discrepancy"));
    EXPECT_EQ(button.revealT(), 1);
    stage.shot(GetParam() / "inspect-discrepancy");

    // Picking a selected spot again deselects it. That leaves the clock alone, and without a pair
    // there is nothing to ask about.
    stage.select(kExpiry);
    EXPECT_EQ(stage.selected(), Paths{"Booth/Clock"});
    EXPECT_FALSE(button.visible());

    stage.setInspecting(false);
    EXPECT_EQ(stage.selected(), Paths{});
}

TEST(InspectUi, AFastSecondPressDoesNotInterrogateAgain) {
    InspectStage stage(kDesktopScreen);
    stage.compare(kExpiry, "Booth/Clock");
    std::vector<Paths> asked;
    // The handler closes the ui first and reads the selection after that. The closing must
    // therefore leave the pair in place for the moment, or an empty list would be recorded.
    stage.ui().whenInterrogateClick = [&] {
        stage.ui().setOpen(false);
        asked.push_back(stage.selected());
    };
    Fingers fingers(stage, 60);
    for (int press = 0; press < 2; ++press) {
        // The button must still be showing at the second press, or the test would prove nothing
        // about that press being ignored.
        ASSERT_TRUE(stage.ui().interrogateButton().visible());
        fingers.touch(stage.ui().interrogateButton().worldRect().center());
        fingers.lift();
    }
    EXPECT_EQ(asked, (std::vector<Paths>{{kExpiry, "Booth/Clock"}}));
}

TEST(InspectUi, KeepsThePapersFromBeingDragged) {
    InspectStage stage(kDesktopScreen);
    stage.setInspecting(true);
    // This is a copy, so it keeps the old position whatever the drag does to the paper.
    const Point before = stage.item("Passport").pos;
    stage.drag(stage.at(kExpiry), stage.at(kExpiry) + Point(40, 10));
    EXPECT_EQ(stage.item("Passport").pos, before);
}

TEST(InspectUi, ADoubleClickOpensOnASpotAndClosesOnNothingUnlessDisabled) {
    InspectStage stage(kDesktopScreen);
    stage.ui().quickInspect(stage.at(kExpiry));
    EXPECT_TRUE(stage.ui().open());
    EXPECT_EQ(stage.selected(), Paths{kExpiry});

    // The check at the top of the loop shows that the first press on an empty place leaves the ui
    // open. It takes the second press, right after it, to close the ui.
    Fingers fingers(stage);
    for (int press = 0; press < 2; ++press) {
        EXPECT_TRUE(stage.ui().open());
        fingers.touch(stage.inWorld(Point(500, 40)));
        fingers.lift();
    }
    EXPECT_FALSE(stage.ui().open());

    // Both ways in are tried once the ui is disabled: the quick inspection of a spot, and the
    // button that opens the mode.
    stage.ui().disable();
    stage.settle();
    stage.ui().quickInspect(stage.at(kExpiry));
    stage.click(stage.ui().autoGetOpenButtonCenter());
    EXPECT_FALSE(stage.ui().open());
    EXPECT_EQ(stage.selected(), Paths{});
}

TEST(Magnifier, EachOfTwoFingersSelectsOnItsOwnRelease) {
    InspectStage stage(kTabletScreen);
    stage.setInspecting(true);
    // Taken with the mode already on but no finger down, so that the comparison below measures the
    // effect of the touch and not that of opening the ui.
    const auto untouched = stage.picture();
    const Point print = stage.at(kExpiry);
    Fingers fingers(stage);
    fingers.touch(print, 0);
    fingers.touch(stage.at("Booth/Face"), 1);
    fingers.hold(5);
    EXPECT_EQ(stage.selected(), Paths{});
    stage.shot("magnifier");

    // The enlarged print above the finger is not dimmed.
    const auto brightness = [&](const Image& image) {
        return pixel::g(image.get(Num::toInt(print.x), Num::toInt(print.y) - 13));
    };
    EXPECT_GT(brightness(*stage.picture()), brightness(*untouched) + 40);

    // The fingers lift in the reverse order of their touches, which shows that the selection
    // follows the releases: the face comes first although the expiry date was touched first.
    fingers.lift(1);
    EXPECT_EQ(stage.selected(), Paths{"Booth/Face"});
    fingers.lift(0);
    EXPECT_EQ(stage.selected(), (Paths{"Booth/Face", kExpiry}));
}

TEST(Magnifier, IgnoresASlipInTheLastMomentBeforeLifting) {
    // At 30 frames a second, one frame on the second spot lasts about 33 ms and counts as a slip,
    // so the expiry date is selected. Five frames last about 167 ms and count as a real move to
    // the name. Both pairs must have the same type for the list to compile, which they do as both
    // texts decay to plain pointers.
    for (const auto& [framesOnSecond, expected] : {std::pair{1, kExpiry}, std::pair{5, "Passport/Name"}}) {
        InspectStage stage(kTabletScreen);
        stage.setInspecting(true);
        Fingers fingers(stage, 30);
        fingers.touch(stage.at(kExpiry));
        fingers.hold(20);
        for (int i = 0; i < framesOnSecond; ++i) fingers.touch(stage.at("Passport/Name"));
        fingers.lift();
        EXPECT_EQ(stage.selected(), Paths{expected});
    }
}

TEST(Lens, HighlightsUnderARestingFingerAndSelectsNothingAfterASlide) {
    InspectStage stage(kNarrowPhoneScreen);
    stage.setInspecting(true);
    // Forgets the sounds made while the mode was opened, so that the count below covers this touch
    // alone.
    stage.device.audio->started.clear();
    const Point print = stage.at(kExpiry);
    Fingers fingers(stage);
    fingers.touch(print);
    fingers.hold(10);
    EXPECT_EQ(stage.device.audio->count("link-tap"), 1);
    stage.shot("lens-highlight");

    // A slide of 8 pixels is enough to make the release select nothing, although the finger had
    // already highlighted a spot.
    fingers.touch(print + Point(8, 0));
    fingers.hold(5);
    fingers.lift();
    EXPECT_EQ(stage.selected(), Paths{});
}

TEST(Lens, PinsSpotsThatScrollAwayKeepsThemApartAndDeselectsThemOnATap) {
    InspectStage stage(kNarrowPhoneScreen);
    stage.setInspecting(true);
    stage.select(kExpiry);
    stage.select("Passport/IssuingCity");
    // Opening another paper takes the passport out of view, so both of its selected spots have to
    // be shown as pinned ones.
    stage.open("Bulletin");
    stage.shot("lens-pinned");

    InspectLense& lens = *stage.find<InspectLense>();
    // The index follows the order of selection, so 0 is the expiry date and 1 the issuing city.
    // value() throws if there is no such spot, which ends the test here.
    const Rect first = lens.getSelectedInspectableRectInBooth(0).value();
    const Rect second = lens.getSelectedInspectableRectInBooth(1).value();
    EXPECT_EQ(first.r(), stage.layout().booth.w - PinnedSpot::kExpand);
    EXPECT_FALSE(first.intersects(second));

    stage.click(stage.inWorld(first).center());
    EXPECT_EQ(stage.selected(), Paths{"Passport/IssuingCity"});
}

TEST(Lens, FollowsALinkAndDropsTheSpotOfTheTurnedPage) {
    InspectStage stage(kNarrowPhoneScreen);
    const std::string rule = "Rules/InDate";
    stage.compare(kExpiry, rule);
    stage.shot("lens-rule");
    // The rule's spot goes with the page that showed it, while the expiry date stays selected
    // because it belongs to another paper.
    stage.turnToPage("Rules", 0);
    EXPECT_EQ(stage.selected(), Paths{kExpiry});
}

TEST(Lens, KeepsThePictureOfAPaperThatIsTakenAway) {
    InspectStage stage(kNarrowPhoneScreen);
    stage.setInspecting(true);
    stage.select(kExpiry);
    InspectLense& lens = *stage.find<InspectLense>();
    const auto before = lens.getSelectedInspectableRectInBooth(0);
    stage.booth().debugGive("Passport");
    // The paper needs time to leave. The assertion then makes sure that it is really gone, since
    // the rect would prove nothing while the passport is still there.
    stage.wait(2);
    ASSERT_FALSE(stage.has("Passport"));
    EXPECT_EQ(lens.getSelectedInspectableRectInBooth(0), before);
}

TEST(Lens, PicturesASpotThatIsLargerThanTheBooth) {
    InspectStage stage(kNarrowPhoneScreen);
    stage.setInspecting(true);
    const Rect huge = Rect(0, 0, stage.layout().booth.w, stage.layout().booth.h).expanded(30, 30);
    // The spot is made by hand and tied to the passport by its guid, so no printed spot of this
    // size is needed.
    stage.ui().selectInspectable(std::make_shared<Inspectable>("Poster", huge, stage.item("Passport").guid()));
    stage.frame();
    EXPECT_EQ(stage.find<InspectLense>()->getSelectedInspectableRectInBooth(0)->size(), huge.size());
    // Nothing is compared here: the test only asks that a spot of this size can be drawn without a
    // failure.
    stage.picture();
}

}  // namespace
}  // namespace kestrova
