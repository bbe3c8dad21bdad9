/*
 * Follows a family over one or more nights: money, hunger, sickness, death, endings and the values
 * stored between days. A typical test calls night(), reads the messages and lines, and then calls
 * sleep(), which applies the budget and writes the facts that the next night starts from. The
 * ending is asked of the same family after sleep(), before another night() replaces it. The day's
 * counts of travellers and penalties carry over from night to night unless a test changes them.
 */
#include "play/night/Family.h"

#include "NightFixture.h"

namespace kestrova {
namespace {

using namespace testing;
using FamilyLife = NightFixture;

// Eleven travellers earn 55 against costs of 50, so ten nights raise the savings from 30 to 80.
// Night 7 brings the message from the day table.
TEST_F(FamilyLife, ThrivesOnElevenTravellersADay) {
    day.numProcessedTravelersPaid = 11;
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(night().messages(), AnyOf(IsEmpty(), ElementsAre("from the table")));
        sleep();
        ASSERT_EQ(family->wantEndId(), std::nullopt);
    }
    EXPECT_THAT(Family::getSummary(story.facts), FieldsAre("C8", 4, 80, 0));
    for (const FamilyMember& member : family->members()) EXPECT_EQ(member.emotionFlags(), emotionBit(Emotion::OK));
}

TEST_F(FamilyLife, OneUnfedNightSickensTheSonAndMedicineCuresHim) {
    day.numProcessedTravelersPaid = 11;
    night();
    // Hunger alone makes the son sick after one night, and the others fall silent about theirs.
    // The unpaid food leaves 55 in savings, which together with the next pay covers his medicine.
    line("food").enabled = false;
    sleep();

    EXPECT_THAT(night().messages(), ElementsAre("SON: he is sick"));
    EXPECT_EQ(family->getMember("son")->emotionFlags(), emotionBit(Emotion::SICK) | emotionBit(Emotion::HUNGRY));
    EXPECT_EQ(line("medicine son").kind, LineKind(LineKind::MEDICINE, "son"));
    sleep();

    EXPECT_THAT(night().messages(), IsEmpty());
    EXPECT_THAT(lineNames(), Not(Contains("medicine son")));
}

// Four travellers earn 20, which the rent takes, so balancing gives up heat and food night after
// night. The son dies in the third sleep and is reported on the fourth night, and the fourth sleep
// takes the other three.
TEST_F(FamilyLife, DiesOutWhenThePayCoversOnlyTheRent) {
    story.facts.setValueInt("Night/Savings", 0);
    day.numProcessedTravelersPaid = 4;
    const struct {
        std::vector<std::string> messages;
        const char* aliveAfterwards;
    } nights[] = {
        {{}, "4"}, {{"SON: he is sick"}, "4"}, {{"many sick"}, "3"}, {{"died SON", "UNCLE: he is verysick"}, "0"}};
    for (const auto& expected : nights) {
        EXPECT_EQ(night().messages(), expected.messages);
        EXPECT_EQ(family->wantEndId(), std::nullopt);
        sleep();
        EXPECT_EQ(fact("Night/FamilyAlive"), expected.aliveAfterwards);
    }
    EXPECT_EQ(family->wantEndId(), "family-dead");
    EXPECT_THAT(fact("Night/wife"), HasSubstr("alive=false"));
}

// Two deaths on one night share a message, and the flag is used up by telling it. Food for the two
// survivors costs 10.
TEST_F(FamilyLife, ADeathIsToldOnceAndTheDeadNeitherEatNorRecover) {
    day.numProcessedTravelersPaid = 12;
    setMember("uncle", "sick=3 justDied=true");
    setMember("wife", "sick=5 justDied=true");
    EXPECT_THAT(night().messages(), ElementsAre("died WIFE UNCLE"));
    EXPECT_EQ(line("food").cost, -10);
    // Lowers the sickness of the whole family, which would bring the uncle below his limit of 3 if
    // it reached the dead.
    family->adjustAllStats(FamilyMember::StatId::sick, -1);
    sleep();
    EXPECT_THAT(night().messages(), IsEmpty());
    EXPECT_EQ(family->getMember("uncle")->emotionFlags(), emotionBit(Emotion::DEAD));
}

// The three penalties cost 40 together. The first night gives up heat and food and ends at 30 + 30
// - 40 - 20 = 0, which is no debt. The second starts without savings and ends at -30.
TEST_F(FamilyLife, FinesBeyondThePayEndInDebtButBreakingEvenDoesNot) {
    day.numPenalties = 3;
    day.penaltyCost = 40;
    night();
    sleep();
    EXPECT_EQ(fact("Night/Savings"), "0");
    EXPECT_EQ(family->wantEndId(), std::nullopt);

    night();
    sleep();
    EXPECT_EQ(fact("Night/Savings"), "-30");
    EXPECT_EQ(family->wantEndId(), "in-debt");
}

// Day 20 is the last in the fixture's table, and "final" is the id that its FINAL event sets.
TEST_F(FamilyLife, TheLastDaysEndingOutranksDebt) {
    day.id = 20;
    story.facts.setValueInt("Night/Savings", -100);
    night();
    sleep();
    EXPECT_EQ(family->wantEndId(), "final");
}

// Three passports and four more would make seven, but four relatives and the player can use five.
// Tokens keep the order in which they first came.
TEST_F(FamilyLife, KeepsEachTokenOnceAndNoMorePassportsThanPeople) {
    story.facts.setValueText("Night/TokenIds", "Vesk");
    story.facts.setValueInt("Night/NumEscapePassports", 3);
    day.tokenIds = {"Sadrin", "Vesk", "Sadrin"};
    day.numEscapePassports = 4;
    EXPECT_EQ(night().numEscapePassports(), 5);
    sleep();
    EXPECT_EQ(fact("Night/TokenIds"), "Vesk;Sadrin");
    EXPECT_EQ(Family::getSummary(story.facts).numTokens, 2);
}

TEST_F(FamilyLife, AStoryWithoutNightsHasTheOpeningSummary) {
    EXPECT_THAT(Family::getSummary(FactSet()), FieldsAre("C8", 4, 30, 0));
}

// The son's sickness is held within 0 to 4 and hunger within 0 to 1. Unreadable numbers count as
// 0, and unknown moods and stray words are ignored. A stored alive=false does not make him dead,
// since his sickness decides that, and a dead member shows no hunger.
TEST_F(FamilyLife, AMemberLineIsReadWithinBounds) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "son  : OK (sick = 0) (hungry = 0) (cold = 0) "},
        {"moodEmotion=SAD", "son  : SAD (sick = 0) (hungry = 0) (cold = 0) "},
        {"alive=false cold=2 sick=3", "son  : COLD VERYSICK (sick = 3) (hungry = 0) (cold = 2) "},
        {"hungry=99 sick=-4 cold=x moodEmotion=ODD stray", "son  : HUNGRY (sick = 0) (hungry = 1) (cold = 0) "},
        {"sick=2147483647 hungry=1", "son  : DEAD (sick = 4) (hungry = 1) (cold = 0) "}};
    for (const auto& [stored, description] : cases) {
        setMember("son", stored);
        EXPECT_EQ(night().getMember("son")->getDescription(), description);
        // Writing the member back and reading it again must not change him, so the limits hold for
        // stored lines too.
        setMember("son", family->getMember("son")->toString());
        EXPECT_EQ(night().getMember("son")->getDescription(), description);
    }
}

}  // namespace
}  // namespace kestrova
