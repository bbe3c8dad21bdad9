/*
 * Fingers play the phone layout, where papers lie in a strip of slots with a rack of thumbnails, a
 * claw and a filing drawer. Most tests build a Phone, let a traveller in, take his papers into the
 * strip, and then touch, move, hold and lift. Gestures depend on where they begin and on whether
 * the finger pauses, so the checks come after a rest that lets the slides finish. The CarouselOn
 * tests run on three screens, while the plain Carousel tests use the narrow one for cases that
 * hang on timing or slot order.
 */
#include "play/day/booth/carousel/Carousel.h"

#include <gtest/gtest.h>

#include "data/paper/PaperDef.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/stamp/IStampBar.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

constexpr int kDayWithoutDrawer = 2;
constexpr int kDayWithDrawer = 25;

/// A phone in the player's hand.
class Phone : public BoothStage {
public:
    // The screen both sets up the stage and is kept, because snap() builds the picture names from
    // it.
    explicit Phone(const TestScreen& screen, int day = kDayWithoutDrawer)
        : BoothStage(screen.setup(day)), screen_(screen) {}

    /// The traveller brings a pass besides his passport.
    void admit() {
        // The extra pass goes in once he is at work. Both papers are left floating at the end;
        // admitAndTakePapers() also brings them into the strip, which then has 3 + 2 = 5 slots on
        // the early day.
        sendIn();
        waitForState("working");
        engine().debugAddPaper("GravePass");
        wait(1);
        settle();
    }
    void admitAndTakePapers() {
        admit();
        takePapers();
    }

    Carousel& carousel() { return *booth().carousel(); }
    Rack& rack() { return *booth().rack(); }
    // A slot can hold a stack, and the front item speaks for it. There must be a focused slot with
    // at least one item.
    std::string focused() { return carousel().focusSlot()->items().front()->deskItem()->idWithIndex; }
    // Gives -1 for a paper that lies in no slot, such as one that is filed or on the wall.
    int slotOf(std::string_view id) { return carousel().autoGetDeskItemFocusSlotIndex(item(id)); }
    bool isCentred(std::string_view id) { return std::abs(item(id).worldRect().cx() - layout().booth.cx()) <= 1; }
    /// A spot of the strip that no button covers.
    Point grip() { return carousel().worldRect().center(); }
    // Gives slides and animations time to run out after a gesture, before positions are checked or
    // read.
    void rest() { fingers.hold(90); }
    /// Focuses the paper and takes it into the claw.
    Pincher& pinch(std::string_view id) {
        open(id);
        // The claw's position is read after this rest, so that the tap lands where the claw has
        // come to a stop.
        rest();
        Pincher& claw = *find<Pincher>();
        fingers.tap(claw.worldRect().center());
        rest();
        return claw;
    }
    void snap(const std::string& subject) { shot(screen_ / ("carousel-" + subject)); }

    Fingers fingers{*this, Fingers::kHandheldFps};

private:
    TestScreen screen_;
};

class CarouselOn : public testing::TestWithParam<TestScreen> {};

INSTANTIATE_TEST_SUITE_P(, CarouselOn, testing::Values(kNarrowPhoneScreen, kWidePhoneScreen, kTallPhoneScreen),
                         screenName);

