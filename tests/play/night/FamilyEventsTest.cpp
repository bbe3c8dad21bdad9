/*
 * Checks the events of a night: which ones run and in what order, what their steps do to the
 * story, and how the calendar brings them back later. Steps run while night() or nightWith()
 * builds the family, so messages and most facts can be read at once. Other effects show up after
 * sleep() and another night(), because that next night is built from the facts left behind. The
 * story's facts persist between the nights of a test, and some tests rely on that while others
 * restore them.
 */
#include "NightFixture.h"
#include "app/Failure.h"

namespace kestrova {
namespace {

using namespace testing;
using NightEvents = NightFixture;
using Messages = std::vector<std::string>;

TEST_F(NightEvents, RunInTheirFixedOrder) {
    // Assigning the whole summary also resets the fixture's paid travellers. Day 7 is the one with
    // a message in the day table.
    day = {.id = 7, .numProcessedTravelersUnpaid = 1, .hadBomber = true, .hadPoisoning = true, .nightEventIds = {"A"}};
    easyMode = true;
    story.facts.setValueText("Night/Calendar", "7:B");
    // The mother-in-law is dead at sick=4, while the wife bears that value and dies at 5. The
    // son's milder sickness gets no message beside her graver one.
    setMember("mil", "sick=4 justDied=true");
    setMember("wife", "sick=4");
    setMember("son", "sick=1");
    EXPECT_THAT(night().messages(), ElementsAre("ATTACK_DIDNOTHING", "POISONING", "from the table", "AFTER_6PM",
                                                "died MIL", "WIFE: she is verysick", "A", "B", "EASY_MODE"));
}

// The result is recorded as soon as the night is built, without a sleep. The flag adds _TRANQ or
// _RIFLE to the hits but leaves SOLVED as it is, and the hits bring no message.
TEST_F(NightEvents, TheAttacksResultPicksItsEventAndIsRecorded) {
    using enum AttackResult::Kind;
    const std::tuple<AttackResult, const char*, Messages> cases[] = {
        {{NONE}, "NONE", {"ATTACK_DIDNOTHING"}},
        {{FAILED_DIDNOTHING}, "FAILED_DIDNOTHING", {"ATTACK_DIDNOTHING"}},
        {{FAILED_FIREDGUN}, "FAILED_FIREDGUN", {"ATTACK_FIREDGUN"}},
        {{SOLVED, true}, "SOLVED", {"ATTACK_SOLVED"}},
        {{HIT_INNOCENT, true}, "HIT_INNOCENT_TRANQ", {}},
        {{HIT_GUARD, false}, "HIT_GUARD_RIFLE", {}},
        {{HIT_TARGET, true}, "HIT_TARGET_TRANQ", {}}};
    day.attack = Attack::TRUCK;
    for (const auto& [result, recorded, messages] : cases) {
        day.attackResult = result;
        EXPECT_EQ(night().messages(), messages);
        EXPECT_EQ(fact("Night/AttackResult"), recorded);
    }
}

TEST_F(NightEvents, UnpaidHoursAreExplainedOnlyOnce) {
    // Ten paid travellers earn 50, just what rent, heat and food cost, so nobody falls sick and
    // adds a message.
    day.numProcessedTravelersPaid = 10;
    day.numProcessedTravelersUnpaid = 2;
    EXPECT_THAT(night().messages(), ElementsAre("AFTER_6PM"));
    // sleep() leaves the unpaid count in the day, so the second silence comes from what the story
    // remembers.
    sleep();
    EXPECT_THAT(night().messages(), IsEmpty());
}

// Sums stop at the largest int, and junk after ++ adds nothing. An unset fact is below 1 yet does
// not equal 0. Unknown steps are passed over together with the steps nested under them, and a
// paper given twice is listed once.
TEST_F(NightEvents, StepsChangeTheStory) {
    const struct {
        const char* steps;
        const char* path;
        const char* value;
    } cases[] = {
        {"= X word", "X", "word"},
        {"= X 3\n= X --5", "X", "-2"},
        {"= X ++4\n= X ++junk", "X", "4"},
        {"= X 2147483647\n= X ++1", "X", "2147483647"},
        {"= X 2\n? X > 1 && Unset == 0\n\t= Y wrong\n? X > 1 && Unset < 1\n\t= Y right", "Y", "right"},
        {"? X == 1\n\t= Y wrong", "Y", "absent"},
        {"! X\n\t= Y wrong\n- Paper\n^ X\n\\ X\n@ Unheard of", "Y", "absent"},
        {"@ TakeFamilyPassports", "Night/HaveFamilyPassports", "0"},
        {"@ GivePaper Map\n@ GivePaper Key\n@ GivePaper Map", "Night/Papers1", "Map;Key"},
        {"= Game/StayingPapers Map;Key;Card\n@ TakePaper Key", "Game/StayingPapers", "Map;Card"},
    };
    const FactSet newStory = story.facts;
    for (const auto& expected : cases) {
        // Without this, a fact set by one case would still hold in the next.
        story.facts = newStory;
        nightWith(expected.steps);
        EXPECT_EQ(fact(expected.path), expected.value) << expected.steps;
    }
}

TEST_F(NightEvents, GrantUpgradesAndAchievements) {
    nightWith("@ Upgrade-RULEBOOK_TABS\n@ Achievement ACH_APT_CLASS5");
    EXPECT_TRUE(story.hasUpgrade(Upgrade::RULEBOOK_TABS));
    EXPECT_FALSE(story.hasUpgrade(Upgrade::INSPECT_HOTKEY));
    EXPECT_THAT(stats.achievementIds(), ElementsAre("ACH_APT_CLASS5"));
}

// The mood belongs to the night that was built and is gone after a sleep. At sick=4 the son is
// dead, and the step then leaves him without a mood.
TEST_F(NightEvents, TheSonsMoodLastsOneNightAndNeedsHimAlive) {
    EXPECT_EQ(nightWith("@ MakeSonSad").getMember("son")->moodEmotion, Emotion::SAD);
    EXPECT_EQ(nightWith("@ MakeSonHappy").getMember("son")->moodEmotion, Emotion::HAPPY);
    sleep();
    EXPECT_EQ(night().getMember("son")->moodEmotion, std::nullopt);
    setMember("son", "sick=4");
    EXPECT_EQ(nightWith("@ MakeSonHappy").getMember("son")->moodEmotion, std::nullopt);
}

// Both steps leave tonight's household and rent alone and take effect when the next night is
// built. Food costs 5 for each living relative, so the niece raises it from 20 to 25.
TEST_F(NightEvents, TheNieceAndANewRentArriveTheNextNight) {
    EXPECT_EQ(nightWith("@ AdoptNiece\n= Night/Rent -35").getMember("niece"), nullptr);
    EXPECT_EQ(line("rent").cost, -20);
    sleep();
    EXPECT_EQ(night().getNumMembersAlive(), 5);
    EXPECT_EQ(line("food").cost, -25);
    EXPECT_EQ(line("rent").cost, -35);
}

// Without savings, the 30 of pay cannot cover 50. Balancing gives up food, which leaves exactly 0
// and a hungry wife.
TEST_F(NightEvents, SeizedSavingsLeaveOnlyTheDaysPay) {
    nightWith("@ RemoveSavings");
    EXPECT_EQ(line("savings").cost, 0);
    sleep();
    EXPECT_EQ(fact("Night/Savings"), "0");
    EXPECT_EQ(family->getMember("wife")->hungry.val, 1);
}

// A second End does not replace the first, but an Escape does, and an End after it changes
// nothing.
TEST_F(NightEvents, TheFirstEndingStandsUnlessTheFamilyEscapes) {
    EXPECT_EQ(nightWith("@ End one\n@ End two").wantEndId(), "one");
    EXPECT_EQ(nightWith("@ End one\n@ Escape 5\n@ End two").wantEndId(), "escape");
}

// The count includes the player's own passport. With the wife dead, four relatives are left: 9 is
// more than enough and takes four, with the image stopping at 5, while 3 takes the son and the
// niece and leaves the other two. No count takes nobody, and the image still shows one passport.
TEST_F(NightEvents, AnEscapeTakesTheLivingYoungestFirst) {
    story.facts.setValueInt("Night/HaveNiece", 1);
    setMember("wife", "sick=5");
    const struct {
        std::string count;
        const char *end, *intro, *final, *image, *taken;
    } cases[] = {
        {"9", "escape", "escape_with SON NIECE UNCLE MIL", "flee_final", "Passport5.png", "4"},
        {"3", "flee", "escape_with SON NIECE escape_without UNCLE MIL", "flee_final UNCLE MIL", "Passport3.png", "2"},
        {"", "flee", "escape_with escape_without SON NIECE UNCLE MIL", "flee_final SON NIECE UNCLE MIL",
         "Passport1.png", "0"}};
    for (const auto& expected : cases) {
        EXPECT_EQ(nightWith("@ Escape " + expected.count).wantEndId(), expected.end);
        EXPECT_EQ(fact("End/FamilyEscapeIntro"), expected.intro);
        EXPECT_EQ(fact("End/FamilyEscapeFinal"), expected.final);
        EXPECT_EQ(fact("End/FamilyPassportsImage"), expected.image);
        EXPECT_EQ(fact("End/FamilyTakeCount"), expected.taken);
    }
}

// The text is looked up as pair_ plus the number of members. Tags with a number follow that
// member's gender, and those without one follow the group, where x stands for a mixed pair. An
// empty group gives an empty text, though the table holds no pair_0.
TEST_F(NightEvents, MessagesFollowEachMembersGenderAndTheGroups) {
    night();
    const auto about = [this](const char* first, const char* second) {
        return Family::buildMessage(lang, "pair_", {family->getMember(first), family->getMember(second)});
    };
    EXPECT_EQ(about("son", "uncle"), "he, he: men !");
    EXPECT_EQ(about("wife", "mil"), "she, she: women ");
    EXPECT_EQ(about("wife", "son"), "she, he: both ");
    EXPECT_EQ(Family::buildMessage(lang, "pair_", {}), "");
}

// TONIGHT is the name under which nightWith() files its steps, so including it makes the event
// include itself.
TEST_F(NightEvents, FaultsInTheScriptAreNamed) {
    const std::pair<const char*, const char*> cases[] = {{"@ Include LOST", "Night event not found: LOST"},
                                                         {"@ Include TONIGHT", "Night event includes itself: TONIGHT"},
                                                         {"> no cost |", "Invalid Night budget item: no cost |"}};
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { nightWith(fault.first); }, ThrowsMessage<Failure>(StrEq(fault.second)));
    }
}

