/*
 * Drives a small booth with scripted travelers and checks what its environment reports about their
 * papers, facts, speech and faces. A test writes its travelers, errors and table cells as text,
 * calls admit() to bring the next traveler in, then questions the booth through fact paths such as
 * "Permit/Name". Facts live in scopes of different lifetimes, so several tests admit a second
 * traveler to see what is cleared. Where chance decides an outcome, a test loops and checks ranges
 * or compares generator states instead of expecting one result. The Traveler tests cover faces,
 * identity numbers and script settings.
 */
#include "play/day/BoothEnv.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/vis/Image.h"
#include "support/app/FailsWith.h"
#include "support/play/SmallWorld.h"

namespace kestrova {
namespace {

using namespace testing;
using Kind = FactRelationship::Kind;

// The argument ends up on the "= error" line of the script, so a caller can pass several words, as
// "Hidden Hidden" does further down. The name is fixed at Anna Holt so that tests can compare
// printed names.
std::string bringing(const std::string& error) {
    return "A\n\t+ Passport\n\t+ Permit\n\t= name Anna-Holt\n\t= error " + error + "\n";
}

TEST(BoothEnv, AMissingPaperIsProvedOnTheCounterAndNeverTurnsUp) {
    SmallBooth t({.travelers = bringing("Permit-Missing")});
    t.booth.admit();
    EXPECT_FALSE(t.booth.onDesk("Permit"));
    EXPECT_FALSE(t.env.hadPaper("Permit"));
    EXPECT_EQ(t.env.getCiteText(), "No Permit");
    // An absent paper has no fact of its own to point at, so the counter stands in for it: the
    // counter disagrees with the rule that demands the paper, and has no relationship to an
    // unrelated fact such as the passport's name.
    EXPECT_EQ(t.env.getFactRelationship("Booth/Counter", "Rules/NeedPermit").kind, Kind::DISAGREE);
    EXPECT_EQ(t.env.getFactRelationship("Booth/Counter", "Passport/Name").kind, Kind::NONE);
    EXPECT_THAT(t.env.autoGetInspectableErrorPairs(),
                ElementsAre(CorrelationPair{"Booth/Counter", "Rules/NeedPermit"}));

    // This event settles the matter: the same pair now agrees, and no op is left to answer for it.
    // The paper itself never reaches the desk, as the desk list at the end shows.
    t.engine.handleEvent(EngineEvent::EMPTY_START);
    EXPECT_EQ(t.env.getFactRelationship("Booth/Counter", "Rules/NeedPermit").kind, Kind::AGREE);
    EXPECT_EQ(t.env.getOpForInvalidFactPaths(std::vector<std::string>{"Booth/Counter", "Rules/NeedPermit"}), nullptr);
    EXPECT_EQ(t.env.getPaperNameInFiler("Passport"), "Passport");
    t.engine.debugAddPaper("Cash");
    EXPECT_THAT(t.booth.deskIds(), ElementsAre("Rules", "Transcript", "Cash"));
}

TEST(BoothEnv, AHiddenPaperComesOutWhenAskedForAndMayHideASecondError) {
    const std::string errors =
        "Permit-Old<generic>\n\t\\ Permit\n\t\\ FILTER has ADDITIONAL\n\t! Permit/ExpirationDate\n";
    // One "Hidden" gives only the error of the hidden paper. The second one lets the generic
    // expiry error be added, so `random` is also the expected answer to whether anything is still
    // wrong once the permit is out.
    for (const bool random : {false, true}) {
        SmallBooth t({.travelers = bringing(random ? "Hidden Hidden" : "Hidden"), .errors = errors});
        t.booth.admit();
        EXPECT_FALSE(t.booth.onDesk("Permit"));
        t.booth.interrogate("Booth/Counter", "Rules/NeedPermit");
        EXPECT_TRUE(t.booth.onDesk("Permit"));
        // Handing over the permit clears the first error in both rounds. Only in the second round
        // does an invalid expiry date remain on it.
        EXPECT_EQ(t.env.hasErrors(), random);
        EXPECT_EQ(t.env.isValid("Permit/ExpirationDate"), !random);
    }
}

TEST(BoothEnv, PrintsClearUpAnAlias) {
    SmallBooth t({.travelers = bringing("Alias"), .cells = {{"FEATURES", "FINGERPRINT"}}});
    t.booth.admit();
    // The name is copied before the interrogation, so the later comparison with the identity
    // record does not depend on what happens to the permit's fact.
    const TravelerName alias = *t.env.getFactValue("Permit/Name")->name;
    EXPECT_EQ(t.env.getFactValueText("Passport/Name"), "Holt, Anna");
    EXPECT_EQ(t.env.getFactRelationship("Passport/Name", "Permit/Name").kind, Kind::DISAGREE);

    t.booth.interrogate("Passport/Name", "Permit/Name");
    // An ASSERT, because the record with the alias is looked up next and the remaining checks mean
    // nothing unless the tool was offered and used.
    ASSERT_TRUE(t.booth.useOfferedTool());
    EXPECT_EQ(t.env.getFactValueText("IdentityRecord/Alias"), "aka " + alias.getFormatted());
    // The whole struct is compared, not just the kind: the flag set beside AGREE tells this
    // cleared discrepancy from a pair that simply matched.
    EXPECT_EQ(t.env.getFactRelationship("Passport/Name", "Permit/Name"), (FactRelationship{Kind::AGREE, true}));
    EXPECT_FALSE(t.env.hasErrors());
}

TEST(BoothEnv, TheEarliestErrorIsAskedAboutAndOnlyNoticeableOnesCount) {
    SmallBooth t({.travelers = "A\n\t+ Passport\n\t+ Permit\n\t* Own\n\t\t! Permit/Smudge\n"});
    t.booth.admit();
    // A smudge is an error, but not one the inspector is expected to notice. The plain query
    // leaves it out, passing true counts it, and the citation text still says the traveler is
    // clear for entry.
    EXPECT_FALSE(t.env.hasErrors());
    EXPECT_TRUE(t.env.hasErrors(true));
    EXPECT_EQ(t.env.getCiteText(), t.db.lang.text("env_clearforentry"));

    const OpPtr first = Op::make(Op::InvalidateFact{"Permit/Name"});
    t.env.applyOp(first);
    t.env.applyOp(Op::make(Op::InvalidateFact{"Passport/Name"}));
    // The paths are passed with the passport first, yet the op for the permit comes back, because
    // it was applied first. The order of the ops decides, not the order of the arguments, and the
    // citation text follows the same order.
    EXPECT_EQ(t.env.getOpForInvalidFactPaths(std::vector<std::string>{"Passport/Name", "Permit/Name"}), first);
    EXPECT_EQ(t.env.getCiteText(), "Permit: Name\nPassport: Name");
}

TEST(BoothEnv, AMissingSealIsPointedOutOnThePaper) {
    SmallBooth t({.travelers = "A\n\t+ Permit\n\t* Own\n\t\t! Permit/Emblem/Corvane\n"});
    // A set drops repeats and sorts, so the final check can list the two outcomes alphabetically
    // however often either came up.
    std::set<std::string> ends;
    for (int i = 0; i < 30; ++i) {
        t.booth.admit();
        // Asking for the error pairs must not draw from the generator, or merely looking at the
        // errors would change what happens next in the game.
        const RandState before = t.env.rand.getState();
        const std::vector<CorrelationPair> pairs = t.env.autoGetInspectableErrorPairs();
        EXPECT_EQ(t.env.rand.getState(), before);
        ASSERT_EQ(pairs.size(), 1u);
        ends.insert(t.env.getFactValueText("Permit/Emblem/Corvane") + " " + pairs[0].left);
    }
    // The error shows up in two ways: either the emblem is there with the value INVALID and is
    // itself the thing to point at, or there is no emblem and the paper is pointed at instead.
    // Thirty travelers give both a chance to occur.
    EXPECT_THAT(ends, ElementsAre("INVALID Permit/Emblem/Corvane", "NONE Permit"));
}

TEST(BoothEnv, SetFactCountsCopiesAndFindsItsScope) {
    SmallBooth t({});
    t.booth.admit();
    const struct {
        const char *path, *value, *text;
    } cases[] = {
        {"Game/N", "++2", "2"}, {"Game/N", "--5", "-3"}, {"Day/N", "Game/N", "-3"}, {"Own/N", "no/such", "no/such"}};
    // The rows build on each other and must stay in order. Game/N goes to 2, then 2 - 5 = -3.
    // Day/N is given the path of an existing fact and takes over its value, -3, while "no/such"
    // names no fact and is stored as plain text.
    for (const auto& [path, value, text] : cases) {
        t.env.applyOp(Op::make(Op::SetFact{path, value}));
        EXPECT_EQ(t.env.getFactValueText(path), text);
    }
    // The first part of the path picks the store: Game goes to the story, Day to the day, and Own
    // to the environment, where it lasts until the next traveler.
    EXPECT_TRUE(t.story.facts().has("Game/N"));
    EXPECT_TRUE(t.day.facts.has("Day/N"));
    EXPECT_TRUE(t.env.testExpression("Game/N<=-3"));
    // Day/N is -3, so the left side fails and the right side must carry the expression. It also
    // shows that "has" ignores case, since the stored text is "no/such".
    EXPECT_TRUE(t.env.testExpression("Day/N == 1 || Own/N has SUCH"));
    EXPECT_FALSE(t.env.testExpression("nonsense"));
    t.booth.admit();
    EXPECT_FALSE(t.env.facts.has("Own/N"));
}

TEST(BoothEnv, SpeechChoosesLinesAndFillsReferences) {
    SmallBooth t({.travelers = "A\n\t= face F\n", .speeches = R"(
mood Game/Mood
	=good Fine, $detail thanks.
	=bad ?Game/Day>5 Worse.
detail
	=good [m]sir[/m][f]madam[/f]
ask-sum
	You owe ${Game/Debt} today.~
loop
	again $loop
)"});
    t.booth.admit();
    t.story.facts().setValueText("Game/Mood", "good");
    t.story.facts().setValueText("Game/Debt", "12");
    const Speech mood = t.env.getSpeech("$mood");
    // The value of Game/Mood picks the "=good" line. $detail is then expanded in place, and its
    // [m] and [f] parts are chosen by the traveler's sex, here female from the script's face.
    EXPECT_EQ(mood.text, "Fine, madam thanks.");
    EXPECT_EQ(mood.factPath, "Game/Mood");

    const Speech sum = t.env.getSpeech("ask-sum");
    EXPECT_EQ(sum.text, "You owe 12 today.");
    // The closing "~" is left out of the text and shows up as a pause after the speech.
    EXPECT_TRUE(sum.fromInspector && sum.pauseAfter);

    // Text that matches no entry is spoken as it stands, with its references filled in. The
    // bracketed path becomes the fact the speech is about, and whatever follows it is dropped.
    const Speech literal = t.env.getSpeech("${Game/Debt} days[Speech/Duration] dropped");
    EXPECT_EQ(literal.text, "12 days");
    EXPECT_EQ(literal.factPath, "Speech/Duration");

    t.story.facts().setValueText("Game/Mood", "bad");
    // The "=bad" line carries a condition that does not hold here, so the speech is empty rather
    // than falling back on the "=good" line.
    EXPECT_EQ(t.env.getSpeech("mood").text, "");
    // A value that refers to itself, and below it an entry that does the same, must end in an
    // error naming the culprit instead of expanding forever.
    t.story.facts().setValueText("Game/Debt", "${Game/Debt}");
    EXPECT_THAT([&] { t.env.getSpeech("ask-sum"); }, failsWith("Game/Debt"));
    EXPECT_THAT([&] { t.env.getSpeech("loop"); }, failsWith("loop"));
}

TEST(BoothEnv, TheTranscriptGrowsByPagesAndStartsAfreshForEachTraveler) {
    SmallBooth t({});
    t.booth.admit();
    for (int line = 1; line <= 21; ++line) {
        t.env.applyOp(Op::make(Op::Say{"@Well?[Speech/Purpose]"}));
        EXPECT_EQ(t.env.getTranscriptPageCount(), (line + 9) / 10);
        EXPECT_EQ(t.env.facts.has("Transcript/NextPage0"), line > 10);
        EXPECT_EQ(t.env.facts.has("Transcript/NextPage1"), line > 20);
    }
    // Lines are numbered from zero across pages, so the 21st is Speech20. Its bracketed path is
    // not shown, but can still be reached through the mark beside the line.
    EXPECT_EQ(t.env.getLocalizedText("Transcript", "Speech20"), "@Well?");
    EXPECT_EQ(t.env.getFactPathForInnerVisual(*t.env.findPaperDef("Transcript"), "Transcript", 0, "MARK#0"),
              "Speech/Purpose");
    t.booth.admit();
    EXPECT_EQ(t.env.getTranscriptPageCount(), 1);
    EXPECT_EQ(t.env.getLocalizedText("Transcript", "Speech0"), "");
}

TEST(BoothEnv, WrongValuesAreWrongInTheirOwnWay) {
    SmallBooth t({.travelers = "A\n\t= nation Vesk\n\t= purpose WORK\n", .cells = {{"FEATURES", "HARDER"}}});
    const double today = t.day.date;
    // The values are drawn at random, so sixty travelers are tried to reach the edges of the
    // ranges below.
    for (int i = 0; i < 60; ++i) {
        const Traveler& him = t.booth.admit();
        const auto right = [&](const std::string& id) { return t.env.makeFactValue("P/" + id, true); };
        const auto wrong = [&](const std::string& id) { return t.env.makeFactValue("P/" + id, false); };

        for (const char* id : {"BirthDate", "Name", "IssuingCity", "Nation", "IdNumber", "Gender", "Face",
                               "Fingerprints", "Duration", "Purpose", "District", "Emblem/X"}) {
            EXPECT_NE(wrong(id).text, right(id).text) << id;
        }
        // Only the first character is compared here: a wrong thumbprint must differ right there,
        // not just somewhere in the text.
        EXPECT_NE(wrong("Thumbprint").text.front(), right("Thumbprint").text.front());
        // Days are turned into years. The tolerance allows anything from the face's age to just
        // under its next birthday, plus a hundredth for leap days: a face aged 30 accepts 29.99 to
        // 31.01.
        EXPECT_NEAR((today - right("BirthDate").date) / 365.25, him.face->meta->age + 0.5, 0.51);
        EXPECT_THAT(wrong("ExpirationDate").date, AllOf(Le(today - 1), Ge(today - 30)));
        EXPECT_THAT(wrong("UseDate").date, AllOf(Ge(today + 1), Le(today + 30)));
        EXPECT_EQ(right("WorkEndDate").text, "1983.02.01");
        // Text comparison is enough for dates written year first with padded fields. The wrong
        // date is still the first of a month, but two to twelve months too early.
        EXPECT_THAT(wrong("WorkEndDate").text, AllOf(Ge("1982.02.01"), Le("1982.12.01"), EndsWith("01")));
        // The height is off by 10 to 19 cm in either direction, whereas a wrong weight is always 3
        // or 4 below the real one.
        EXPECT_THAT(std::abs(Num::parseInt(wrong("Height").text) - him.heightInCm()), AllOf(Ge(10), Le(19)));
        EXPECT_THAT(him.weight - Num::parseInt(wrong("Weight").text), AnyOf(3, 4));
        EXPECT_THAT(right("AccessNations").text, HasSubstr("KALVORIA"));
        EXPECT_THAT(wrong("AccessNations").text, Not(HasSubstr("KALVORIA")));
        EXPECT_THAT(StringUtil::split(right("VaccineDrugs").text, "\n"),
                    AllOf(SizeIs(him.numVaccines), Contains("POLIO")));
        EXPECT_THAT(wrong("VaccineDrugs").text, Not(HasSubstr("POLIO")));
        EXPECT_THAT(StringUtil::split(right("VaccineDates").text, "\n"),
                    AllOf(SizeIs(him.numVaccines), Each(Ge("80.11"))));
        // The whole text is compared, so it is the first line that has to lie before 79. The valid
        // dates above are checked line by line.
        EXPECT_THAT(wrong("VaccineDates").text, Lt("79"));
        EXPECT_EQ(right("District").localizedText, "NEWBANK WARD");
        // With the third argument set, even a request for a wrong gender gives the right one.
        EXPECT_EQ(t.env.makeFactValue("P/Gender", false, true).text, right("Gender").text);
    }
}

TEST(BoothEnv, VaccineDatesTakeOneDrawALineAndNoMore) {
    SmallBooth t({});
    for (int i = 0; i < 8; ++i) {
        const Traveler& him = t.booth.admit();
        for (const bool valid : {true, false}) {
            // A second generator starts from the same state and is stepped once per vaccine. Equal
            // states afterwards prove that the dates took exactly that many draws, three for three
            // vaccines, whether valid or not, so later random choices stay in step.
            Rand alongside = Rand::fromState(t.env.rand.getState());
            for (int line = 0; line < him.numVaccines; ++line) alongside.random();
            const FactValue dates = t.env.makeFactValue("P/VaccineDates", valid);
            EXPECT_THAT(StringUtil::split(dates.text, "\n"), SizeIs(him.numVaccines));
            EXPECT_EQ(t.env.rand.getState().toString(), alongside.getState().toString()) << him.numVaccines << valid;
        }
    }
}

TEST(BoothEnv, AValueThatCannotBeMadeNamesItsFact) {
    SmallBooth t({.travelers = "A\n\t= nation Sadrin\n"});
    EXPECT_THAT([&] { t.env.addPaper("Passport"); }, failsWith("Passport/Name"));
    t.booth.admit();
    EXPECT_THAT([&] { t.env.makeFactValue("Speech/Purpose", false); }, failsWith("Speech/Purpose"));
}

TEST(BoothEnv, ContrabandShowsInOnePlaceAndOnlyWhileItIsAnError) {
    SmallBooth t({});
    t.booth.admit();
    // Each picture is looked at before its fact is made invalid, so the first call counts the
    // pictures without errors and leaves all three invalid for the second.
    const auto numShown = [&] {
        int count = 0;
        for (const char* id : {"ContrabandBack", "ContrabandBackLegL", "ContrabandBackLegR"}) {
            const bool promised = t.env.hasImage("Photo", id);
            // The promise and the picture must agree in both directions: an image that is
            // announced exists, and one that is not announced comes back null.
            EXPECT_EQ(t.env.getImage("Photo", id, 1, 0, 0) != nullptr, promised);
            count += promised;
            t.env.setFactInvalid(Fact::join("Photo", id), nullptr);
        }
        return count;
    };
    EXPECT_EQ(numShown(), 0);
    // Three facts are invalid now, yet just one place shows something.
    EXPECT_EQ(numShown(), 1);
    EXPECT_EQ(t.env.getImage("Photo", "BodyBack", 1, 0, 0)->height(), 160);
}

// Three travelers run script A and the last runs B, which inherits A's error. The CRIMFACE cell
// ties one wanted face to B.
TEST(Traveler, AWantedFaceComesOnceAndAPinnedOneOnlyForItsOwnScript) {
    SmallBooth t({.travelers = "A\n\t= error Traveler-Criminal\nB\n\tINCLUDE A\n\t= gender M\n",
                  .cells = {{"TRAVELERS", "A\nA\nA\nB"}, {"CRIMFACE", "B:F-1-2-3-4-0-0"}},
                  .errors = "Traveler-Criminal\nBulletin-Criminal0\nBulletin-Criminal1\nBulletin-Criminal2\n"});
    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i) {
        const Traveler& traveler = t.booth.admit();
        indexes.push_back(traveler.criminalIndex);
        // Getting a wanted face also swaps the general error for the one of that very bulletin
        // entry, so the two fields must be set together or not at all.
        ASSERT_EQ(traveler.modifiedError != nullptr, traveler.criminalIndex >= 0);
        if (!traveler.modifiedError) continue;
        EXPECT_EQ(traveler.modifiedError->id, fmt::format("Bulletin-Criminal{}", traveler.criminalIndex));
        EXPECT_EQ(traveler.face->spec, t.day.criminals[traveler.criminalIndex].faceSpec);
        EXPECT_EQ(traveler.male, traveler.face->spec.male);
    }
    // The first two A's take faces 1 and 2 in either order. The third gets none, though face 0 is
    // still free, because that one is kept for B.
    EXPECT_THAT(indexes, AnyOf(ElementsAre(1, 2, -1, 0), ElementsAre(2, 1, -1, 0)));
}

TEST(Traveler, AnInnocentNeverHasAWantedFaceHoweverLongTheDay) {
    // Enough travelers of one sex in a row to go past the end of the dealt faces, so that faces
    // dealt again are checked too.
    constexpr int kLongerThanTheDeal = 90;
    SmallBooth t({.travelers = "A\n\t= gender M\nB\n\t= gender F\n"});
    for (const char* script : {"A", "B"}) {
        t.day.makeTravelerTest({script});
        for (int i = 0; i < kLongerThanTheDeal; ++i) {
            t.env.makeNewTraveler();
            for (const Criminal& criminal : t.day.criminals) {
                FaceSpec face = t.env.traveler->face->spec;
                // Palette and flip are made equal first, so a face that differs from a wanted one
                // only in colour or mirroring still counts as the same person.
                face.palette = criminal.faceSpec.palette;
                face.flip = criminal.faceSpec.flip;
                ASSERT_NE(face, criminal.faceSpec) << script << i;
            }
        }
    }
}

TEST(Traveler, AForgedNumberDiffersInExactlyOnePlace) {
    Rand rand(9);
    for (int i = 0; i < 200; ++i) {
        const std::string number = Traveler::makeRandomIdNumber(rand);
        // The pattern leaves out I, O, Y and Z.
        ASSERT_THAT(number, MatchesRegex("[0-9A-HJ-NP-X]{5}-[0-9A-HJ-NP-X]{5}"));
        const std::string forged = Traveler::invalidateIdNumber(rand, number);
        // Must hold before the loop below, which indexes both strings by the same place.
        ASSERT_EQ(forged.size(), number.size());
        int differences = 0;
        for (size_t place = 0; place < number.size(); ++place) differences += forged[place] != number[place];
        EXPECT_EQ(differences, 1);
        // With a single character there is nowhere else to make the change, so this would catch a
        // replacement that happens to equal the old character.
        EXPECT_NE(Traveler::invalidateIdNumber(rand, "7"), "7");
    }
}

TEST(Traveler, TakesWhatHisScriptSaysAndLeavesTheRestToChance) {
    // "-Doe" gives just a last name and "Ann" just a first one; the missing half is filled in at
    // random.
    SmallBooth t({.travelers = "A\n\t+ Passport\n\t= name -Doe\n\t= want pass\n\t= slow true\n\t= canDetain no\n"
                               "\t= special left-door\n\t= idNumber 12345-ABCDE\n"
                               "B\n\t+ Passport\n\t= name Ann\n\t= forceDeny true\n\t= special booth\n",
                  .cells = {{"TRAVELERS", "A\nB"}}});
    Traveler& a = t.booth.admit();
    EXPECT_EQ(a.name.last, "Doe");
    EXPECT_FALSE(a.name.first.empty());
    EXPECT_EQ(a.idNumber, "12345-ABCDE");
    // "want pass" matches part of the paper's name and ignores case. So does the rejection of
    // "PORT", which then overrides the wish.
    EXPECT_TRUE(a.canGivePaper("Passport"));
    EXPECT_FALSE(a.canGivePaper("Permit"));
    a.addRejectPaperId("PORT");
    EXPECT_FALSE(a.canGivePaper("Passport"));
    EXPECT_TRUE(a.slow);
    EXPECT_FALSE(a.canDetain);
    EXPECT_FALSE(a.forceDeny);
    EXPECT_TRUE(a.isSpecial());
    EXPECT_FALSE(a.specialEnterRight());
    // The traveler may be less than 10 cm shorter than his face suggests, but never taller.
    EXPECT_THAT(a.heightInMeters, AllOf(Gt(a.face->heightInMeters() - 0.1), Le(a.face->heightInMeters())));
    EXPECT_EQ(a.heightInCm(), Num::roundToInt(a.heightInMeters * 100));

    Traveler& b = t.booth.admit();
    EXPECT_EQ(b.name.first, "Ann");
    EXPECT_FALSE(b.name.last.empty());
    EXPECT_THAT(b.idNumber, MatchesRegex("[0-9A-HJ-NP-X]{5}-[0-9A-HJ-NP-X]{5}"));
    EXPECT_FALSE(b.canGivePaper("Passport")) << "he wants nothing he was not told to want";
    EXPECT_TRUE(b.forceDeny);
    EXPECT_TRUE(b.canDetain);
    EXPECT_FALSE(b.slow);
    EXPECT_TRUE(b.specialEnterRight());
}

}  // namespace
}  // namespace kestrova