TEST_P(CarouselOn, OneSweepTakesTheFloatingPapersButOnlyIfItBeginsOnOne) {
    Phone phone(GetParam());
    phone.sendIn();
    ASSERT_TRUE(phone.waitUntil([&] { return phone.has("Passport"); }));
    phone.engine().debugAddPaper("GravePass");
    phone.engine().debugAddPaper("FeverCard");
    phone.wait(1);
    phone.settle();
    phone.snap("floating");
    const Point passport = phone.item("Passport").worldRect().center();
    const Point left = phone.item("GravePass").worldRect().center();
    const Point right = phone.item("FeverCard").worldRect().center();
    ASSERT_TRUE(left.x < passport.x && passport.x < right.x);

    const Point below = passport + Point(0, 40);
    // This sweep crosses the passport but begins 40 below it, on no paper, so the strip keeps its
    // three slots.
    phone.fingers.drag(below, passport - below);
    EXPECT_EQ(phone.carousel().slotCount(), 3);

    // One touch starts on the middle paper, goes left and then all the way right, passing over all
    // three without lifting. That makes 3 + 3 = 6 slots, with the focus on the paper the sweep
    // began on.
    phone.fingers.touch(passport);
    phone.fingers.move(left - passport);
    phone.fingers.move(right - left);
    phone.snap("taking");
    phone.fingers.lift();
    phone.rest();
    EXPECT_EQ(phone.carousel().slotCount(), 6);
    EXPECT_EQ(phone.focused(), "Passport");
    EXPECT_TRUE(phone.item("Passport").isOnDesk());
    EXPECT_TRUE(phone.isCentred("Passport"));
    phone.snap("taken");
}

TEST_P(CarouselOn, PullsAndFlicksMoveTheFocus) {
    // The rows build on one another: each move starts from the focus the row before left behind,
    // beginning at Bulletin. Reordering them changes the expected results.
    const struct {
        const char* what;
        double distance;
        bool rests;
        const char* focus;
    } moves[] = {
        {"a flick past the start", 18, false, "Bulletin"},
        {"a flick", -18, false, "Rules"},
        {"a short pull", -25, true, "Rules"},
        {"a long pull", -60, true, "Transcript"},
        {"a pull past the end", -90, true, "Transcript"},
        {"a long flick moves by one", 90, false, "Rules"},
    };
    Phone phone(GetParam());
    phone.snap("morning");
    for (const auto& move : moves) {
        phone.fingers.touch(phone.grip());
        phone.fingers.move({move.distance, 0});
        // Holding still before the lift makes the move a pull, judged by its distance: 25 springs
        // back and 60 goes on to the next slot. Lifted at once it is a flick, for which 18 is
        // enough and 90 still moves by just one.
        if (move.rests) phone.fingers.hold(20);
        phone.fingers.lift();
        phone.rest();
        EXPECT_EQ(phone.focused(), move.focus) << move.what;
        EXPECT_TRUE(phone.isCentred(move.focus)) << move.what;
    }
    phone.snap("rules");
}

TEST_P(CarouselOn, APeekShowsTheNeighbourAndAFlickBackStaysPut) {
    Phone phone(GetParam());
    phone.open("Rules");
    phone.fingers.touch(phone.grip());
    phone.fingers.move({-55, 0});
    phone.fingers.hold(20);
    phone.snap("peek");
    EXPECT_TRUE(phone.layout().booth.containsRect(phone.item("Transcript").worldRect()));

    // From -55 this ends at +15, and the last movement is a quick one to the right. It returns
    // from the peek and must not count as a flick on to Bulletin.
    phone.fingers.move({70, 0}, 5);
    phone.fingers.lift();
    phone.rest();
    EXPECT_EQ(phone.focused(), "Rules");
}

TEST_P(CarouselOn, ATapFollowsALinkAndADragDoesNot) {
    Phone phone(GetParam());
    phone.open("Rules");
    phone.paper("Rules").followLink("#home");
    phone.rest();
    const Point link = phone.linkRect("Rules", "map").center();

    // A movement of 5 is already a drag and leaves the page alone, while the 4 further down still
    // counts as a tap.
    phone.fingers.drag(link, {0, 5});
    phone.rest();
    EXPECT_EQ(phone.paper("Rules").pageId(), "home");

    phone.fingers.touch(link);
    phone.snap("glow");
    phone.fingers.move({0, 4});
    phone.fingers.hold(5);
    phone.fingers.lift();
    EXPECT_EQ(phone.paper("Rules").pageId(), "map");
    EXPECT_EQ(phone.device.audio->count("link-tap"), 2);
}

