/*
 * Clicks through endings, introductory pages and credits, and checks what they show and which
 * screen they ask for next. The first test drives a whole game from the night to the title, while
 * the others put a single element on a stage and look at its requests. Pages take time to appear,
 * so the tests wait for flipping to end before they read a page or turn it.
 */
#include "play/screen/EndScreen.h"

#include <gmock/gmock.h>

#include "ScreenFixture.h"
#include "data/Db.h"
#include "play/screen/CreditList.h"
#include "play/screen/CreditScreen.h"
#include "play/screen/Intro.h"
#include "play/screen/NightScreen.h"
#include "play/screen/TitleScreen.h"
#include "support/app/FailsWith.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EndScreen, ANightInDebtLeadsThroughTheEndingAndTheRecordToTheTitle) {
    GameDriver game;
    FactSet& facts = game.bootstrap().storyState()->facts;
    facts.setValueInt("Game/Day", 3);
    facts.setValueInt("Night/Savings", -500);
    facts.setValueInt("Game/Stat/NumStamps", 77);
    // 3725 seconds are 01:02:05. The ten seconds waited in the night count too, so the record
    // reads 01:02:1 and a last digit that is left open.
    facts.setValueInt("Game/Stat/PlayTime", 3725);
    game.transition().fadeToScreen("night");
    ASSERT_TRUE(game.waitForScreen<NightScreen>());
    game.wait(10);
    game.clickButton("sleep");
    ASSERT_TRUE(game.waitForScreen<EndScreen>());
    EXPECT_EQ(game.screen<EndScreen>()->endId(), "in-debt");
    EXPECT_THAT(game.screen<EndScreen>()->statsText(), testing::AllOf(HasSubstr("77"), HasSubstr("01:02:1")));

    // The callback checks along the way that the button doesn't show before the last page is read.
    readAllPages(game, [&] { EXPECT_EQ(findButton(game, "mainmenu"), nullptr); });
    game.clickButton("mainmenu");
    EXPECT_TRUE(game.waitForScreen<TitleScreen>());
}

TEST(EndScreen, EveryEndingIsRecordedAndCanBeReadToItsButton) {
    Stage stage;
    AlltimeStats& stats = stage.bootstrap.alltimeStats;
    const EndLib& endLib = stage.bootstrap.db().endLib;
    ASSERT_FALSE(endLib.getEndIds().empty());
    int bits = 0;
    for (int index = 0; const std::string& id : endLib.getEndIds()) {
        SCOPED_TRACE(id);
        const Xml& node = endLib.getEndNode(id);
        const auto screen = stage.root().add<EndScreen>(stats, FactSet(), id);
        // Each ending has its own bit, by its place in the library, and earlier ones must stay:
        // the expected value runs 1, 3, 7 and so on.
        EXPECT_EQ(stats.get("EndBits"), bits |= 1 << index++);
        if (node.has("achieve")) {
            EXPECT_THAT(stats.achievementIds(), testing::Contains(node.att("achieve")));
        }

        readAllPages(stage);
        const bool credits = node.attBool("gocredits", false);
        stage.clickButton(credits ? "credits" : "mainmenu");
        EXPECT_THAT(takeRequests(stage), ElementsAre(HasSubstr(id), HasSubstr(credits ? "(credit," : "(title,")));
        // Takes the screen away so that the next ending's buttons are the only ones to be found.
        screen->removeFromParent();
    }
    EXPECT_THAT([&] { stage.root().add<EndScreen>(stats, FactSet(), "never"); }, failsWith("never"));
}

TEST(EndScreen, ClickingOnDuringTheFadeNeitherHurriesNorRepeatsIt) {
    Stage stage;
    stage.root().add<EndScreen>(stage.bootstrap.alltimeStats, FactSet(), "in-debt");
    const Intro& intro = *stage.find<Intro>();
    // Turns pages until a click starts no new one. That click was on the last page and began the
    // fade.
    do {
        ASSERT_TRUE(stage.waitUntil([&] { return !intro.flipping(); }));
        stage.frame();
        stage.clickButton("next");
    } while (intro.flipping());

    stage.wait(1);
    stage.clickButton("next");
    EXPECT_EQ(findButton(stage, "mainmenu"), nullptr);
    // 2.2 seconds have now passed since the fade began, but only 1.2 since the extra click. A
    // click that started the fade again would leave the button missing here.
    stage.wait(1.2);
    EXPECT_NE(findButton(stage, "mainmenu"), nullptr);
}

