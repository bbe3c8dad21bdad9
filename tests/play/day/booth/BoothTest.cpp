/*
 * Plays scenes at the booth from outside: a test builds a stage, brings somebody to the window,
 * acts by clicks, keys or engine ops and then looks at the booth's state, its requests and the
 * sounds it started. Time matters throughout, as waits run on the stage's clock and the outcome
 * often hangs on how much of it has passed. After sendIn a traveller is still arriving or being
 * welcomed, while after call the booth is working. Tests of a resumed day stash the day and the
 * booth, build a new booth and restore both into it.
 */
#include "play/day/booth/Booth.h"

#include <cmath>

#include <gmock/gmock.h>

#include "app/Num.h"
#include "data/paper/PaperDef.h"
#include "play/day/booth/TravelerEnt.h"
#include "play/day/booth/fixtures/ConsoleEnt.h"
#include "play/day/booth/fixtures/Curtain.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/day/booth/stamp/IStampBar.h"
#include "play/stash/Stash.h"
#include "play/ui/RevealTextEnt.h"
#include "support/app/PrintGeometry.h"
#include "support/test/BoothStage.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StampApprovalKind;

// Sends the text through the op that scripts use, so it serves for tools such as Search as well as
// for orders such as Leave Left.
void command(BoothStage& stage, std::string text) {
    stage.engine().applyOps({Op::make(Op::EnableButton{std::move(text)})});
}

// The stamps must come first, because giving everything back takes the papers off the desk.
void decide(BoothStage& stage, StampApprovalKind verdict) {
    stage.booth().debugStampAll(verdict);
    stage.booth().debugGiveAll();
}

template <class Request>
bool requested(const Stage& stage) {
    // Searches all requests made so far, not only the latest, so one from earlier in the test
    // counts as well.
    return std::ranges::any_of(stage.requests, [](const auto& kind) { return std::holds_alternative<Request>(kind); });
}

/// The seconds that pass until the booth asks for it.
template <class Request>
double timeUntil(BoothStage& stage) {
    const double start = stage.env().clock.time();
    // If the request never comes, this records a failure after 100 seconds but still returns the
    // time waited, so the caller's own check fails too.
    EXPECT_TRUE(stage.waitUntil([&] { return requested<Request>(stage); }, 100));
    return stage.env().clock.time() - start;
}

TEST(Booth, NothingCanBeTouchedUnderTheCard) {
    BoothStage stage({.playIntro = false});
    stage.wait(3);
    stage.shot("card");
    // The same point is clicked before and after the intro, so the card is the only thing that can
    // make the difference.
    const Point shutterSwitch = stage.booth().shutterSwitchButton().worldRect().center();
    stage.click(shutterSwitch);
    EXPECT_FALSE(stage.booth().shutter().open());
    EXPECT_FALSE(stage.booth().readyForNextTraveler());

    stage.booth().startIntro();
    EXPECT_TRUE(stage.booth().readyForNextTraveler());
    // The booth is ready as soon as the intro starts, but the click has to wait until it is empty.
    stage.waitUntilEmpty();
    stage.click(shutterSwitch);
    EXPECT_TRUE(stage.booth().shutter().open());
}

TEST(Booth, TheClockAndTheBulletinWaitForTheFirstCall) {
    BoothStage stage({});
    // The clock runs from 6 to 18, so in a day of one minute each hour takes five seconds.
    stage.day().durationInMinutes = 1;
    stage.wait(20);
    EXPECT_EQ(stage.booth().consoleEnt().hour(), 6);
    // Twenty seconds have gone by, yet none of them has counted, because nobody has been called.
    EXPECT_EQ(stage.booth().makeStash().time, 0);
    EXPECT_TRUE(stage.item("Bulletin").isOnDesk());

    stage.sendIn();
    stage.wait(30);
    // Thirty of the sixty seconds are half of the twelve hours, which makes it 12. The tolerance
    // of 0.1 hours is half a second.
    EXPECT_NEAR(stage.booth().consoleEnt().hour(), 12, 0.1);
    EXPECT_TRUE(stage.item("Bulletin").isOnCounter());

    stage.wait(40);
    // Seventy seconds exceed the day's sixty, so the hour must stop at its end, and the signal
    // must sound once and not again.
    EXPECT_EQ(stage.booth().consoleEnt().hour(), 18);
    EXPECT_EQ(stage.device.audio->count("time-up"), 1);
    EXPECT_EQ(stage.booth().stateName(), "working") << "The one at the window is still served";
}