TEST_P(CarouselOn, TheRackFocusesEachSlotAndScrubsOnlyWithinItself) {
    Phone phone(GetParam(), kDayWithDrawer);
    phone.admitAndTakePapers();
    for (const char* id : {"Photo", "IdentityRecord", "FingerprintsBlank", "KeyTranq", "Citation", "Citation"}) {
        phone.engine().debugAddPaper(id);
    }
    // The papers need time to arrive before they can be taken, the two citations among them.
    phone.wait(8);
    phone.takePapers();
    phone.snap("crowded");
    const int count = phone.carousel().slotCount();
    ASSERT_GE(count, 9);
    EXPECT_EQ(phone.carousel().autoGetSentryError(), std::nullopt);
    for (int slot = count - 1; slot >= 0; --slot) {
        // The thumbnail's place is asked for afresh before each tap, since the rack may rearrange
        // itself when the focus changes.
        phone.fingers.tap(phone.rack().autoGetFocusClickWorldPos(slot));
        EXPECT_EQ(phone.carousel().focusSlotIndex(), slot);
    }

    const Point start = phone.rack().autoGetFocusClickWorldPos(0);
    phone.fingers.touch(start);
    phone.fingers.move(phone.rack().autoGetFocusClickWorldPos(3) - start);
    // The finger leaves the rack upwards without lifting, so the sideways move that follows must
    // not scrub any further than slot 3.
    phone.fingers.move({0, -80});
    phone.fingers.move({60, 0});
    EXPECT_EQ(phone.carousel().focusSlotIndex(), 3);
}

TEST_P(CarouselOn, ASwipeUpGivesThePaperItBeginsOnOnceItMayGo) {
    Phone phone(GetParam());
    phone.admitAndTakePapers();
    const auto swipeUp = [&](Point from) {
        phone.fingers.touch(from);
        phone.fingers.move({0, -24});
        phone.fingers.lift();
        phone.rest();
    };
    phone.open("GravePass");
    // No decision has been stamped yet, so the swipe must leave the paper where it is.
    swipeUp(phone.grip());
    ASSERT_TRUE(phone.has("GravePass"));

    phone.stamp(StampApprovalKind::APPROVED);
    phone.open("GravePass");
    phone.rest();
    phone.snap("give");
    // Giving is now allowed, but this swipe starts near the lower left corner of the strip, away
    // from the paper, and so gives nothing.
    swipeUp(phone.carousel().worldRect().bl() + Point(60, -2));
    ASSERT_TRUE(phone.has("GravePass"));

    swipeUp(phone.grip());
    EXPECT_FALSE(phone.has("GravePass"));
    EXPECT_EQ(phone.focused(), "Passport");
    phone.clickButton("hover-give");
    phone.waitUntilEmpty();
    // With the pass swiped away and the passport given by button, the three slots of the morning
    // are left.
    EXPECT_EQ(phone.carousel().slotCount(), 3);
}

TEST_P(CarouselOn, TheClawCarriesAPaperToAnotherAndPutsItBack) {
    Phone phone(GetParam());
    phone.admitAndTakePapers();
    Pincher& claw = phone.pinch("GravePass");
    DeskItem& pass = phone.item("GravePass");
    ASSERT_EQ(claw.holdingDeskItem().get(), &pass);

    // Another paper is focused while the claw holds the pass, so the drag can be seen to move the
    // pass alone and leave the strip centred on the passport.
    phone.open("Passport");
    const Point before = pass.pos;
    phone.fingers.drag(pass.worldRect().center(), {10, -40});
    phone.rest();
    phone.snap("pinched");
    EXPECT_EQ(pass.pos - before, Point(10, -40));
    EXPECT_TRUE(pass.isLastInParent());
    EXPECT_TRUE(phone.isCentred("Passport"));

    // A second tap on the claw lets go, and the strip moves to the paper that has come back.
    phone.fingers.tap(claw.worldRect().center());
    phone.rest();
    EXPECT_EQ(claw.holdingDeskItem(), nullptr);
    EXPECT_TRUE(phone.isCentred("GravePass"));
}