// Opens an Intro over pages that depend on facts. The pages are a member, so they live as long as
// the stage that shows them.
class Pages : public testing::Test {
protected:
    Intro& open(bool allowSkip) {
        FactSet facts;
        facts.setValueInt("Night/Savings", 5);
        facts.setValueText("End/Words", "From the story");
        facts.setValueText("End/Picture", "Booth.png");
        const auto intro = stage.root().add<Intro>(facts, std::as_const(pages).elements(), allowSkip);
        intro->whenDone = [this] { done = true; };
        return *intro;
    }

    Stage stage;
    // With savings of 5 the second page is skipped, and the third passes by the right side of its
    // condition. Its picture names a fact that is not set, and the fourth takes both picture and
    // text from facts. XML leaves &quote; in the first text, which is shown as a quotation mark.
    Xml pages = Xml::parseRoot(R"(<intro>
        <page image="Valley.png" text="A &amp;quote;first&amp;quote; page" sound="story-bell"/>
        <page image="Dam.png" text="Rich" when="Night/Savings > 100"/>
        <page image="$End/Absent" text="Poor, though not for long" when="Night/Savings > 100 || Night/Savings == 5"/>
        <page image="$End/Picture" text="$End/Words"/>
    </intro>)");
    bool done = false;
};

TEST_F(Pages, FollowTheStorysFacts) {
    const Intro& intro = open(false);
    std::vector<std::string> texts;
    std::vector<Pixel> middles;
    // The limit of 5 ends the loop even if whenDone never comes; three pages are expected.
    while (!done && texts.size() < 5) {
        ASSERT_TRUE(stage.waitUntil([&] { return !intro.flipping(); }));
        stage.frame();
        texts.push_back(intro.text());
        middles.push_back(stage.picture()->get(285, 100));
        stage.clickButton("next");
    }
    EXPECT_THAT(texts, ElementsAre("A \"first\" page", "Poor, though not for long", "From the story"));
    // One pixel stands for the picture: something other than black, then the same again because
    // the absent picture leaves the former one, then a new one.
    EXPECT_THAT(middles, ElementsAre(testing::Ne(0xFF000000), middles[0], testing::Ne(middles[0])));
    EXPECT_EQ(stage.device.audio->count("story-bell"), 1);
}

TEST_F(Pages, ATapFinishesAllButTheFirstAndOnlyWhereThatIsAllowed) {
    for (const bool allowSkip : {true, false}) {
        Intro& intro = open(allowSkip);
        // This tap falls on the first page, which goes on appearing even where skipping is
        // allowed.
        stage.clickButton("next");
        EXPECT_TRUE(intro.flipping());
        ASSERT_TRUE(stage.waitUntil([&] { return !intro.flipping(); }));
        stage.frame();
        stage.clickButton("next");
        // The tap before began the second page, so this one meets it halfway: it completes the
        // page if skipping is allowed and does nothing otherwise.
        stage.clickButton("next");
        EXPECT_EQ(intro.flipping(), !allowSkip);
        EXPECT_EQ(intro.text(), "Poor, though not for long") << "the tap that finishes a page does not also turn it";
        intro.removeFromParent();
    }
}

TEST(Credits, HaltOnTheirFirstPageEveryTimeRound) {
    Stage stage;
    stage.root().add<CreditScreen>(std::vector<std::string>{"en"});
    const CreditList& list = *stage.find<CreditList>();
    const double haltY = list.y();
    for (int round = 0; round < 2; ++round) {
        stage.wait(3.5);
        EXPECT_EQ(list.y(), haltY);
        // A value above haltY shows that the list has left its halt and is on its way round. A
        // full round is long, hence the higher limit.
        ASSERT_TRUE(stage.waitUntil([&] { return list.y() > haltY; }, 600));
        // The exact comparison works only because the list stops on this very value and doesn't
        // run past it.
        ASSERT_TRUE(stage.waitUntil([&] { return list.y() == haltY; }));
    }
    stage.clickButton("back");
    EXPECT_THAT(takeRequests(stage), ElementsAre("FADE_TO_SCREEN(title,false)"));
}

TEST(Credits, ATranslatorShowsOnlyWithTheirLanguage) {
    Stage stage;
    const auto list = stage.root().add<CreditList>(0, 100, 100, std::vector<std::string>{"de", "fr"});
    // The list already holds visuals of its own, which are skipped so that only the added node is
    // compared.
    const std::size_t before = list->visuals().size();
    list->addNode(TabParser("? have-lang-ja + Japanese\n\tA\n? have-lang-de + German words\n\tB C\n? other - D").root);
    std::vector<std::string> texts;
    for (const auto& visual : std::span(list->visuals()).subspan(before))
        texts.push_back(dynamic_cast<Text&>(*visual).text());
    // The Japanese heading goes together with the name beneath it. A condition that isn't about a
    // language, as with D, hides nothing here.
    EXPECT_THAT(texts, ElementsAre("", "German words", "B C", "D"));
}

}  // namespace
}  // namespace kestrova
