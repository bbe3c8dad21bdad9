/*
 * Checks how a paper's definition turns into placed visuals, which of its pages can be reached and
 * which fact a visual stands for. The fixture holds a small booth with one Book, written as inline
 * XML, whose four pages carry the marks that the tests need. Tests build a page from that
 * definition and the booth's env, then look at the resulting visuals by position or by name. A
 * mark that is dropped leaves no gap in that list, so a mark's number and its position can differ.
 * The proximity test at the end uses bare rectangles and needs no booth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "play/day/PaperInnerVisuals.h"
#include "play/day/PaperNav.h"
#include "support/app/FailsWith.h"
#include "support/app/PrintGeometry.h"
#include "support/play/SmallWorld.h"

namespace kestrova {
namespace {

using namespace testing;

struct PaperPages : Test {
    PaperInnerVisuals build(int page, double touchTargetExpand = 0) {
        return {t.env, book, 0, page, touchTargetExpand};
    }

    static std::vector<std::string> namesOf(const PaperInnerVisuals& page) {
        std::vector<std::string> names;
        for (const auto& visual : page.visuals) names.push_back(visual->name);
        return names;
    }
    // The index is the position in the list, not the number in the mark's name: on page 0, index 2
    // is MARK#3. A bad index or a visual that is no Text throws, so a mistaken lookup fails the
    // test.
    static const Text& textOf(const PaperInnerVisuals& page, int index) {
        return dynamic_cast<const Text&>(*page.visuals.at(index));
    }

    // PageMask names flow, links and bad, which leaves out the page called masked. The page called
    // bad has a font that does not exist, and only a test that expects the error may build it.
    SmallBooth t{{.travelers = "A\n\t+ Permit\n",
                  .cells = {{"PAPERS", "Book"}},
                  .facts = R"(<paper id="Book" stay="day"><fact id="PageMask" val="flow-links-bad"/>
                      <fact id="Word" val="@ab"/><fact id="NeedPermit" val="rule"/></paper>)",
                  .papers = R"(<paper id="Book" outer="Blank.png" textcolor="0x111111">
        <page id="flow" image="Blank.png">
            <mark image="BLANK:20x8" pos="50 10" align="right"/>
            <mark text="$Absent" flow="down" pos="0 0"/>
            <mark image="BLANK:4x4" flow="right" flowpad="3" pos="0 30"/>
            <mark text="$Word" flow="down" flowpad="2" pos="40 0" align="center" backcolor="0xEEEEEE"/>
            <mark text="$Rule0" pos="5 70" clipheight="66"/>
            <mark image="RulesTab1.png" pos="0 0"/>
            <mark text="back" link="#prev" pos="0 90"/>
            <mark text="on" link="#next" pos="0 90"/>
        </page>
        <page id="masked" image="Blank.png"><mark text="$Word" pos="0 9"/></page>
        <page id="links" image="Blank.png">
            <mark text="a" link="masked" pos="0 9"/><mark text="b" link="masked,flow" pos="0 9"/>
            <mark text="c" link="#custom-flow" pos="0 9"/>
        </page>
        <page id="bad" image="Blank.png"><mark text="x" font="gothic" pos="0 9"/></page></paper>)"}};
    // Must be declared after the booth, because members are initialised in order and this one
    // points into it.
    const PaperDef& book = *t.env.findPaperDef("Book");
};

TEST_F(PaperPages, MarksFlowFromTheLastOnePlaced) {
    const PaperInnerVisuals page = build(0);
    // MARK#1 is dropped because the Book has no fact called Absent, and MARK#6 because the first
    // page has no previous one to link to.
    ASSERT_THAT(namesOf(page), ElementsAre("MARK#0", "MARK#2", "MARK#3", "MARK#4", "MARK#7"));
    // Aligned right at x 50 with a width of 20, so it starts at 30.
    EXPECT_EQ(page.visuals[0]->pos, Point(30, 10));
    // The absent mark between them does not count for the flow. This one follows the first: 30 +
    // 20 wide + 3 padding = 53.
    EXPECT_EQ(page.visuals[1]->pos, Point(53, 30));

    const Text& word = textOf(page, 2);
    // Flows down from the 4-pixel image at y 30: 30 + 4 + 2 padding = 36. The centred x is rounded
    // down to a whole pixel.
    EXPECT_EQ(word.pos, Point(std::floor(40 - word.width() / 2), 36));
    EXPECT_EQ(word.text(), "ab");
    // The fact's value is "@ab", yet the text has no "@", and the colours come out exchanged: the
    // mark's backcolor is the ink and the paper's textcolor lies behind it.
    EXPECT_EQ(word.color(), 0xFFEEEEEE);
    EXPECT_EQ(word.backgroundColor(), 0xFF111111);

    const Text& rule = textOf(page, 3);
    // The mark asks for $Rule0 and gets the value of the NeedPermit fact.
    EXPECT_EQ(rule.text(), "rule");
    EXPECT_EQ(rule.baselineY(), 71);
    EXPECT_EQ(rule.clip->b(), 66);
    EXPECT_TRUE(textOf(page, 4).backgroundRounded());
    EXPECT_THAT([&] { build(3); }, failsWith("Font not found: gothic"));
}

TEST_F(PaperPages, ShortFactsArePaddedForFingers) {
    const PaperInnerVisuals page = build(0, 4);
    // Centred text is padded on both sides, left-aligned text only on the right, so neither moves
    // from its place. The link keeps its plain text.
    EXPECT_THAT(textOf(page, 2).text(), MatchesRegex(" +ab +"));
    EXPECT_THAT(textOf(page, 3).text(), MatchesRegex("rule +"));
    EXPECT_NEAR(textOf(page, 3).font()->getTextWidth(textOf(page, 3).text()), 57, 2);
    EXPECT_EQ(textOf(page, 4).text(), "on");
}

TEST_F(PaperPages, AFactOfSeveralRowsIsNotPadded) {
    // A copy, because the fixture's definition is const and belongs to the booth.
    PaperDef narrow = book;
    narrow.pages[0].marks[3].wrapWidth = 40;
    t.env.facts.setValueText("Book/Word", "a\nb");
    EXPECT_EQ(textOf(PaperInnerVisuals(t.env, narrow, 0, 0, 4), 2).text(), "a\nb");
}

TEST_F(PaperPages, VisualsLeadBackToTheirFacts) {
    // The page's marks end at MARK#7. A plain link, a number beyond the last mark and a name that
    // is no mark all fall back to the paper itself.
    const std::pair<const char*, const char*> cases[] = {{"MARK#3", "Book/Word"},
                                                         {"MARK#4", "Book/NeedPermit"},
                                                         {"MARK#7", "Book"},
                                                         {"MARK#8", "Book"},
                                                         {"ink", "Book"}};
    for (const auto& [name, path] : cases) EXPECT_EQ(t.env.getFactPathForInnerVisual(book, "Book", 0, name), path);
    EXPECT_TRUE(t.env.autoCanInspectFactPath("Book/NeedPermit"));
    EXPECT_FALSE(t.env.autoCanInspectFactPath("Book/Absent"));
    EXPECT_EQ(t.env.autoGetPageIndexWithLink("Book", "#custom-flow"), 2);
}

TEST_F(PaperPages, TheMaskHidesPagesAndTheLinksToThem) {
    const PaperNav nav(t.env, book, "Book");
    // The pages are 0 flow, 1 masked, 2 links and 3 bad. Both directions step over 1, and -1 says
    // that there is nothing further.
    EXPECT_EQ(nav.getNextPageIndex(0), 2);
    EXPECT_EQ(nav.getPrevPageIndex(2), 0);
    EXPECT_EQ(nav.getNextPageIndex(3), -1);
    // A link may list several pages, and the first one that is not masked is taken.
    EXPECT_EQ(nav.getExistingPageId("masked,flow"), "flow");
    EXPECT_EQ(nav.autoGetSequentialPageCount(), 3);
    EXPECT_EQ(nav.autoGetNavLink(2, false), "#custom-flow");
    EXPECT_EQ(nav.autoGetNavLink(2, true), std::nullopt);
    // The first mark links only to the masked page and goes. The second has flow to fall back on
    // and stays. The third is not built either, although autoGetNavLink still finds its link.
    EXPECT_THAT(namesOf(build(2)), ElementsAre("MARK#1"));
    EXPECT_EQ(PaperNav(t.env, *t.env.findPaperDef("Transcript"), "Transcript").getNextPageIndex(0), -1);
}

TEST_F(PaperPages, ASealLandsFaintlyInsideItsArea) {
    t.booth.admit();
    // Each round builds the page anew, so the bounds must hold wherever the seal is put that time:
    // x from 10 to 70 and y from 20 to 70.
    for (int i = 0; i < 20; ++i) {
        const PaperInnerVisuals page(t.env, *t.env.findPaperDef("Permit"), 0, 0);
        const auto& seal = dynamic_cast<const Sprite&>(*page.visuals.at(1));
        EXPECT_TRUE(Rect(10, 20, 60, 50).containsRect(seal.hitRect()));
        EXPECT_EQ(seal.alpha(), 0.5);
    }
}

TEST(PaperProximity, TheFieldThatIsMeantWins) {
    // In the fifth case the point is 4 inside the left edge of the one and only 1 inside the right
    // edge of the other. In the last, the exact centres would favour the wrong field, at about
    // 13.44 against 13.45. With the centre at 20.5 rounded down to 20 its distance grows to 14.14,
    // and the meant one wins.
    const struct {
        const char* why;
        Point p;
        Rect meant, other;
    } cases[] = {
        {"the inner one, wherever the point", {90, 90}, {10, 10, 5, 5}, {0, 0, 100, 100}},
        {"a short field reaches into the next row", {5, 10.5}, {0, 0, 12, 10}, {0, 10, 80, 10}},
        {"but not far", {5, 12}, {0, 10, 80, 10}, {0, 0, 12, 10}},
        {"rows of odd height reach by their whole-pixel centres", {5, 12}, {0, 12, 80, 11}, {0, 0, 12, 11}},
        {"the one that the point is deeper in", {19, 10}, {15, 0, 60, 21}, {0, 0, 20, 20}},
        {"the nearer edge", {30, 5}, {32, 0, 90, 11}, {0, 0, 20, 10}},
        {"deep in both, the nearer centre", {30, 20}, {0, 0, 50, 40}, {10, 0, 80, 41}},
        {"deep in both, the nearer whole-pixel centre", {30, 30}, {20, 1, 40, 40}, {0, 0, 41, 41}},
    };
    for (const auto& [why, p, meant, other] : cases) {
        EXPECT_EQ(PaperInnerVisuals::compareProximity(p, meant, other), -1) << why;
        // Swapping the two must turn the sign, and a field compared with itself must give 0;
        // otherwise the winner would depend on the order in which fields are visited.
        EXPECT_EQ(PaperInnerVisuals::compareProximity(p, other, meant), 1) << why;
        EXPECT_EQ(PaperInnerVisuals::compareProximity(p, meant, meant), 0);
    }
}

}  // namespace
}  // namespace kestrova
