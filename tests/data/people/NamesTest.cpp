/*
 * Deals traveller names from small lists and checks that progress survives in a store kept in
 * memory. A cycler reads its list from the resources, orders it by seed and, when given a store,
 * saves how far it got, so a new cycler on the same store continues there. The remaining tests
 * print names in the formats of papers and derive wrong names and aliases from them.
 */
#include <gmock/gmock.h>

#include "app/Rand.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "data/Res.h"
#include "data/loc/Lang.h"
#include "data/loc/Uppercaser.h"
#include "data/people/NameCycler.h"
#include "data/people/TravelerName.h"

namespace kestrova {
namespace {

class NamesTest : public testing::Test {
protected:
    // Takes the cycler by value, so it is gone when the function returns. Whatever the next deal
    // knows must have come through the store.
    static std::vector<std::string> deal(NameCycler cycler, int count) {
        std::vector<std::string> names;
        while (count-- > 0) names.push_back(cycler.get(true).first);
        return names;
    }

    // The male list has seven lines but six names, since the line without a surname is skipped.
    // The female list holds a single name, which the last test depends on.
    const Res res{{"assets/data/NamesM.txt", "A a\nB b\nnameless\nC c\nD d\nE e\nF f\n"},
                  {"assets/data/NamesF.txt", "Runa Polder"}};
    EncryptedStore store{std::make_shared<PlatformDiskMemWrapper>()};
    const Lang lang{"<text/>", Uppercaser("")};
    Rand rand{1};
};

TEST_F(NamesTest, ALaterLaunchCarriesOnWhateverItsSeed) {
    const auto whole = deal({res, 5, nullptr}, 6);
    EXPECT_THAT(whole, testing::UnorderedElementsAre("A", "B", "C", "D", "E", "F"));
    EXPECT_EQ(deal({res, 5, &store}, 2), std::vector(whole.begin(), whole.begin() + 2));
    // Seed 99 is overruled by the saved state: the remaining four names follow the order that seed
    // 5 began.
    EXPECT_EQ(deal({res, 99, &store}, 4), std::vector(whole.begin() + 2, whole.end()));
}

TEST_F(NamesTest, ADamagedStateStartsFresh) {
    // One line, three lines, junk and a negative number are each rejected whole, so the deal
    // equals one without a store.
    for (const char* state : {"1:2:0", "1:2:0\n1:0:0\n1:0:0", "1:2:0\njunk", "1:-3:0\n1:0:0"}) {
        store.set("names", state);
        EXPECT_EQ(deal({res, 5, &store}, 6), deal({res, 5, nullptr}, 6)) << state;
    }
    // Numbers far beyond the six names must still lead to a full round without repeats, in
    // whatever order.
    store.set("names", "1:500:0\n1:500:0");
    EXPECT_THAT(deal({res, 5, &store}, 6), testing::UnorderedElementsAre("A", "B", "C", "D", "E", "F"));
}

TEST_F(NamesTest, AListWithoutNamesGivesAStandInAndSavesNothing) {
    const Res empty{{"assets/data/NamesM.txt", "x"}, {"assets/data/NamesF.txt", "x"}};
    EXPECT_EQ(NameCycler(empty, 1, &store).get(true), (NameCycler::Name{"First", "Last"}));
    EXPECT_FALSE(store.get("names"));
}

TEST_F(NamesTest, PapersPrintANameInTheirOwnFormat) {
    const TravelerName name(nullptr, true, "Jörg", "Weir");
    EXPECT_EQ(name.getFormatted("Last, First"), "Weir, Jörg");
    EXPECT_EQ(name.getFormatted("FIRST LAST"), "JÖRG WEIR");
    // The letter case of the format decides that of the name, and a slash becomes a line break. An
    // unknown format prints the name plainly.
    EXPECT_EQ(name.getFormatted("LAST,/FIRST"), "WEIR,\nJÖRG");
    EXPECT_EQ(name.getFormatted("FIRST/LAST"), "JÖRG\nWEIR");
    EXPECT_EQ(name.getFormatted("other"), "Jörg Weir");
}

TEST_F(NamesTest, AWrongNameDiffersEvenWhenTheListHoldsNoOther) {
    const auto cycler = std::make_shared<NameCycler>(res, 1, nullptr);
    for (int i = 0; i < 40; ++i) {
        const TravelerName own = TravelerName(cycler, i % 2 == 0).randomize();
        EXPECT_FALSE(own.getRandomInvalidated(lang, rand).isEqual(own));
        const TravelerName alias = own.getRandomAlias(lang, rand);
        // Comparing the two results for inequality demands that exactly one part changes: an alias
        // keeps either the first or the last name.
        EXPECT_NE(alias.first == own.first, alias.last == own.last) << alias.getFormatted();
    }
}

}  // namespace
}  // namespace kestrova