TEST(Booth, TimeIsNotUpBeforeTheLastTravellerOrTheAttack) {
    BoothStage stage({});
    // A hundredth of a minute is 0.6 seconds, which has passed by the time call returns. Only the
    // other conditions can still hold the day open.
    stage.day().durationInMinutes = 0.01;
    stage.day().minTravelers = 2;
    stage.call();
    EXPECT_FALSE(stage.booth().timeIsUp());
    stage.day().minTravelers = 1;
    EXPECT_TRUE(stage.booth().timeIsUp());
    // An attack that is still to come keeps the day open even though the clock and the number of
    // travellers are satisfied.
    stage.day().attack = Attack::RUNNER;
    EXPECT_FALSE(stage.booth().timeIsUp());
}

TEST(Booth, TheNightWaitsForACitationAndForPoison) {
    struct Case {
        StampApprovalKind verdict;
        bool poisoned;
        double delay;
    };
    // A right decision needs 3 seconds, a wrong one 8 so that the citation can come out, and a
    // poisoned traveller 30.
    for (const auto& [verdict, poisoned, delay] :
         {Case{APPROVED, false, 3}, {DENIED, false, 8}, {APPROVED, true, 30}}) {
        BoothStage stage({});
        stage.day().durationInMinutes = 0.01;
        stage.day().minTravelers = 1;
        stage.call();
        // Set before he is sent off, so that the booth already knows of the poison when it works
        // out how long to wait.
        stage.engine().justPoisonedTraveler = poisoned;
        decide(stage, verdict);
        stage.waitForState("done");
        EXPECT_FALSE(stage.booth().readyForNextTraveler());
        EXPECT_NEAR(timeUntil<transition::FadeToScreen>(stage), delay, 0.11);
    }
}

TEST(Booth, TheExaminerIsAlreadyAtTheWindow) {
    BoothStage stage({.day = 12, .travelers = {}, .playIntro = false});
    // The day's own table must bring him, since the stage is given no travellers; the rest of the
    // test means nothing without him.
    ASSERT_TRUE(stage.day().getFirstTravelerIsSecretPolice());
    stage.booth().startIntro();
    EXPECT_TRUE(stage.booth().shutter().open());
    EXPECT_EQ(stage.booth().travelerEnt().position(), TravelerEnt::Position::CENTER);
    // He is there without being called, so the button must not invite another. He still counts as
    // the day's first traveller.
    EXPECT_FALSE(stage.booth().readyForNextTraveler());
    stage.waitForState("working", 3);
    EXPECT_EQ(stage.engine().numTravelers, 1);
}

TEST(Booth, APressCutsTheWelcomeShort) {
    BoothStage stage({});
    stage.sendIn();
    stage.waitForState("welcoming");
    // Any spot on the desk will do. The passport must be there straight after the click, with no
    // further waiting.
    stage.click(stage.inWorld(stage.layout().desk).center());
    EXPECT_TRUE(stage.has("Passport"));
}

TEST(Booth, TheBoothIsHeardOnlyWhileSomeoneIsInIt) {
    BoothStage stage({});
    EXPECT_EQ(stage.env().speaker.room(), std::nullopt);
    stage.call();
    EXPECT_EQ(stage.env().speaker.room(), "booth");
    decide(stage, APPROVED);
    stage.waitUntilEmpty();
    EXPECT_EQ(stage.env().speaker.room(), std::nullopt);
}

