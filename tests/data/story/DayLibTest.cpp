/*
 * Reads a calendar from CSV in which every column is a day and every row a property. The tests
 * check where the story ends, how rules build up over the days, and which day suits a given
 * traveller.
 */
#include "data/story/DayLib.h"

#include <gmock/gmock.h>

#include "data/Res.h"
#include "data/script/TravelerLib.h"

namespace kestrova {
namespace {

const char* const kDays =
    "ID,1,2,3,4\nDESC,a,b,,d\nRULES,\"+A\n+B\",-A,,\"C\nD\"\nTRAVELERS,ANNA2,\"ANNA\nBEN\"\nNEWS,\"x\n\n y\"";

TEST(DayLib, TheStoryEndsAtTheFirstDayWithoutADescription) {
    const Res res({{"assets/data/Days.csv", kDays}, {"assets/data/Endless.csv", "ID,1\nDESC,"}});
    const DayLib days(res, false);
    // Day 3 has no description, so the count stops at 2, although day 4 exists as a column.
    EXPECT_EQ(days.getNumDays(), 2);
    EXPECT_TRUE(days.hasDay(4));
    // Day 1 adds A and B, and day 2 takes A away again.
    EXPECT_THAT(days.getAccumulatedRow(2, "RULES"), testing::ElementsAre("B"));
    EXPECT_THAT(days.getNewsIds(1), testing::ElementsAre("x", "y"));
    EXPECT_THAT(days.getNewsIds(9), testing::IsEmpty());
    EXPECT_TRUE(days.debugGetRulesAppearTogether("A", "B"));
    EXPECT_FALSE(days.debugGetRulesAppearTogether("C", "D"));
    EXPECT_EQ(DayLib(res, true).getNumDays(), 0);
}

TEST(DayLib, FindsTheDayToTryATravellerOn) {
    const DayLib days(Res({{"assets/data/Days.csv", kDays}}), false);
    const TravelerLib travelers(TabParser("BEN\n\t= TESTDAY 7").root);
    // ANNA2 on day 1 is another id and must not match as a prefix.
    EXPECT_EQ(days.debugGetDayIdForTravelerId(travelers, "ANNA"), 2);
    // The script's own TESTDAY goes before the calendar, which has BEN on day 2. A traveller found
    // in neither gets 100.
    EXPECT_EQ(days.debugGetDayIdForTravelerId(travelers, "BEN"), 7);
    EXPECT_EQ(days.debugGetDayIdForTravelerId(travelers, "CARL"), 100);
}

}  // namespace
}  // namespace kestrova
