/*
 * Runs papers in a complete booth and checks their links, page order, inspectable facts,
 * snapshots, envelopes in the drawer and dragging with two fingers. The stage builds a given day,
 * calls travellers and hands out references to papers by id. Those references belong to the
 * current booth and paper, so they must be fetched again after the booth is rebuilt and left alone
 * once a paper is removed.
 */
#include "play/day/booth/desk/Paper.h"

#include <gtest/gtest.h>

#include "play/StoryState.h"
#include "play/day/booth/desk/Filer.h"
#include "play/stash/Stash.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"
#include "support/test/TestScreens.h"

namespace kestrova {
namespace {

TEST(Paper, LinksLeadThroughTheBookAndBack) {
    BoothStage stage({.day = 8});
    Paper& rules = stage.paper("Rules");
    // The steps share one history, so their order matters. Going from map to docs and back by the
    // link "map" adds no step to return to, which is why the next "#back" gives basics and not
    // docs. "#home" forgets the history, unknown links leave the page as it is, and "seize,map"
    // follows the part after the comma.
    const struct {
        const char* link;
        const char* page;
    } steps[] = {
        {"#home", "home"},     {"#back", "home"},    {"#prev", "home"}, {"#next", "basics"}, {"map", "map"},
        {"docs", "docs"},      {"#back", "map"},     {"docs", "docs"},  {"map", "map"},      {"#back", "basics"},
        {"nowhere", "basics"}, {"seize,map", "map"}, {"#other", "map"}, {"#home", "home"},   {"#back", "home"},
    };
    for (const auto& step : steps) {
        rules.followLink(step.link);
        // Stops at the first wrong page, since the later steps would start from the wrong place.
        ASSERT_EQ(rules.pageId(), step.page) << "after " << step.link;
    }
}

TEST(Paper, TurningSkipsThePagesThatDoNotExistToday) {
    BoothStage stage({.day = 2});
    Paper& bulletin = stage.paper("Bulletin");
    int turns = 0;
    for (; !bulletin.tutorIsOnLastPage(); ++turns) {
        bulletin.flipPageIfPossible(true);
        ASSERT_TRUE(bulletin.nav().hasPage(bulletin.page()));
        // The sequential index counts existing pages without gaps, so it rises by one a turn even
        // where the page number jumps.
        ASSERT_EQ(bulletin.autoGetSequentialPageIndex(), turns + 1);
    }
    EXPECT_EQ(turns + 1, bulletin.nav().autoGetSequentialPageCount());
    const int last = bulletin.page();
    // On the last page "#next" has no effect.
    bulletin.followLink("#next");
    EXPECT_EQ(bulletin.page(), last);
}

TEST(Paper, MayBeDroppedByTheLinkThatItIsFollowing) {
    BoothStage stage({.day = 2});
    stage.call();
    // Watches the paper without keeping it alive.
    const std::weak_ptr<Paper> watched = stage.booth().autoFindPaper("Passport");
    Paper& passport = stage.paper("Passport");
    // The callback removes the paper while `followLink` is still running on it. The paper must
    // survive until that call returns and be gone right after, so `passport` may not be used from
    // then on.
    passport.whenUnhandledLinkClicked = [&](Paper& paper, const std::string&, const Rect&) {
        stage.engine().removePaper(paper.idWithIndex);
        EXPECT_FALSE(watched.expired());
    };
    passport.followLink("#burn");
    EXPECT_TRUE(watched.expired());
}

TEST(Paper, OffersItsFactsOnlyWhileItLiesOpen) {
    BoothStage stage({.day = 2});
    stage.call();
    Paper& passport = stage.paper("Passport");
    const auto closed = passport.getInspectables();
    // A closed paper offers one entry, itself. Whether that can be selected depends on the paper:
    // the passport can, the rules cannot.
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0]->factPath, "Passport");
    EXPECT_TRUE(closed[0]->selectable);
    EXPECT_FALSE(stage.paper("Rules").getInspectables().back()->selectable);

    stage.open("Passport", {150, 10});
    const auto spots = passport.getInspectables();
    ASSERT_GT(spots.size(), 5);
    EXPECT_EQ(spots.back()->factPath, "Passport");
    // The last entry is the whole paper, whose centre may lie on one of the facts, so it is left
    // out. For the others, the centre of the spot must lead back to the same fact.
    for (const InspectablePtr& spot : std::span(spots).first(spots.size() - 1)) {
        const auto found = passport.getInspectable(stage.booth(), stage.inWorld(spot->rectInBooth).center());
        EXPECT_EQ(found->factPath, spot->factPath);
    }
}