TEST(Booth, NothingGoesBackThroughAShutterOrACurtain) {
    BoothStage stage({});
    stage.call();
    stage.booth().debugStampAll(APPROVED);
    DeskItem& passport = stage.item("Passport");
    EXPECT_EQ(passport.giveable(), Giveable::YES_NOW);

    stage.booth().shutter().setOpen(false);
    EXPECT_EQ(passport.giveable(), Giveable::NO);
    // Opened again before the curtain closes, so that each of the two is shown to block the slot
    // by itself.
    stage.booth().shutter().setOpen(true);
    stage.booth().curtain().close([] {});
    EXPECT_EQ(passport.giveable(), Giveable::NO);
}

TEST(Booth, PapersGoThroughTheSlotOneAtATime) {
    BoothStage stage({.day = 4, .travelers = {"OUTSIDER"}});
    stage.call();
    stage.booth().debugStampAll(APPROVED);
    stage.open("Passport");
    DeskItem& warrant = stage.item("RoadWarrant");
    const Point grip = warrant.worldRect().center();
    // The drag returns while the warrant is still sliding through, and this is the moment in which
    // the passport has to wait.
    stage.perform(gesture::Drag{0, grip, stage.inWorld(stage.layout().give).center()});
    ASSERT_TRUE(warrant.isGiving());
    EXPECT_EQ(stage.item("Passport").giveable(), Giveable::YES_WAITING);

    stage.settle();
    EXPECT_EQ(stage.item("Passport").giveable(), Giveable::YES_NOW);
}

TEST(Booth, APaperFloatingInThePhonesWindowBobsAboutTheMiddleOfTheWall) {
    BoothStage stage({.kind = PlatformKind::PHONE});
    stage.sendIn();
    ASSERT_TRUE(stage.waitUntil([&] { return stage.has("Passport") && stage.item("Passport").isFloating(); }));
    const DeskItem& passport = stage.item("Passport");
    const Rect& wall = stage.layout().wall;
    // With an odd height the middle falls on half a pixel, so leaving out the rounding would show.
    // A height of 101 has its middle at 50.5, rounded down to 50.
    ASSERT_EQ(Num::toInt(wall.h) % 2, 1) << "an even wall hides the rounding";
    for (int frame = 0; frame < 40; ++frame) {
        stage.frame();
        ASSERT_TRUE(passport.isFloating());
        // Swings 4 pixels either way, once in about 1.6 seconds, and starts at a phase that
        // depends on the paper's x.
        const double bob = 4 * std::cos(4 * stage.env().clock.time() + 0.1 * passport.x());
        const double middle = std::floor(wall.y + wall.h / 2);
        // Rounded twice: first the middle of the wall, then the finished position. Rounding only
        // at the end can come out a pixel lower.
        EXPECT_EQ(passport.y(), std::floor(middle - passport.height() / 2 + bob)) << "frame " << frame;
    }
}

TEST(Booth, KeysTurnPagesAndOnceBoughtOpenTheTools) {
    BoothStage stage({.day = 2});
    stage.press(Key::SPACE);
    stage.press(Key::TAB);
    // Neither key may do anything yet, as the upgrades that go with them have not been given.
    EXPECT_FALSE(stage.booth().inspectUi()->open());
    EXPECT_FALSE(stage.booth().stampBar().open());

    stage.open("Rules");
    const int firstPage = stage.paper("Rules").page();
    stage.press(Key::RIGHT);
    // Greater rather than exactly one more, because turning skips pages that are masked.
    EXPECT_GT(stage.paper("Rules").page(), firstPage);
    stage.press(Key::LEFT);
    EXPECT_EQ(stage.paper("Rules").page(), firstPage);

    stage.bootstrap.storyState()->giveUpgrade(Upgrade::INSPECT_HOTKEY);
    stage.bootstrap.storyState()->giveUpgrade(Upgrade::STAMPBAR_HOTKEY);
    stage.press(Key::ENTER);
    stage.press(Key::SPACE);
    EXPECT_TRUE(stage.booth().inspectUi()->open());
    EXPECT_TRUE(stage.booth().stampBar().open());
}