TEST_P(CarouselOn, APassportIsConfiscatedAndCanBeTakenOutAgain) {
    Phone phone(GetParam(), kDayWithDrawer);
    phone.admitAndTakePapers();
    phone.open("Passport");
    phone.rest();
    phone.snap("confiscate");
    phone.confiscate();
    EXPECT_EQ(phone.device.audio->count("filer-open"), 1);
    // The passport has left the strip for the drawer, and the slip has taken a slot.
    EXPECT_EQ(phone.slotOf("Passport"), -1);
    EXPECT_GE(phone.slotOf("SeizureSlip"), 0);

    phone.fingers.tap(phone.booth().filer()->worldRect().center());
    phone.rest();
    phone.snap("drawer");
    EXPECT_EQ(phone.carousel().state(), CarouselState::FILING);

    const Point envelope = phone.item("Passport").worldRect().center();
    // The distance is worked out from the envelope's own height, so the drag ends 60 below the top
    // of the booth on every screen.
    phone.fingers.drag(envelope, {0, phone.layout().booth.y + 60 - envelope.y});
    phone.rest();
    EXPECT_FALSE(phone.booth().filer()->open());
    EXPECT_GE(phone.slotOf("Passport"), 0);

    phone.confiscate();
    // The first confiscation and the tap on the drawer account for the two sounds; this one adds
    // none.
    EXPECT_EQ(phone.device.audio->count("filer-open"), 2) << "the second time needs no showing";
    phone.rest();
    phone.snap("drawer-closed");
}

TEST_P(CarouselOn, APlaqueIsHungForGoodAndComesDownOpenOnADayWithoutADrawer) {
    Phone phone(GetParam(), kDayWithoutDrawer);
    phone.admit();
    phone.engine().debugAddPaper("PlaqueOne");
    phone.wait(1);
    phone.takePapers();
    phone.hangOnWall("PlaqueOne");
    phone.rest();
    phone.snap("hung");
    const Point hungAt = phone.item("PlaqueOne").pos;
    EXPECT_EQ(phone.slotOf("PlaqueOne"), -1);

    // The booth is built again for the next day, and the plaque has to hang at the very same spot.
    phone.buildBooth(kDayWithoutDrawer + 1);
    phone.booth().startIntro();
    phone.wait(2);
    DeskItem& plaque = phone.item("PlaqueOne");
    EXPECT_TRUE(plaque.isOnWall());
    EXPECT_EQ(plaque.pos, hungAt);

    phone.fingers.drag(plaque.worldRect().center(), {-20, 150});
    phone.rest();
    EXPECT_TRUE(plaque.isOnDesk());
    EXPECT_TRUE(phone.isCentred("PlaqueOne"));
    // Once taken down it has no mounting place any more.
    EXPECT_EQ(phone.paper("PlaqueOne").mountPos(), std::nullopt);
}

TEST(Carousel, APaperThatComesOffTheWallClosedLiesOpenInTheStrip) {
    Phone phone(kNarrowPhoneScreen);
    const auto item = phone.booth().papersRootEnt().add<DeskItem>(
        DeskItem::Setup{.reveal = {Reveal::Kind::ONWALL}, .carousel = &phone.carousel()});
    item->setPlacement(DeskItemPlacement::OUTER);
    // The item is handed to the strip in its closed OUTER placement, and adding it has to open it
    // onto the desk.
    phone.carousel().add(*item, true);
    EXPECT_TRUE(item->isOnDesk());
}

TEST(Carousel, ATapOnAThumbnailThatHasJustGoneFocusesTheLastSlot) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    // The three standing papers and his two make five slots, so 4 is the last index. The point is
    // kept for the tap after both have gone.
    const Point lastThumbnail = phone.rack().autoGetFocusClickWorldPos(4);
    // The second paper goes while the rack is still rearranging itself for the first.
    phone.engine().removePaper("Passport");
    phone.fingers.hold(3);
    phone.engine().removePaper("GravePass");
    // Waits for the slots to close up, but for no more than 60 rounds, and taps as soon as three
    // are left. The old index 4 then has to fall back to the last slot, 2.
    for (int i = 0; i < 60 && phone.carousel().slotCount() > 3; ++i) phone.fingers.hold();
    phone.fingers.tap(lastThumbnail);
    EXPECT_EQ(phone.carousel().focusSlotIndex(), 2);
}

