/*
 * Feeds short in-memory assets to four story libraries and checks what they make of them. Each
 * test builds its own library from a Res, so no state passes between tests. The samples lean on
 * the odd cases: references from one entry to another, repeated ids, ties in a sort, absent
 * attributes and unknown ids.
 */
#include "data/Res.h"
#include "data/story/EndLib.h"
#include "data/story/NewsArticleLib.h"
#include "data/story/NightLib.h"
#include "data/story/TestScenarioLib.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

TEST(EndLib, BorrowsPagesFromOneOtherEndingOnly) {
    const EndLib ends(Res({{"assets/data/Ends.xml", R"(<e><end id='a' num='4' pages='b'><page text='own'/></end>
                               <end id='b' pages='gone'><page text='lent'/></end></e>)"},
                           {"assets/data/Intro.xml", "<i><page/><page/></i>"}}));
    EXPECT_THAT(ends.getEndIds(), ElementsAre("a", "b"));
    EXPECT_EQ(ends.getEndNum("a"), 4);
    // Ending a names b, so b's page replaces a's own. The lookup stops there: b's reference to
    // gone is followed only when b itself is asked for, and then fails.
    EXPECT_EQ(ends.getEndPages("a").at(0)->att("text"), "lent");
    EXPECT_EQ(ends.getIntroPages().size(), 2u);
    EXPECT_THAT([&] { ends.getEndPages("b"); }, failsWith("End not found: gone"));
    EXPECT_THAT([&] { ends.getEndNum("b"); }, failsWith("end is missing attribute num"));
}

TEST(NewsArticleLib, ArticlesWithFactsLeadThePage) {
    const NewsArticleLib news(Res(
        {{"assets/data/News.txt", "D1\n\t- old\n\t\t- Small print\n\t* Tie one\n\t* Tie two\n\t* With sub\n\t\t- s\n"
                                  "\t* Fact B\n\t\t= B\n\t* Fact A\n\t\t= A\n\t\t$ Seal.png"}}));
    auto articles = news.getArticles("D1");
    // The sort puts Fact A before Fact B although the file has them the other way round, while the
    // two ties keep their file order.
    NewsArticle::sort(articles);
    std::vector<std::string> texts;
    for (const NewsArticle& article : articles) texts.push_back(*article.textForBulletin());
    EXPECT_THAT(texts, ElementsAre("Fact A", "Fact B", "With sub", "Tie one", "Tie two", "Small print"));
    EXPECT_EQ(articles[0].stamp, "Seal.png");
    EXPECT_TRUE(news.getArticles("D2").empty());
}

TEST(NightLib, AnEventIsTheOperationsBelowItsId) {
    const NightLib nights(
        Res({{"assets/data/Nights.txt", "LEAK\n\t\" old\nLEAK\n\t\" The roof drips.\n\t= Night/Wet 1"}}));
    // LEAK occurs twice and the later block replaces the earlier one, leaving two operations
    // rather than three.
    const OpList& ops = nights.findEvent("LEAK").ops;
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]->as<Op::Say>()->speechId, "The roof drips.");
    EXPECT_THAT([&] { nights.findEvent("FIRE"); }, failsWith("Night event not found: FIRE"));
    // An operation before the first id has no event to belong to, so construction itself fails.
    EXPECT_THAT([] { NightLib(Res({{"assets/data/Nights.txt", "+ 1 LEAK"}})); }, failsWith("operation: +"));
}

TEST(TestScenarioLib, ReadsStartingPoints) {
    const TestScenarioLib lib(Res({{"assets/data/TestScenarios.xml", R"(<s><scenario id='bare'/>
        <scenario id='full' cleargamefacts='TRUE' day='3' night='x' traveler='T'/></s>)"}}));
    using testing::_, testing::FieldsAre;
    // A missing day or night reads as -1, but a night that is no number, such as x, reads as 0.
    EXPECT_THAT(lib.getScenarios(),
                ElementsAre(FieldsAre("bare", true, _, -1, -1, std::nullopt), FieldsAre("full", false, _, 3, 0, "T")));
}

}  // namespace
}  // namespace kestrova