TEST(Booth, NoPhotoIsPrintedOfATravellerWhoHasGone) {
    for (const bool nextComesIn : {false, true}) {
        BoothStage stage({.day = 13});
        stage.call();
        command(stage, "Search");
        stage.settle();
        stage.pressAction("drop-search");
        command(stage, "Leave Left");
        stage.waitUntilEmpty();
        if (nextComesIn) stage.sendIn();
        // Makes sure that he left before the print. If the photo were already out, the rest would
        // prove nothing about its being called off.
        ASSERT_EQ(stage.device.audio->count("photo-print"), 0);
        // Long enough for a pending photo to appear, in the empty booth as well as with the next
        // traveller at the window.
        stage.wait(12);
        EXPECT_FALSE(stage.has("Photo"));
    }
}

TEST(Booth, AButtonOnItsWayUpDetainsNobody) {
    BoothStage stage({.day = 13});
    stage.call();
    for (DropButton* button : {&stage.booth().detainButton(), &stage.booth().searchButton()})
        button->whenClick(*button);
    EXPECT_EQ(stage.booth().stateName(), "working");
    EXPECT_TRUE(stage.booth().curtain().open());

    decide(stage, APPROVED);
    stage.waitUntilEmpty();
    // The reverse case: the button is down and can be pressed, but nobody is left to detain.
    stage.engine().setEnabled(EngineAction::DETAIN, true);
    stage.settle();
    stage.pressAction("drop-detain");
    EXPECT_THAT(stage.detentions, IsEmpty());
}

TEST(Booth, ATravellerWhoHasGoneIsNotQuestioned) {
    BoothStage stage({.day = 5, .travelers = {"FALSE_TOWN"}});
    stage.call();
    const CorrelationPair pair = stage.engine().env.autoGetInspectableErrorPairs().front();
    stage.compare(pair.left, pair.right);
    command(stage, "Leave Left");
    stage.waitForState("leaving");

    // Called directly because the question was set up while he was still there. It must close the
    // inspection and queue no op.
    stage.booth().inspectUi()->whenInterrogateClick();
    EXPECT_FALSE(stage.booth().inspectUi()->open());
    EXPECT_FALSE(stage.engine().opQueHasItems());
}

TEST(Booth, NeitherGuardsNorScriptsUndoAnAttackOrThePoison) {
    for (const std::string_view state : {"busy-with-border", "poisoned"}) {
        BoothStage stage({.day = 5});
        stage.call();
        // Each state is entered by its own road; then everything that could lead out of it is
        // tried in turn, and the state must be unchanged at the end.
        state == "poisoned" ? stage.paper("Rules").followLink("#poison-touch") : stage.booth().goBusyWithBorder();
        stage.booth().onGuardsReadyToDetain();
        command(stage, "Resist");
        command(stage, "Leave Left");
        stage.booth().goBusyWithBorder();
        stage.wait(1);
        EXPECT_EQ(stage.booth().stateName(), state);
    }
}

TEST(Booth, AScriptCannotSendAwayOneForWhomTheGuardsAreComing) {
    BoothStage stage({.day = 5});
    stage.call();
    command(stage, "Detain");
    stage.settle();
    stage.pressAction("drop-detain");
    // Comes after the button has been pressed, so the detention is under way. It has to run to its
    // end, with no ordinary departure recorded.
    command(stage, "Leave Left");
    stage.waitUntilEmpty();
    EXPECT_THAT(stage.departures, IsEmpty());
    EXPECT_THAT(stage.detentions, ElementsAre("start", "leave"));
}

TEST(Booth, AnAttackShutsTheToolsAndStopsTheClock) {
    BoothStage stage({.day = 2});
    stage.call();
    // The stamps are put out first so that there is something for the attack to put away.
    stage.setStampsOut(true);
    stage.booth().goBusyWithBorder();
    // Read after the attack has begun and compared two seconds later, so any further step of the
    // clock would show.
    const double hour = stage.booth().consoleEnt().hour();
    stage.wait(2);
    // These clicks would normally open the shutter and the inspection; here they must have no
    // effect.
    stage.click(stage.booth().shutterSwitchButton().worldRect().center());
    stage.click(stage.booth().inspectUi()->autoGetOpenButtonCenter());
    stage.shot("attack");

    EXPECT_FALSE(stage.booth().shutter().open());
    EXPECT_FALSE(stage.booth().stampBar().open());
    EXPECT_FALSE(stage.booth().inspectUi()->open());
    EXPECT_EQ(stage.booth().consoleEnt().hour(), hour);
}