TEST(Carousel, AStackTakesAPaperWhileARemovedOneIsStillShrinking) {
    Phone phone(kNarrowPhoneScreen);
    phone.engine().debugAddPaper("Citation");
    phone.wait(1);
    phone.engine().debugAddPaper("Citation");
    phone.wait(5.9);
    ASSERT_GE(phone.slotOf("Citation"), 0);
    // The second citation must still be on its way when the first is removed, or the case would
    // not arise. These two checks stop the test if the timing ever shifts.
    ASSERT_EQ(phone.slotOf("Citation_1"), -1);
    phone.engine().removePaper("Citation");
    phone.wait(2);
    EXPECT_EQ(phone.focused(), "Citation_1");
}

TEST(Carousel, TheRackKeepsItsNumbersWhileAPaperArrivesInTheMiddle) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    phone.engine().debugAddPaper("Photo");
    phone.wait(4);
    phone.engine().debugAddPaper("FeverCard");
    phone.wait(1);
    // The point is taken before FeverCard gets a slot ahead of Photo, so the last tap shows
    // whether the rack still leads to the same paper.
    const Point photoThumbnail = phone.rack().autoGetFocusClickWorldPos(phone.slotOf("Photo"));
    ASSERT_TRUE(phone.item("FeverCard").unfloatIfPossible());
    ASSERT_LT(phone.slotOf("FeverCard"), phone.slotOf("Photo"));

    phone.fingers.tap(phone.rack().autoGetFocusClickWorldPos(0));
    // Long enough for the rack's transition to finish, which the next check confirms, and no
    // longer.
    phone.fingers.hold(16);
    EXPECT_EQ(phone.rack().stateLerpT(), 1);
    phone.fingers.tap(photoThumbnail);
    EXPECT_EQ(phone.focused(), "Photo");
}

TEST(Carousel, ASlideFollowsItsSlotWhenTheSlotsAreReordered) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    phone.engine().debugAddPaper("Photo");
    phone.wait(4);
    phone.open("Bulletin");
    // Rules sits at index 1, between Bulletin and Transcript. The slide to it starts before
    // compact() sorts the slots, which moves Rules to index 2, so a slide that kept the number
    // would head for another paper.
    phone.carousel().slots()[1]->forceSortOrder = -5;
    phone.carousel().slideToSlotIndex(1);
    phone.carousel().compact();

    double overshoot = 0;
    // Follows how far Rules passes to the left of the booth's centre. While it is still right of
    // the centre the difference is negative and the maximum stays 0.
    for (int i = 0; i < 20; ++i) {
        phone.fingers.hold();
        overshoot =
            std::max<double>(overshoot, phone.layout().booth.cx() - phone.item("Rules").autoUnclippedCenter().x);
    }
    EXPECT_EQ(phone.slotOf("Rules"), 2);
    EXPECT_TRUE(phone.isCentred("Rules"));
    EXPECT_LE(overshoot, 1);
}

TEST(Carousel, OpeningOneToolClosesTheOther) {
    Phone phone(kNarrowPhoneScreen, kDayWithDrawer);
    phone.admitAndTakePapers();
    phone.booth().filer()->openIfClosed();
    phone.rest();
    // Starting an inspection with the drawer open must close the drawer, so the two tools are not
    // open together.
    phone.setInspecting(true);
    EXPECT_EQ(phone.carousel().state(), CarouselState::INSPECTING);
    EXPECT_FALSE(phone.booth().filer()->open());
}

TEST(Carousel, APassportCannotBeStampedOnItsWayIn) {
    Phone phone(kNarrowPhoneScreen);
    phone.sendIn();
    // The condition also acts: each round tries to take the passport, until it exists and lets
    // itself be taken. The has() comes first so that the item is not looked up too early.
    ASSERT_TRUE(phone.waitUntil([&] { return phone.has("Passport") && phone.item("Passport").unfloatIfPossible(); }));
    // At 0.4 seconds the passport is still sliding in and the stamp bar must refuse to open; a
    // second later it has to agree.
    phone.wait(0.4);
    EXPECT_FALSE(phone.booth().stampBar().setOpen(true));
    phone.wait(1);
    EXPECT_TRUE(phone.booth().stampBar().setOpen(true));
}

