/*
 * Builds days from small scripted tables and checks what each day works out from its column: date,
 * travelers, rules, features, duration, bulletin and news. A Day is constructed from a shared day
 * run and a number, and what an earlier day recorded there, such as a visitor or a caused news
 * item, is picked up when the next one is built. Tests of carry-over therefore create the days in
 * order. Cells keyed like "RULES:2" apply to a single day, which lets a test follow a value from
 * one day to the next. Citations and attack results are gathered while a day runs and read back
 * through its summary.
 */
#include "play/day/Day.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GregorianDate.h"
#include "data/script/TravelerSpec.h"
#include "play/stash/Stash.h"
#include "support/app/FailsWith.h"
#include "support/play/SmallWorld.h"

namespace kestrova {
namespace {

using namespace testing;

TEST(Day, CountsItsDateFromTheFirstDay) {
    // Day 10 is nine days after day 1, which puts the first day on 23 November. With the flag set,
    // day 1 is the first of January instead.
    EXPECT_EQ(GregorianDate(Day::dayIdToDate(10)).format("%Y-%m-%d"), "1982-12-02");
    EXPECT_EQ(GregorianDate(Day::dayIdToDate(1, true)).format("%Y-%m-%d"), "1983-01-01");
}

TEST(Day, ServesAVisitorThenTheListThenTheFill) {
    SmallWorld world({.travelers = "A\nB\nC\nBOSS_X\n", .cells = {{"TRAVELERS", "B\n C \n"}, {"GUARDS", "F03J"}}});
    Day first(world.story.dayRun, 1);
    // The digits 0 and 3 in the cell set bits 0 and 3: 1 + 8 = 0b1001.
    EXPECT_EQ(first.guardFlags, 0b1001);
    EXPECT_EQ(first.friendlyGuard, FriendlyGuard::GUARDING);
    // Neither call is meant for this day: the visitor and the guard's death have to reach day 2
    // through the shared day run.
    first.addTomorrowVisitor("BOSS_X");
    first.killFriendlyGuard();

    Day day(world.story.dayRun, 2);
    // Counts the two listed travelers, B and C. The visitor comes on top of them.
    EXPECT_EQ(day.minTravelers, 2);
    EXPECT_TRUE(day.hasBoss);
    EXPECT_EQ(day.friendlyGuard, FriendlyGuard::DEAD);
    // The visitor comes first, then the list with its blanks trimmed, then the fill script for as
    // long as travelers are needed.
    for (const std::string id : {"BOSS_X", "B", "C", "A", "A"}) {
        // Has to be checked before the spec is made, since making it raises the count. Stashing
        // opens once two travelers have been made, the minimum above. Asking for the next id does
        // not use it up, so both calls name the same script.
        EXPECT_EQ(day.canStash(), day.numMadeTravelers >= 2);
        EXPECT_EQ(day.getNextTravelerId(), id);
        EXPECT_EQ(day.makeTravelerSpec().id, id);
    }
}

TEST(Day, RulesAndFeaturesAccumulate) {
    SmallWorld world({.cells = {{"RULES:1", "+Old\n+Lasting"},
                                {"RULES:2", "-Old\nToday"},
                                {"FEATURES:1", "+INSPECT"},
                                {"FEATURES:2", "+SNIPING\nSUICIDE_BOMBER"}}});
    const Day day(world.story.dayRun, 2);
    // A plus keeps an entry for the following days, a minus takes it off again, and an unmarked
    // entry holds for its own day only. So "Old" is gone, "Lasting" stays, and "Today" will not
    // reach day 3.
    EXPECT_EQ(day.facts.getValueText("Day/Rules"), "Lasting;Today;");
    // Rules are numbered from zero, so the second one is Rule1.
    EXPECT_EQ(day.rules.at("Rule1"), "Today");
    EXPECT_EQ(day.facts.getValueText("Day/Features"), "INSPECT;SNIPING;SUICIDE_BOMBER;");
    EXPECT_EQ(day.minTravelers, 10000);
    EXPECT_TRUE(day.isFirstSnipingDay);

    const Day next(world.story.dayRun, 3);
    EXPECT_TRUE(next.hasFeature(Feature::SNIPING));
    EXPECT_FALSE(next.hasFeature(Feature::SUICIDE_BOMBER));
    EXPECT_FALSE(next.isFirstSnipingDay);
    // Sniping has been carried over but is no longer new, and the bomber was for one day, so the
    // minimum drops from 10000 to 100.
    EXPECT_EQ(next.minTravelers, 100);
}

TEST(Day, AdaptsToTheDevice) {
    SmallWorld phone({.kind = PlatformKind::PHONE});
    EXPECT_EQ(Day(phone.story.dayRun, 1).durationInMinutes, 8);
    EXPECT_TRUE(Day(phone.story.dayRun, 1).wantBoothTutorial());
    const Day endless(phone.story.dayRun, 1, phone.story.makeEndless());
    EXPECT_EQ(endless.durationInMinutes, 5);
    EXPECT_FALSE(endless.wantBoothTutorial());

    SmallWorld tablet(
        {.cells = {{"BPAGES", "correlatetut x"}, {"FEATURES", "CRIMINALS"}}, .kind = PlatformKind::TABLET});
    // On a tablet the touch page is slotted in right after the correlation page, ahead of the
    // other listed pages, and the criminals page follows at the end because of the feature.
    EXPECT_THAT(Day(tablet.story.dayRun, 1).extraBulletinPageIds,
                ElementsAre("correlatetut", "touchtut", "x", "criminals"));
}

TEST(Day, AFaultyColumnNamesItsCulprit) {
    // Feature names are case-sensitive, hence "inspect" fails. FILER and a CONFISCATE entry have
    // to come together, so either one alone gives the same message.
    const struct {
        const char *row, *cell, *message;
    } cases[] = {
        {"FEATURES", "inspect", "Invalid feature: \"inspect\" ("},
        {"FEATURES", "FILER", "FILER feature does not match confiscationId: Day 1"},
        {"CONFISCATE", "Hollmark", "FILER feature does not match confiscationId: Day 1"},
        {"ATTACK", "GEESE", "Invalid attack: \"GEESE\" ("},
        {"RULES", "", "No rules for day: 1"},
        {"DURATION", "long", "Invalid DURATION on day 1: \"long\""},
        {"FILL", "", "No travelers for day: 1"},
    };
    for (const auto& [row, cell, message] : cases) {
        SmallWorld world({.cells = {{row, cell}}});
        // The day and its first traveler are made in one lambda, so a case passes whichever of the
        // two steps reports the fault.
        EXPECT_THAT([&] { Day(world.story.dayRun, 1).makeTravelerSpec(); }, failsWith(message));
    }
}

TEST(Day, CitationsWarnTwiceThenCostMore) {
    SmallBooth t({});
    // Two warnings are free, then the price goes 5, 5, 10, 15. That makes four penalties and 35 in
    // total, while the story's counter includes the free ones and reaches 6.
    for (int cost : {0, 0, 5, 5, 10, 15}) EXPECT_EQ(t.day.addCitation("late").penaltyCost, cost);
    EXPECT_EQ(t.day.citations[1].penaltyMessage, t.db.lang.text("citation_lastwarning"));
    EXPECT_THAT(t.day.citations[5].penaltyMessage, HasSubstr("15"));
    EXPECT_EQ(t.day.getSummary().numPenalties, 4);
    EXPECT_EQ(t.day.getSummary().penaltyCost, 35);
    EXPECT_EQ(t.story.facts().getValueInt("Game/NumCitations"), 6);
}

TEST(Day, TheAttackResultOnlyClimbs) {
    using Kind = AttackResult::Kind;
    SmallBooth t({});
    // A solved attack gives way to a hit guard, but nothing afterwards replaces that: neither the
    // same kind without its flag nor the lower SOLVED.
    for (AttackResult result :
         {AttackResult{Kind::SOLVED}, {Kind::HIT_GUARD, true}, {Kind::HIT_GUARD}, {Kind::SOLVED}}) {
        t.day.setAttackResultWithPriority(result);
    }
    EXPECT_EQ(t.day.getSummary().attackResult, (AttackResult{Kind::HIT_GUARD, true}));
    // A stash made on day 1 is refused by day 2.
    EXPECT_FALSE(Day(t.story.dayRun, 2).restoreFromStash(t.day.makeStash()));
}

TEST(Day, TheBulletinNumbersItsPages) {
    SmallBooth t(
        {.cells = {{"BULLETIN0", "[NOTICE]one[PAGESNOTE]"}, {"BULLETIN1", "two"}, {"BPAGES", "extra"}, {"NEWS", "N"}},
         .files = {{"News.txt", "N\n\t* Headline\n"}}});
    const auto text = [&](const char* factId) { return t.env.getLocalizedText("Bulletin", factId); };
    EXPECT_THAT(text("Notice0"), AllOf(HasSubstr("one"), HasSubstr("1982.11.23"), Not(HasSubstr("["))));
    // Notices come first, then the extra pages, then the news. The extra page is thus the third of
    // four, which the page number below confirms.
    EXPECT_EQ(text("PageMask"), "notice0-notice1-extra-news");
    EXPECT_EQ(text("PageNumberExtra"), "3/4");
    EXPECT_EQ(text("Emblem1"), "BulletinEmblem");
    EXPECT_EQ(text("PagesNote"), "BulletinPagesNote.png");
    // Article facts go through a remapping, so the id has to be translated before its text is
    // looked up.
    EXPECT_EQ(text(t.env.getRemappedFactId("News0").c_str()), "Headline");

    Day endless(t.story.dayRun, 1, t.story.makeEndless());
    // An endless run drops the second notice and the news from the same cells.
    EXPECT_EQ(TestBooth(t.story, endless).env.getLocalizedText("Bulletin", "PageMask"), "notice0-extra");
}

TEST(DayNews, TellsWhatTravelersCausedAndFillsUpToThree) {
    SmallBooth t({.cells = {{"NEWS", "OWN"}},
                  .files = {{"News.txt", "OWN\n\t- small\nCAUSED\n\t* big\n\t\t= Scandal\n"
                                         "RANDOM_WEATHER\n\t* w\nRANDOM_SPORTS\n\t* s\n"
                                         "RANDOM_POLITICS\n\t* p\nRANDOM_ENTERTAINMENT\n\t* e\n"}}});
    ASSERT_EQ(t.day.news.articles.size(), 3u);
    EXPECT_NE(t.day.news.articles[1].title, t.day.news.articles[2].title);

    t.day.addTravelerNews("CAUSED");
    // Reported twice on purpose: tomorrow's paper must still carry the story once.
    t.day.addTravelerNews("CAUSED");
    const Day tomorrow(t.story.dayRun, 2);
    // The caused article is big and brings its own headline fact, so it leads. The others use
    // default facts, numbered from zero on their own and not by their place on the page.
    EXPECT_THAT(tomorrow.news.factIdRemap,
                ElementsAre(Pair("News0", "Scandal"), Pair("News1", "NewsDefault0"), Pair("News2", "NewsDefault1")));
    EXPECT_EQ(tomorrow.news.articles[1].sub, "small");
}

}  // namespace
}  // namespace kestrova