TEST(Booth, APassportLeftBehindIsSeizedUnlessAScriptExemptsIt) {
    for (const bool exempt : {false, true}) {
        BoothStage stage({.day = 24});
        stage.sendIn();
        // The exemption is given while he is still arriving, before the booth starts to work on
        // his passport.
        if (exempt) command(stage, "NoFiler Passport");
        stage.waitForState("working");
        stage.wait(8);
        // He goes without taking his passport back, which is what leaves it behind. Without the
        // exemption it must reach both the envelope and the day's list.
        command(stage, "Leave Right");
        stage.waitUntilEmpty();
        EXPECT_EQ(stage.has("FilerEnvelope"), !exempt);
        EXPECT_EQ(stage.day().confiscatedPapers.empty(), exempt);
    }
}

TEST(Booth, TheBombBeepsEverFasterAndGoesOffAfterAMinute) {
    BoothStage stage({});
    stage.call();
    command(stage, "Custom StartTimeBomb");
    stage.wait(29);
    EXPECT_EQ(stage.device.audio->count("timebomb-beep"), 6);
    // Together with the 29 seconds already waited, this puts the blast at about 60.3 seconds.
    EXPECT_NEAR(timeUntil<transition::FlashToTitle>(stage), 31.3, 0.3);
    // Six beeps came in the first 29 seconds and about twenty in the remaining 31, which is the
    // quickening.
    EXPECT_NEAR(stage.device.audio->count("timebomb-beep"), 26, 1);
    EXPECT_EQ(stage.device.audio->count("booth-boom"), 1);
}

TEST(Booth, AResumedDayFindsEachCitationWhereItWasLeft) {
    BoothStage stage({.travelers = {"OUTSIDER"}});
    for (int mistake = 0; mistake < 2; ++mistake) {
        stage.call();
        // Approving is the mistake here, so each round earns one citation. The wait that follows
        // gives it time to come out.
        decide(stage, APPROVED);
        stage.waitUntilEmpty();
        stage.wait(8);
        // The first has the plain id Citation and the second Citation_1. They are laid at x 10 and
        // x 190, so a mix-up of their places would be noticed.
        stage.open(PaperDef::makeIdWithIndex("Citation", mistake), {10.0 + 180 * mistake, 10});
    }
    const Point first = stage.item("Citation").pos;
    const Point second = stage.item("Citation_1").pos;
    const StashedDay stashedDay = stage.day().makeStash();
    const StashedBooth stash = stage.booth().makeStash();
    EXPECT_TRUE(requested<transition::MakeStashDay>(stage));

    stage.buildBooth(1);
    ASSERT_TRUE(stage.day().restoreFromStash(stashedDay));
    ASSERT_TRUE(stage.booth().restoreFromStash(stash));
    // The restored clock is set back two seconds from the stashed time.
    EXPECT_EQ(stage.booth().time(), stash.time - 2);
    stage.wait(1);

    EXPECT_EQ(stage.item("Citation").pos, first);
    EXPECT_EQ(stage.item("Citation_1").pos, second);
    EXPECT_TRUE(stage.booth().shutter().open());
    EXPECT_EQ(stage.booth().consoleEnt().travelerCountText(), "02");
    EXPECT_TRUE(stage.booth().readyForNextTraveler());

    stage.booth().goBusyWithBorder();
    stage.wait(1);
    // The shade comes down again for the attack, and the date shown at the start of the day must
    // not return with it.
    EXPECT_FALSE(stage.find<RevealTextEnt>()->visible) << "The date does not come back with the shade";
}

}  // namespace
}  // namespace kestrova