TEST(Carousel, APassportInTheClawCanBeStamped) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    Pincher& claw = phone.pinch("Passport");
    ASSERT_EQ(claw.holdingDeskItem().get(), &phone.item("Passport"));

    phone.stamp(StampApprovalKind::APPROVED);
    EXPECT_TRUE(phone.engine().getPaperApproval("Passport").isApproved());
    phone.rest();
    phone.snap("stamped-in-claw");
    // The desk let it down as far as it goes, which takes the claw behind the rack.
    ASSERT_GT(claw.worldRect().cy(), phone.rack().worldRect().y);
    // The paper is lifted by 60 first, because a tap on the claw where it now lies would meet the
    // rack.
    phone.fingers.drag(phone.item("Passport").worldRect().center(), {0, -60});
    phone.fingers.tap(claw.worldRect().center());
    phone.rest();
    EXPECT_EQ(claw.holdingDeskItem(), nullptr);
    EXPECT_TRUE(phone.isCentred("Passport"));
}

TEST(Carousel, TheClawLetsGoOfAPaperThatIsClearedAway) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    phone.open("GravePass");
    phone.rest();
    Pincher& claw = *phone.find<Pincher>();
    phone.fingers.tap(claw.worldRect().center());
    ASSERT_TRUE(claw.holdingDeskItem());

    // Hiding takes the paper out of the strip but not out of the booth, so the claw keeps its hold
    // until removePaper().
    phone.item("GravePass").startHideAnim();
    phone.rest();
    EXPECT_EQ(phone.slotOf("GravePass"), -1);
    EXPECT_TRUE(claw.holdingDeskItem()) << "the paper is still in the booth";
    phone.engine().removePaper("GravePass");
    phone.rest();
    EXPECT_EQ(claw.holdingDeskItem(), nullptr);
}

TEST(Carousel, TheClawGripsTheHeldPaperByItsBottomEdgeEvenBehindTheRack) {
    Phone phone(kNarrowPhoneScreen);
    phone.admitAndTakePapers();
    Pincher& claw = phone.pinch("GravePass");
    DeskItem& pass = phone.item("GravePass");

    const Rect rack = phone.layout().rack.value();
    // The drag is far longer than the room below the paper, so the limit decides where it stops
    // and not the finger.
    phone.fingers.drag(pass.worldRect().center(), {0, rack.y});
    phone.rest();
    phone.snap("claw-by-rack");
    // The paper's rectangle is brought into the booth's coordinates, in which the rack and the
    // claw are given.
    const Rect held = pass.worldRect().translated(-phone.booth().worldPos());
    EXPECT_EQ(held.b(), rack.y + 20) << "as low as it may go";
    // The claw sits a quarter of the width in, rounded down, and 16 above the bottom edge. A paper
    // at x 10 that is 101 wide would put it at floor(35.25) = 35.
    EXPECT_EQ(claw.pos, Point(std::floor(held.x + held.w / 4), held.b() - 16));

    phone.fingers.drag(pass.worldRect().center(), {0, -60});
    phone.fingers.tap(claw.worldRect().center());
    phone.rest();
    EXPECT_EQ(claw.holdingDeskItem(), nullptr);
    EXPECT_TRUE(phone.isCentred("GravePass"));
}

TEST(Carousel, NothingAnswersWhileThePlayerMayOnlyWatch) {
    Phone phone(kNarrowPhoneScreen);
    phone.booth().goBusyWithBorder(true);
    // A drag of 60 is enough to change slots in ordinary play, and so is a tap on the rack. While
    // the booth is busy, neither may move the focus.
    phone.fingers.drag(phone.grip(), {-60, 0});
    phone.fingers.tap(phone.rack().autoGetFocusClickWorldPos(2));
    phone.rest();
    EXPECT_EQ(phone.focused(), "Bulletin");
}

}  // namespace
}  // namespace kestrova