TEST(Paper, ComesBackFromASnapshotOnItsPageAndInItsPlace) {
    BoothStage stage({.day = 8});
    stage.open("Rules", {30, 20});
    stage.paper("Rules").followLink("map");
    const Point pos = stage.item("Rules").pos;
    const auto stash = stage.paper("Rules").makeStash();

    // Replaces the booth, so the paper below is a new one that starts without the page and place
    // of the old.
    stage.buildBooth(8);
    stage.paper("Rules").restoreFromStash(stash.value(), std::nullopt);
    stage.wait(1);
    EXPECT_EQ(stage.paper("Rules").pageId(), "map");
    EXPECT_TRUE(stage.item("Rules").isOnDesk());
    EXPECT_EQ(stage.item("Rules").pos, pos);
}

TEST(Paper, SeizedPassportsStayInTheDrawerAsEnvelopes) {
    for (const TestScreen& screen : {kDesktopScreen, kTabletScreen, kNarrowPhoneScreen}) {
        SCOPED_TRACE(screen.name);
        BoothStage stage(screen.setup(25));
        Filer& filer = *stage.booth().filer();
        // The count must grow by one with each traveller, which shows that the first envelope
        // stays when the second arrives.
        for (int seized = 1; seized <= 2; ++seized) {
            stage.call();
            stage.confiscate();
            // Closed so that the drawer starts shut for the slip and for the next round.
            filer.closeIfOpen();
            stage.settle();
            stage.stamp(StampApprovalKind::APPROVED, "SeizureSlip");
            stage.giveBackAll();
            stage.waitUntilEmpty();
            stage.settle();
            EXPECT_EQ(filer.getCount(), seized);
        }
        filer.openIfClosed();
        stage.wait(1);
        stage.shot(screen / "envelopes");
        EXPECT_EQ(stage.item("FilerEnvelope").pos - filer.pos, filer.getLocalSlotPos(stage.item("FilerEnvelope")));
        // The second envelope carries the suffix "_1". The absolute value accepts it above or
        // below the first, as long as they are one spacing apart.
        EXPECT_EQ(std::abs(stage.item("FilerEnvelope_1").y() - stage.item("FilerEnvelope").y()),
                  stage.layout().filerEnvelopeSpacingY);
    }
}

TEST(Paper, TwoFingersMoveTwoPapersOnlyWithTheUpgrade) {
    for (bool upgraded : {false, true}) {
        BoothStage stage({.kind = PlatformKind::TABLET, .day = 2, .playIntro = false});
        // The upgrade is granted before the intro starts, which is why the stage was told not to
        // play it by itself.
        if (upgraded) stage.bootstrap.storyState()->giveUpgrade(Upgrade::BOOTH_MULTITOUCH);
        stage.booth().startIntro();
        stage.wait(2);
        stage.call();
        stage.engine().debugAddPaper("GravePass");
        stage.settle();
        stage.open("Passport", {10, 30});
        stage.open("GravePass", {200, 30});
        DeskItem& left = stage.item("Passport");
        DeskItem& right = stage.item("GravePass");
        const Point leftWas = left.pos;
        const Point rightWas = right.pos;

        Fingers fingers(stage, Fingers::kHandheldFps);
        fingers.touch(left.worldRect().center(), 0);
        fingers.touch(right.worldRect().center(), 1);
        for (int i = 0; i < 20; ++i) {
            fingers.move({4, 1}, 1, 0);
            fingers.move({-4, 2}, 1, 1);
            // Without the upgrade the second finger is ignored, so the first paper stays on top.
            ASSERT_TRUE((upgraded ? right : left).isLastInParent()) << "the later grip stays on top";
        }
        // Both fingers rest before lifting, so that no glide adds to the distances below.
        fingers.hold(20);
        if (upgraded) stage.shot("tablet-two-fingers");
        fingers.lift(0);
        fingers.lift(1);
        // Twenty moves of (4, 1) make (80, 20), and twenty of (-4, 2) make (-80, 40).
        EXPECT_EQ(left.pos - leftWas, Point(80, 20));
        EXPECT_EQ(right.pos - rightWas, upgraded ? Point(-80, 40) : Point::ZERO);
    }
}

}  // namespace
}  // namespace kestrova