// The number counts nights from today, and 0 means tonight. A step of the day's own event can
// still add to tonight, but AGAIN comes from the calendar itself, so its B is recorded for night 2
// and does not run. The unknown LOST and the entry without an event are dropped, and entries stay
// listed after their night.
TEST_F(NightEvents, TheCalendarBringsEventsOnTheirNight) {
    day.numProcessedTravelersPaid = 10;
    define("AGAIN\n\t+ 0 B");
    EXPECT_THAT(nightWith("@ Include B\n+ 2 B\n+ 0 A\n+ 2 A\n+ 1 AGAIN\n+ 1 LOST\n+ 1").messages(),
                ElementsAre("B", "A"));
    sleep();
    EXPECT_THAT(night().messages(), IsEmpty());
    sleep();
    EXPECT_THAT(night().messages(), ElementsAre("B", "A"));
    EXPECT_EQ(fact("Night/Calendar"), "3:B;1:A;3:A;2:AGAIN;2:B");
}

// Entries with a second colon, without a colon, empty or naming an unknown event are dropped. An
// unreadable night number becomes 0, and duplicates stay.
TEST_F(NightEvents, ADamagedCalendarKeepsItsSoundEntries) {
    EXPECT_EQ(Calendar::fromString(*nightLib, "").toString(), "");
    EXPECT_EQ(Calendar::fromString(*nightLib, "3:A;5:A:B;;4:LOST;B;x:B;3:A").toString(), "3:A;0:B;3:A");
}

}  // namespace
}  // namespace kestrova
