/*
 * Checks how paper definitions are read from XML and turned into pictures: choice by nation,
 * inherited styles, stays and reveals, the facts behind marks, and the placing of marks on a page.
 * paperOf() and markOf() build a single definition directly, while libOf() goes through Papers.xml
 * and Facts.xml as a whole library does. Sketches stand in for artwork where single pixels matter.
 */
#include "data/paper/PaperDef.h"

#include "app/Rand.h"
#include "app/Xml.h"
#include "data/Res.h"
#include "data/facts/FactLib.h"
#include "data/paper/PaperDefLib.h"
#include "support/app/FailsWith.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::ElementsAre;
using enum Reveal::Kind;

PaperDef paperOf(const std::string& attributes, const std::string& pages = "", std::string_view stay = "") {
    // Static, so the sounds outlive the returned paper, which may refer to them.
    static const SoundsDefs kSounds{{"paper", SoundsDef(Xml::parseRoot("<sounds id='paper'/>"))}};
    return {Xml::parseRoot("<paper id='P' outer='o.png' " + attributes + ">" + pages + "</paper>"), stay, kSounds};
}

Mark markOf(const std::string& attributes) {
    return Mark::fromXml(Xml::parseRoot("<mark " + attributes + "/>"), Mark());
}

PaperDefLib libOf(const std::string& elements) {
    const Res res({{"assets/data/Papers.xml", "<papers>" + elements + "<sounds id='paper' drop='thud'/></papers>"},
                   {"assets/data/Facts.xml", R"(<facts><paper id='Key' stay='game'/>
                       <nations/><durations/><jobs/><districts/><purposes/><vaccines/><confiscations/><locs/>
                       <autopapers/><rulebook/><misc/><groups/></facts>)"}});
    // Both res and the FactLib end with this function, so the library must not hold on to either.
    return PaperDefLib(res, FactLib(res));
}

TEST(PaperDefLib, TheLastDefinitionThatFitsTheNationWins) {
    const PaperDefLib lib = libOf("<paper id='P' outer='any'/><paper id='P' nation='Vesk' outer='vesk'/><carousel/>");
    EXPECT_EQ(lib.find("P", "Vesk")->outerImageName, "vesk");
    EXPECT_EQ(lib.find("P", "Sadrin")->outerImageName, "any");
    // Without a nation each definition of P fits, and the last one wins.
    EXPECT_EQ(lib.find("P")->outerImageName, "vesk");
    EXPECT_EQ(lib.find("P")->sounds->drop, "thud");
    EXPECT_EQ(lib.find("Q"), nullptr);
}

TEST(PaperDefLib, ReadsStaysInksAndTheCarousel) {
    const PaperDefLib lib = libOf(R"(
        <paper id='Key' outer='o'/><paper id='FilerEnvelope' outer='o' canconfiscate='true'/>
        <ink id='denied' datefont='digits' datepos='3 4' datecolor='0x102030'/>
        <carousel><group id='one' papers='A, B'/><group id='two' papers='B' tight='true'/>
        <forceorder id='A' val='-2'/><forceorder id='DEFAULT' val='5'/></carousel>)");
    // Key has no stay of its own in Papers.xml; this one comes from Facts.xml.
    EXPECT_EQ(lib.find("Key")->stay, Stay::GAME);
    EXPECT_EQ(lib.find("FilerEnvelope")->filerType, FilerType::ONLYFILER);
    // The colour is written without alpha and gets full opacity, so 0x102030 becomes 0xFF102030.
    EXPECT_THAT(*lib.getInkDef("denied"), testing::FieldsAre("denied", Point(3, 4), "digits", 0xFF102030));
    EXPECT_EQ(lib.getCarouselGroupDef("A")->id, "one");
    // B is listed in both groups and belongs to the second. It has no forced order either, so it
    // takes the DEFAULT value 5 below.
    EXPECT_EQ(lib.getCarouselGroupDef("B")->id, "two");
    EXPECT_EQ(lib.getCarouselForceSortOrder("A"), -2);
    EXPECT_EQ(lib.getCarouselForceSortOrder("B"), 5);
}

TEST(PaperDefLib, NamesWhatIsMissing) {
    EXPECT_THAT([] { libOf(""); }, failsWith("papers is missing element carousel"));
    EXPECT_THAT([] { libOf("<paper id='P'/>"); }, failsWith("paper is missing attribute outer"));
    EXPECT_THAT([] { paperOf("sounds='tin'"); }, failsWith("tin (paper P)"));
    EXPECT_THAT([] { markOf("text='Name' side='2'"); }, failsWith("Name"));
}

TEST(PaperDef, ArrivesAndStaysAsWritten) {
    EXPECT_EQ(paperOf("reveal='ondesk:40,12'").reveal, (Reveal{ONDESK, 40, 12}));
    EXPECT_EQ(paperOf("reveal='ondesk'").reveal, Reveal{ONDESK});
    // A docked reveal written out means coming from the slot, whereas dock alone, on the next
    // line, means lying there already.
    EXPECT_EQ(paperOf("reveal='docked' dock='true'").reveal, Reveal{FROMSLOT});
    EXPECT_EQ(paperOf("dock='true'").reveal, Reveal{DOCKED});
    // For a docking paper, DAY takes precedence over the stay passed in.
    EXPECT_EQ(paperOf("dock='true'", "", "game").stay, Stay::DAY);
    EXPECT_EQ(paperOf("").stay, Stay::NONE);
}

TEST(PaperDef, NumbersRepeatedPapers) {
    EXPECT_EQ(PaperDef::makeIdWithIndex("Pass", 0), "Pass");
    EXPECT_EQ(PaperDef::getIdAndIndex(PaperDef::makeIdWithIndex("Pass", 3)), (IdAndIndex{"Pass", 3}));
    // The part after the first underscore is not a number, so the index falls to 0 and the rest of
    // the id is dropped.
    EXPECT_EQ(PaperDef::getIdAndIndex("A_B_2"), (IdAndIndex{"A", 0}));
}

TEST(PaperDef, MarksInheritStyleButNotContent) {
    const PaperDef paper = paperOf("font='large' textcolor='0x112233' backcolor='0x445566' align='right' pos='1 1'", R"(
        <page id='one' image='i' font='tiny'>
            <mark text='a' image='b' align='odd'/><mark pos='2 2'/>
            <mark text='go' link='two' inspectable='true' backcolor='0'/>
        </page>)");
    // Three marks are written but two remain: the one with only a position has nothing to show.
    ASSERT_EQ(paper.pages[0].marks.size(), 2u);
    const Mark& plain = *paper.findMarkWithText("a");
    // The page's font overrides the paper's, while the text colour comes down from the paper
    // unchanged. The unknown alignment "odd" leaves the inherited one in force.
    EXPECT_EQ(plain.fontName, "tiny");
    EXPECT_EQ(plain.textColor, 0xFF112233);
    EXPECT_EQ(plain.textAlignment, Text::Align::RIGHT);
    // The position set on the paper does not force one on the mark.
    EXPECT_FALSE(plain.forcePos);
    EXPECT_TRUE(plain.inspectable);
    // A mark with a link is not inspectable, even when it asks to be.
    EXPECT_FALSE(paper.findMarkWithText("go")->inspectable);
    // A colour of 0 stays fully transparent instead of gaining opacity.
    EXPECT_EQ(paper.findMarkWithText("go")->backColor, 0u);
    EXPECT_EQ(paper.findPageIndex("two"), -1);
}

TEST(PaperDef, LiesHalvedAndShadowedOnTheCounterUnlessItDocks) {
    const Res res({{"assets/papers/o.png", Image(30, 20).fill(0xFF00FF00).toPng()}});
    const auto outer = paperOf("").generateRotatedOuterImage(res, 0);
    // 30 by 20 halves to 15 by 10, and the shadow adds one column and two rows.
    ASSERT_EQ(outer->rect(), Rect(0, 0, 16, 12));
    EXPECT_EQ(outer->get(14, 9), 0xFF00FF00);
    EXPECT_EQ(outer->get(13, 11), 0xFF676C54);
    EXPECT_EQ(outer->get(14, 11), 0u);
    // A docking paper is returned as the very image held by res, with no halving, shadow or
    // turning.
    EXPECT_EQ(paperOf("dock='true'").generateRotatedOuterImage(res, 1), res.getImage("assets/papers/o.png"));
}

TEST(Mark, KnowsItsFact) {
    // The dollar sign is what makes a text or image a fact. An emblem is one by itself, under the
    // prefix Emblem/, and a proxy changes only the proxied id.
    EXPECT_EQ(markOf("text='$Name'").getProxiedFactId(), "Name");
    EXPECT_EQ(markOf("text='Name'").getFactId(), std::nullopt);
    EXPECT_EQ(markOf("emblem='Corvane'").getFactId(), "Emblem/Corvane");
    EXPECT_EQ(markOf("image='$Face' proxy='Other'").getFactId(), "Face");
    EXPECT_EQ(markOf("image='$Face' proxy='Other'").getProxiedFactId(), "Other");
}

TEST(Mark, MakesBlankAndScaledPictures) {
    const Res res({{"assets/papers/p.png", Image(8, 4).toPng()}});
    EXPECT_EQ(markOf("image='BLANK:24x8'").getImage(res)->rect(), Rect(0, 0, 24, 8));
    // A size that cannot be read gives a blank of 10 by 10.
    EXPECT_EQ(markOf("image='BLANK:x'").getImage(res)->rect(), Rect(0, 0, 10, 10));
    EXPECT_EQ(markOf("image='p.png' scale='0.5'").getImage(res)->rect(), Rect(0, 0, 4, 2));
}

TEST(PageDef, MarkerPixelsPlaceMarksAndArePaintedOut) {
    const Sketch drawn{"kgrb", "kwkk"};
    const Res res({{"assets/papers/thin.png", imageOf(drawn)->toPng()}});
    // wide.png is not in res, so the thin picture has to be the one chosen for this shape.
    const PaperDef paper = paperOf("", R"(<page image='wide.png' image_portrait_thin='thin.png'>
        <mark text='a' side='1'/><mark text='b'/><mark text='c' pos='10 20' pos2='30 20'/><mark text='d'/>
        <mark text='e' side='1'/></page>)");
    // The twin starts from the same seed and so foretells the one draw that places c between its
    // two positions.
    Rand rand(1), twin(1);
    const auto page = paper.pages[0].getInnerImageAndMarkPositions(res, Shape::PORTRAIT_THIN, rand);

    // Red pixels serve the marks of side 1 and black ones the others, in reading order. d gets the
    // second black pixel because c has its own position, and e finds no second red one and stays
    // at the origin.
    EXPECT_THAT(page.markPositions,
                ElementsAre(Point(2, 0), Point(0, 0), Point(10 + twin.below(20), 20), Point(0, 1), Point(0, 0)));
    // A painted-out marker takes the colour of the pixel before it in reading order: red at (2, 0)
    // turns green, and black at (0, 1) takes the blue that ends the row above. The very first
    // pixel has none before it and becomes clear.
    EXPECT_EQ(sketchOf(*page.image), (Sketch{".ggb", "bwwk"}));
    // The painting is done on a copy, so the picture kept in res still has its markers for the
    // next call.
    EXPECT_EQ(sketchOf(*res.getImage("assets/papers/thin.png")), drawn);
}

}  // namespace
}  // namespace kestrova
