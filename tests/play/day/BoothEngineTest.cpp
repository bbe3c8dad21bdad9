/*
 * Tests the booth's rules without a screen: stamps, citations, speech, confiscation, bombs, exits
 * and stashes. Each test writes its travellers as a small script and its day as table cells, and a
 * small booth builds the world from them. A visit runs from admit() through stamps, papers and
 * commands to dismiss(), which tells whether the visit earned a citation. Speech and trades take
 * time, so their results show only after wait() or settle(). The last tests restore a second day
 * and booth from stashes of the first and compare the two.
 */
#include "play/day/BoothEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/stash/Stash.h"
#include "support/app/FailsWith.h"
#include "support/play/SmallWorld.h"

namespace kestrova {
namespace {

using namespace testing;
using enum StampApprovalKind;

// A traveller's name stands at the margin and what belongs to him is indented by tabs, so tests
// can append further lines to this text.
const std::string kHonest = "A\n\t+ Passport\n\t+ Permit\n";
const std::string kExpired = kHonest + "\t= error Passport-Expired\n";
// Passports from Hollmark are to be confiscated on this day, and those from elsewhere are not.
const std::map<std::string, std::string> kFilerDay{{"FEATURES", "FILER\nKEEP_ESCAPE_PASSPORTS"},
                                                   {"CONFISCATE", "Hollmark"}};

// Scripted commands travel as the text of this operation, whatever they do, so the tests can send
// them without a script.
OpPtr command(std::string text) {
    return Op::make(Op::EnableButton{std::move(text)});
}

// Only the last decision counts, as in approving and then denying an honest traveller, which is
// wrong. Under DENIAL_REASON a bare denial is a mistake too, unless the reason was stamped as
// well. The last case approves an expired passport and still passes, because the script sets
// forceDeny.
TEST(BoothEngine, JudgesTheFinalStamp) {
    const struct {
        std::string script;
        const char* features;
        std::vector<StampApprovalKind> stamps;
        const char* reason;
    } cases[] = {
        {kHonest, "", {APPROVED}, nullptr},
        {kHonest, "", {APPROVED, DENIED}, "env_clearforentry"},
        {kExpired, "", {APPROVED}, "Passport: ExpirationDate"},
        {kExpired, "", {APPROVED, DENIED}, nullptr},
        {kExpired, "DENIAL_REASON", {DENIED}, "missing_reason"},
        {kExpired, "DENIAL_REASON", {REASONED, DENIED}, nullptr},
        {kExpired + "\t= forceDeny true\n", "DENIAL_REASON", {APPROVED}, nullptr},
    };
    for (const auto& [script, features, stamps, reason] : cases) {
        SCOPED_TRACE(script + features);
        SmallBooth t({.travelers = script, .cells = {{"FEATURES", features}}});
        t.booth.admit();
        // The stamps must be on the passport before it is handed back.
        for (StampApprovalKind stamp : stamps) t.engine.stampPaper("Passport", stamp);
        t.engine.givePaperToTraveler("Passport");

        // Later checks depend on this one, so the test stops here if the verdict is wrong.
        ASSERT_EQ(t.booth.dismiss(), reason != nullptr);
        EXPECT_EQ(t.day.numProcessedTravelersPaid, reason ? 0 : 1);
        EXPECT_EQ(t.booth.onDesk("Citation"), reason != nullptr);
        if (!reason) continue;
        const Lang& lang = t.db.lang;
        // A reason in the table is either a key of the language file, such as "missing_reason", or
        // the literal text, such as "Passport: ExpirationDate". The lookup tells which.
        EXPECT_EQ(t.env.getLocalizedText("Citation", "Message"),
                  lang.text("protocol_violated") + "\n" + (lang.findText(reason) ? lang.text(reason) : reason));
    }
}

// Two faults in one visit fill two lines, and then the heading that a single fault gets is left
// out.
TEST(BoothEngine, CitationsPileUpAndALongOneLosesItsHeading) {
    SmallBooth t({.travelers = kHonest + "\t* Own\n\t\t! Passport/ExpirationDate\n\t\t! Permit/ExpirationDate\n"});
    for (int i = 0; i < 2; ++i) {
        t.booth.admit();
        t.booth.stampAndReturn("Passport", APPROVED);
        t.booth.dismiss();
    }
    t.engine.handleEvent(EngineEvent::EMPTY_START);
    // The first citation keeps the bare id, and the second gets a number, so both can lie on the
    // desk at once.
    EXPECT_THAT(t.booth.deskIds(), ElementsAre("Rules", "Transcript", "Citation", "Citation_1"));
    EXPECT_EQ(t.env.getLocalizedText("Citation_1", "Message"), "Passport: ExpirationDate\nPermit: ExpirationDate");
    // The second mistake is still free, but its slip says that it was the last warning.
    EXPECT_EQ(t.env.getLocalizedText("Citation_1", "Penalty"), t.db.lang.text("citation_lastwarning"));
}

// The processed traveller counts as unpaid on the desktop alone, while the approval enters the
// story's statistics on every platform.
TEST(BoothEngine, OnlyTheDesktopLeavesOvertimeUnpaid) {
    for (PlatformKind kind : kAllPlatformKinds) {
        SmallBooth t({.kind = kind});
        t.booth.admit(false);
        t.booth.stampAndReturn("Passport", APPROVED);
        t.booth.dismiss();
        EXPECT_EQ(t.day.numProcessedTravelersUnpaid, kind == PlatformKind::DESKTOP ? 1 : 0);
        EXPECT_EQ(t.story.facts().getValueInt("Game/Stat/NumApproved"), 1);
    }
}

// Follows one desk through a row of commands. A paper can be handed over if it is wanted, or, for
// the passport, once it carries a decision.
TEST(BoothEngine, PapersGoBackOnceStampedOrWanted) {
    SmallBooth t({.travelers = kHonest + "\t= want cash|token\n", .cells = {{"PAPERS", "Cash\nTokenOwl"}}});
    t.booth.admit();
    // Keeps the order of the desk and drops the papers that the engine would not let go, so each
    // check shows the whole set.
    const auto giveable = [&] {
        std::vector<std::string> ids = t.booth.deskIds();
        std::erase_if(ids, [&](const std::string& id) { return !t.engine.canGivePaperToTraveler(id); });
        return ids;
    };
    // Part of a name is enough and case does not matter: "cash|token" matches Cash and TokenOwl.
    // The passport has no stamp yet, and nobody has asked for the permit.
    EXPECT_THAT(giveable(), ElementsAre("Cash", "TokenOwl"));
    int changes = 0;
    t.engine.whenWantedPapersChanged = [&] { ++changes; };
    t.engine.applyOps({command("Want perm")});
    EXPECT_THAT(giveable(), UnorderedElementsAre("Cash", "Permit", "TokenOwl"));
    EXPECT_EQ(changes, 1);
    // The two spaces are deliberate, as commands must stand uneven spacing. The rejection wins
    // over the earlier wish for a token.
    t.engine.applyOps({command("Reject  Owl")});
    // A reason alone is no decision, so the passport stays until it is denied.
    t.engine.stampPaper("Passport", REASONED);
    EXPECT_THAT(giveable(), ElementsAre("Cash", "Permit"));
    t.engine.stampPaper("Passport", DENIED);
    // Speech between the commands leaves the wanted papers as they were.
    t.engine.applyOps({Op::make(Op::Say{"Hm."})});
    EXPECT_THAT(giveable(), ElementsAre("Cash", "Passport", "Permit"));
    // Takes back everything, even the stamped passport.
    t.engine.applyOps({command("Break")});
    EXPECT_THAT(giveable(), IsEmpty());

    // Cash on the desk counts as a bribe of 10, and handing it back takes the amount off again.
    EXPECT_EQ(t.day.bribeMoney, 10);
    t.engine.givePaperToTraveler("Cash");
    EXPECT_EQ(t.day.bribeMoney, 0);
    // The token was not given away, so the story remembers it for the days to come.
    EXPECT_EQ(t.story.facts().getValueText("Game/StayingPapers"), "TokenOwl");
}

// Operations ahead of the first speech run at once, and those behind it wait their turn. With a
// gap of 1.5 the checks fall at 2.75, 4.25 and 4.5 seconds: first one line has been spoken, then
// both, and only at 4.5 is the cash there. A slow traveller doubles these times.
TEST(BoothEngine, SpeechPacesWhatFollowsIt) {
    for (const double gap : {1.5, 3.0}) {
        SmallBooth t({.travelers = gap == 3 ? "A\n\t= slow true\n" : "A\n"});
        t.booth.admit();
        t.engine.applyOps({Op::make(Op::AddPaper{"Photo"}), Op::make(Op::Say{"One.~"}), Op::make(Op::Say{"@Two."}),
                           Op::make(Op::AddPaper{"Cash"})});
        EXPECT_TRUE(t.booth.onDesk("Photo"));
        t.booth.wait(2 * gap - 0.25);
        // The trailing "~" is not part of what is said, while the "@" of the second line stays.
        EXPECT_THAT(t.booth.spoken, ElementsAre("One."));
        t.booth.wait(gap);
        EXPECT_THAT(t.booth.spoken, ElementsAre("One.", "@Two."));
        EXPECT_FALSE(t.booth.onDesk("Cash"));
        t.booth.wait(0.25);
        EXPECT_TRUE(t.booth.onDesk("Cash"));
    }
}

// Three travellers share a set of defaults. The first adds to them, the second replaces them, and
// the third is of the nation for which the defaults break off before giving any response.
TEST(BoothEngine, ResponsesSurroundOrReplaceTheDefaults) {
    SmallBooth t({.travelers = R"(
DEFAULT
	? Traveler/Nationality == Vesk
		BREAK
	> Intro
		" usual
	> Denied
		" pity
A
	= nation Sadrin
	> Intro-Before
		" before
		> Nested
			" never
	> Intro-After
		? Day/Id == 1
			? Day/Id == 2
				" never
			" after
	> Leave
		" bye
B
	= nation Sadrin
	> Intro-Replace
	> ApprovedDenied
		" whatever
C
	= nation Vesk
	> Impatient
		" well
	> ShutterClose
		" hey
)",
                  .cells = {{"TRAVELERS", "A\nB\nC"}}});
    t.booth.admit();
    t.booth.dismiss();
    // Leaving without a stamp counts as a denial, hence "pity". The nested response is not run by
    // its parent, and the inner condition fails because the day is 1.
    EXPECT_THAT(t.booth.spoken, ElementsAre("before", "usual", "after", "pity", "bye"));
    t.booth.admit();
    t.booth.dismiss();
    // An empty replacement silences the default greeting, and one response for both outcomes takes
    // the place of the default for a denial.
    EXPECT_THAT(t.booth.spoken, ElementsAre("whatever"));
    t.booth.admit();
    // Four rounds, but each response is heard once. The shutter comes first, so the first 10 of
    // idle time do not yet make the traveller impatient.
    for (int i = 0; i < 4; ++i) {
        t.engine.incrementTravelerIdleTime(10);
        t.engine.closeShutter();
    }
    t.booth.dismiss();
    EXPECT_THAT(t.booth.spoken, ElementsAre("hey", "well"));
}

// The tools appear only after an interrogation, and only if the day has the feature for them.
TEST(BoothEngine, AnInterrogationOffersTheDaysToolsOnce) {
    SmallBooth early({.travelers = kExpired});
    early.booth.admit();
    early.booth.interrogate("Booth/Clock", "Passport/ExpirationDate");
    // The same question was asked, but this day has no DETAIN feature.
    EXPECT_FALSE(early.engine.getEnabled(EngineAction::DETAIN));

    SmallBooth t({.travelers = kExpired + "\t> Interrogate-Detain-After\n\t\t\" please\n\t> Detain-Before\n\t\t\" no\n",
                  .cells = {{"FEATURES", "DETAIN\nDENIAL_REASON"}}});
    const Traveler& traveler = t.booth.admit();
    // Clicking before the interrogation must do nothing.
    t.engine.clickAction(EngineAction::DETAIN);
    EXPECT_FALSE(traveler.detained);
    t.booth.interrogate("Booth/Clock", "Passport/ExpirationDate");
    EXPECT_TRUE(t.engine.getEnabled(EngineAction::DENIALREASON));

    t.engine.stampPaper("Passport", APPROVED);
    t.engine.givePaperToTraveler("Passport");
    t.engine.clickAction(EngineAction::DETAIN);
    // The click has already asked for the arrest, so the command comes second. The spoken lines
    // below contain a single "detain".
    t.engine.applyOps({command("Detain")});
    t.booth.settle();
    EXPECT_FALSE(t.engine.getEnabled(EngineAction::DETAIN));
    // The expired passport was approved, yet an arrest brings no citation.
    EXPECT_FALSE(t.booth.dismiss());
    // The order shows where the script's lines go: "please" follows the interrogation that offers
    // the arrest, and "no" comes before the arrest itself.
    EXPECT_THAT(t.booth.spoken, ElementsAre("@ask-date", "please", "no", "@ask-detain", "detain"));
}

// Commands that end the game or the visit also end their batch, so the "Night Never" behind them
// is not carried out.
TEST(BoothEngine, CommandsReachTheDayAndSomeEndTheBatch) {
    SmallBooth t({.travelers = kExpired + "\t> Leave\n\t\t= Game/Left ++1\n"});
    std::string custom;
    t.engine.whenWantCustomAction = [&](const std::string& action) { custom = action; };
    t.booth.admit();
    t.engine.applyOps({command("Night  Knock"), command("Night Knock"), command("Custom StartTimeBomb"),
                       command("Tomorrow B"), command("End flood"), command("Night Never")});
    // The event was sent twice, once with an extra space, and is noted once.
    EXPECT_THAT(t.day.nightEventIds, ElementsAre("Knock"));
    EXPECT_EQ(custom, "StartTimeBomb");
    // The visitor is stored under the number of the next day, which is 2 as this is day 1.
    EXPECT_EQ(t.story.facts().getValueText("Game/Visitor2"), "B");
    EXPECT_EQ(t.booth.endId, "flood");

    t.engine.applyOps({command("Leave Right"), command("Night Never")});
    // The direction is compared in lower case, although the command was written with a capital.
    EXPECT_EQ(t.engine.getLeaveDir(), "right");
    EXPECT_FALSE(t.booth.dismiss()) << "no stamp of the inspector's was wrong";
    EXPECT_THAT(t.day.nightEventIds, SizeIs(1));

    t.booth.admit();
    t.booth.stampAndReturn("Passport", APPROVED);
    t.engine.applyOps({command("Resist"), command("Unresist")});
    // The second command takes the first back, so by the end of the batch no resistance is left.
    EXPECT_FALSE(t.engine.wantResist());
    t.engine.applyOps({command("Resist"), command("Leave Left")});
    // A traveller who resists and is then sent left counts as denied with a reason, whatever was
    // stamped before.
    EXPECT_EQ(t.engine.givenApproval().toString(), "DENIEDREASONED");
    // The response to leaving ran once in each of the two visits.
    EXPECT_EQ(t.story.facts().getValueInt("Game/Left"), 2);
}

// A loop in a script ends in an error that names the response, instead of endless recursion.
TEST(BoothEngine, AResponseThatCallsItselfIsNamed) {
    SmallBooth t({.travelers = "A\n\t> Leave\n\t\t@ Leave\n"});
    t.booth.admit();
    EXPECT_THAT([&] { t.engine.applyOps({command("Resist"), command("Leave")}); }, failsWith("calls itself: Leave"));
}

// Handing over the blank form starts a trade, and the filled one arrives after a delay. In
// between, the traveller may be replaced or the engine destroyed, and the pending delivery must
// then do nothing.
TEST(BoothEngine, ATradeIsDroppedWhenItsTravelerOrTheEngineHasGone) {
    SmallBooth t({});
    const auto startTrade = [](BoothEngine& engine) {
        engine.debugAddPaper("FingerprintsBlank");
        engine.givePaperToTraveler("FingerprintsBlank");
    };
    t.booth.admit();
    startTrade(t.engine);
    t.booth.wait(1.5);
    // After 1.5 seconds the trade is still under way, which proves that there is a delay to
    // interrupt.
    EXPECT_FALSE(t.booth.onDesk("Fingerprints"));
    t.booth.settle();
    EXPECT_TRUE(t.booth.onDesk("Fingerprints"));
    EXPECT_THAT(t.booth.spoken, ElementsAre("There."));

    startTrade(t.engine);
    // Keeps the old traveller alive, as the border may do. The engine must therefore notice that
    // he is no longer the current one, and cannot rely on his object being gone.
    const std::shared_ptr<Traveler> stillSeenOutside = t.env.traveler;
    t.booth.admit();
    EXPECT_FALSE(t.booth.onDesk("Fingerprints"));

    // Shares the tweener with the booth, which outlives it, so the delayed step is still queued
    // when the engine is destroyed.
    auto shortLived = std::make_unique<BoothEngine>(t.story.boothEnvRun, t.day, &t.booth.tweener);
    shortLived->handleEvent(EngineEvent::ENTERING_START);
    startTrade(*shortLived);
    shortLived.reset();
    // There is nothing to compare here: the queued step must run out without touching the
    // destroyed engine.
    t.booth.settle();
}

// A passport from Hollmark has to be held in the end, and one from Vesk must not be. Only the
// final state counts, so taking a passport out of the filer again undoes the confiscation.
TEST(BoothEngine, ConfiscationIsJudgedAgainstTheDaysOrder) {
    const struct {
        const char* nation;
        bool filed, takenOutAgain;
        const char* reason;
    } cases[] = {{"Hollmark", true, false, nullptr},
                 {"Hollmark", false, false, "Not held"},
                 {"Hollmark", true, true, "Not held"},
                 {"Vesk", true, false, "unauth_confiscation"},
                 {"Vesk", true, true, nullptr}};
    for (const auto& [nation, filed, takenOutAgain, reason] : cases) {
        SmallBooth t({.travelers = kHonest + "\t= nation " + nation + "\n", .cells = kFilerDay});
        t.booth.admit();
        if (filed) t.engine.putPaperInFiler("Passport", true);
        if (takenOutAgain) t.engine.removePaperFromFiler("Passport", true);
        // Once the passport was filed, the seizure slip is stamped and returned in its place, even
        // if the passport has been taken out again.
        t.booth.stampAndReturn(filed ? "SeizureSlip" : "Passport", APPROVED);
        ASSERT_EQ(t.booth.dismiss(), reason != nullptr) << nation << filed << takenOutAgain;
        if (reason) {
            // Only the ending is compared, as a heading may stand before the reason.
            EXPECT_THAT(t.day.citations[0].message,
                        EndsWith(t.db.lang.findText(reason) ? t.db.lang.text(reason) : reason));
        }
    }
}

// The second traveller includes the first and changes his name, so the two passports differ in
// little else. Handing back the first envelope frees its id for the second, and whatever was
// remembered under that id must be replaced.
TEST(BoothEngine, AReusedEnvelopeHoldsItsLatestPassport) {
    SmallBooth t(
        {.travelers =
             "A\n\t+ Passport\n\t= nation Hollmark\n\t= name Anna-Holt\n"
             "B\n\tINCLUDE A\n\t= name Bo-Moss\n\t= want MOSS\n\t> Give-PASSPORT-BO-MOSS-HOLLMARK\n\t\t\" mine\n",
         .cells = {{"TRAVELERS", "A\nB"}, {"FEATURES", kFilerDay.at("FEATURES")}, {"CONFISCATE", "Hollmark"}}});
    t.booth.admit();
    EXPECT_EQ(t.engine.confiscatePaper("Passport"), "FilerEnvelope");
    // The hyphen in the script's name becomes a space in the title.
    EXPECT_EQ(t.env.getLocalizedText("FilerEnvelope", "Title"), "Passport - Anna Holt\nHollmark");
    t.engine.givePaperToTraveler("FilerEnvelope");

    t.booth.admit();
    EXPECT_EQ(t.engine.confiscatePaper("Passport"), "FilerEnvelope");
    // The passport has already gone into the envelope, so there is nothing left to confiscate.
    EXPECT_EQ(t.engine.confiscatePaper("Passport"), std::nullopt);
    // He wants "MOSS", which occurs in the new contents of the envelope but not in the old.
    ASSERT_TRUE(t.engine.canGivePaperToTraveler("FilerEnvelope"));
    t.engine.givePaperToTraveler("FilerEnvelope");
    t.booth.settle();
    // The response is named after the contents of the envelope, so this line is heard only if they
    // are the second passport's.
    EXPECT_THAT(t.booth.spoken, ElementsAre("mine"));
    // Both envelopes were handed back, and the day counts both.
    EXPECT_EQ(t.day.getSummary().numEscapePassports, 2);
}

// Screws may come out in any sequence, while wires must be cut from 0 upwards.
TEST(BoothEngine, TheBombOpensInAnyOrderButItsWiresHaveOne) {
    using Wire = TimeBombWireResult;
    SmallBooth t(
        {.travelers = "A\n\t+ TimeBomb\n\t> TimeBomb-Disarmed\n\t\t\" phew\n", .facts = R"(<paper id="TimeBomb">
        <fact id="Screw0" val="x"/><fact id="Screw1" val="x"/><fact id="Screw2" val="x"/><fact id="Screw3" val="x"/>
        <fact id="Wire0" val="x"/><fact id="Wire1" val="x"/><fact id="Wire2" val="x"/><fact id="Wire3" val="x"/></paper>)"});
    t.booth.admit();
    // Screw 1 comes last here, and only the last one reports that the bomb is open.
    for (int screw : {3, 0, 2, 1}) EXPECT_EQ(t.engine.handleTimeBombUnscrew(screw), screw == 1);
    for (int wire : {0, 1, 2, 3})
        EXPECT_EQ(t.engine.handleTimeBombCutWire(wire), wire == 3 ? Wire::DISARM : Wire::NONE);
    t.booth.settle();
    EXPECT_THAT(t.booth.spoken, ElementsAre("phew"));

    // A new visit brings a fresh bomb with all its wires whole.
    t.booth.admit();
    t.engine.handleTimeBombCutWire(0);
    // Wire 1 was skipped.
    EXPECT_EQ(t.engine.handleTimeBombCutWire(2), Wire::EXPLODE);
}

// The number in each row tells how many times in a row the booth may empty without a snapshot
// being allowed. Three is as far as the loop looks. A guard comes before poison, poison before the
// killer, and a scripted direction to the left applies only to a denied traveller.
TEST(BoothEngine, AnEventfulExitHoldsOffSnapshots) {
    const struct {
        const char* line;
        bool poison;
        StampApprovalKind stamp;
        const char* dir;
        int snapshotsSkipped;
    } cases[] = {
        {"= contrabandTypes bomb", false, APPROVED, "right-bomb", 3},
        {"= contrabandTypes bomb", false, DENIED, "left", 0},
        {"= special guardleft", true, APPROVED, "left-guard", 0},
        {"= leaveDir left-killer", true, DENIED, "left-poisoned", 3},
        {"= leaveDir left-killer", false, DENIED, "left-killer", 1},
        {"= leaveDir left-killer", false, APPROVED, "right", 0},
    };
    for (const auto& [line, poison, stamp, dir, snapshotsSkipped] : cases) {
        SmallBooth t({.travelers = kHonest + "\t" + line + "\n"});
        t.booth.admit();
        // Has to happen before the passport is returned, since the direction is settled by what
        // the traveller is handed.
        if (poison) t.engine.setPaperPoisoned("Passport");
        t.booth.stampAndReturn("Passport", stamp);
        EXPECT_EQ(t.engine.getLeaveDir(), dir);
        for (int i = 0; i < 3; ++i) {
            t.engine.handleEvent(EngineEvent::EMPTY_START);
            // With 1 skipped, the first round refuses the snapshot and the other two allow it.
            EXPECT_EQ(t.engine.canStash(), i >= snapshotsSkipped) << dir;
        }
    }
}

// The second traveller has an eventful exit of his own, which must not replace the lasting block
// with a shorter one.
TEST(BoothEngine, ALaterExitDoesNotBringSnapshotsBackAfterABomb) {
    SmallBooth t({.travelers = kHonest + "\t= contrabandTypes bomb\nB\n\t+ Passport\n\t= leaveDir right-stroll\n",
                  .cells = {{"TRAVELERS", "A\nB"}}});
    for (const char* dir : {"right-bomb", "right-stroll"}) {
        t.booth.admit();
        t.booth.stampAndReturn("Passport", APPROVED);
        EXPECT_EQ(t.engine.getLeaveDir(), dir);
    }
    // A block of the shorter kind would have run out by now.
    for (int i = 0; i < 3; ++i) t.engine.handleEvent(EngineEvent::EMPTY_START);
    EXPECT_FALSE(t.engine.canStash());
}

// Copies of one paper differ only by number, and a resumed day deals out its papers afresh. The
// restored desk must still keep the right copies, drop those that are gone and count no cash or
// token twice.
TEST(BoothEngine, AResumedDayHasTheSameDeskAndTakings) {
    SmallBooth t(
        {.cells = {{"PAPERS", "Cash\nCash\nTokenOwl\nPhoto"}, {"FEATURES", "FILER"}, {"CONFISCATE", "Hollmark"}}});
    for (int i = 0; i < 2; ++i) {
        t.booth.admit();
        t.engine.confiscatePaper("Passport");
    }
    // The table has dealt Cash and Cash_1, so this one becomes Cash_2.
    t.engine.debugAddPaper("Cash");
    for (const char* id : {"Cash", "FilerEnvelope", "TokenOwl"}) t.engine.givePaperToTraveler(id);
    t.engine.handleEvent(EngineEvent::EMPTY_START);
    const StashedBoothEngine stash = t.engine.makeStash();
    EXPECT_THAT(stash.env.dayPaperIds,
                ElementsAre("Cash_2", "FilerEnvelope_1", "Cash_1", "Bulletin", "Transcript", "Rules"));

    // The day is restored before the booth is built on it, and the engine's own stash comes last.
    Day day(t.story.dayRun, 1);
    ASSERT_TRUE(day.restoreFromStash(t.day.makeStash()));
    TestBooth resumed(t.story, day);
    std::vector<std::string> removed;
    // Must be set before the restore, which is when the surplus papers are taken away.
    resumed.engine.whenPaperRemoved = [&](const std::string& id) { removed.push_back(id); };
    ASSERT_TRUE(resumed.engine.restoreFromStash(stash));

    EXPECT_THAT(resumed.deskIds(), UnorderedElementsAre("Rules", "Transcript", "Cash_1", "Cash_2", "FilerEnvelope_1"));
    // These were dealt out again with the day's papers, but the stash does not list them.
    EXPECT_THAT(removed, ElementsAre("Cash", "Photo", "TokenOwl"));
    EXPECT_EQ(resumed.env.getLocalizedText("FilerEnvelope_1", "Title"), t.day.confiscatedPapers[1].title);
    // Whatever its number, the envelope in the drawer holds the second passport, not the one handed back.
    for (const std::string& id : resumed.deskIds()) {
        if (!id.starts_with("FilerEnvelope")) continue;
        EXPECT_EQ(resumed.env.getLocalizedText(id, "Title"), t.day.confiscatedPapers[1].title) << id;
        EXPECT_EQ(day.findConfiscatedIdForPaperIdWithIndex(id), t.day.confiscatedPapers[1].id) << id;
    }
    // Three notes of 10 came in and one was handed back.
    EXPECT_EQ(day.bribeMoney, 20);
    // The token was returned to the traveller, and the day still has it on record.
    EXPECT_THAT(day.tokenIds, ElementsAre("Owl"));
    EXPECT_EQ(resumed.engine.numTravelers, 2);
}

// A token can come from the day's table, from an earlier day or from a traveller. For each source
// it is either handed out or kept before the snapshot, which makes six cases.
TEST(BoothEngine, APaperKeptForTheStoryIsOnAResumedDeskOnlyIfItWasThereAtTheSnapshot) {
    const std::string kDayTable = "the day's papers", kStory = "the story", kTraveler = "a traveller";
    for (const std::string& source : {kDayTable, kStory, kTraveler}) {
        for (const bool handedOut : {true, false}) {
            SCOPED_TRACE(source + (handedOut ? ", handed out" : ", kept"));
            SmallWorld::Setup setup{.travelers = kHonest + "\t= want owl\n"};
            if (source == kDayTable) setup.cells = {{"PAPERS", "TokenOwl"}};
            SmallWorld w(setup);
            // Set before the day and its booth are built, as an earlier day would have left it.
            if (source == kStory) w.story.facts().setValueText("Game/StayingPapers", "TokenOwl");
            Day day(w.story.dayRun, 1);
            TestBooth booth(w.story, day);
            booth.admit();
            // A traveller can only bring it once he has been admitted.
            if (source == kTraveler) booth.engine.debugAddPaper("TokenOwl");
            if (handedOut) booth.engine.givePaperToTraveler("TokenOwl");
            booth.engine.handleEvent(EngineEvent::EMPTY_START);

            // Uses the same world, so the facts written by the first booth are still there when
            // the second one starts.
            Day resumedDay(w.story.dayRun, 1);
            ASSERT_TRUE(resumedDay.restoreFromStash(day.makeStash()));
            TestBooth resumed(w.story, resumedDay);
            ASSERT_TRUE(resumed.engine.restoreFromStash(booth.engine.makeStash()));
            // Neither the table nor the remembered fact may bring back a token that was handed
            // out.
            EXPECT_EQ(resumed.onDesk("TokenOwl"), !handedOut);
            // The next paper to come writes down again what the rest of the story keeps.
            resumed.engine.debugAddPaper("Cash");
            EXPECT_EQ(w.story.facts().getValueText("Game/StayingPapers"), handedOut ? "" : "TokenOwl");
        }
    }
}

}  // namespace
}  // namespace kestrova
