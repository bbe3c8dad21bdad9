/*
 * Drives desk items through simulated fingers and checks where they come to rest, which callbacks
 * run, which sounds are heard and which pixels are drawn. The fixture puts a drawer and a group of
 * items into a scene; an item is created with its reveal begun, then picked up, carried and let go
 * at points of the booth. Reveals, falls and glides advance as updates pass, so a test has to hold
 * long enough before it reads a result. Layout values supply most expected positions, and the
 * sizes of the plain images supply the offsets from them.
 */
#include "play/day/booth/desk/DeskItem.h"

#include <gmock/gmock.h>

#include "app/ent/GroupEnt.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "data/Db.h"
#include "play/day/booth/desk/DeskItemDragHelper.h"
#include "play/day/booth/desk/Filer.h"
#include "play/stash/Stash.h"
#include "support/app/PrintGeometry.h"
#include "support/test/Fingers.h"

namespace kestrova {
namespace {

using Kind = Reveal::Kind;
using testing::ElementsAre;

// The top byte is alpha, so both colours are fully opaque and can be compared exactly with a pixel
// read from the picture.
constexpr Pixel kPaperColor = 0xFFEEEEDD;
constexpr Pixel kInkColor = 0xFFFF0000;

std::shared_ptr<Image> sheet(int width, int height, Pixel color = kPaperColor) {
    auto image = std::make_shared<Image>(width, height);
    image->fill(color);
    return image;
}

/// A desktop's desk with a drawer, and plain items on it: 40 by 30 closed, 100 by 100 open.
class DeskItems : public testing::Test, public Stage {
protected:
    // With the scene at the booth's corner, an item's `pos` compares directly with booth
    // coordinates from the layout.
    DeskItems() { scene->pos = layout.booth.xy(); }

    // Replaces the `filer` and `soundsDef` of the given setup and sets the images before the
    // reveal starts. The reveal has only begun on return, so a caller must let updates pass before
    // the item is in place.
    std::shared_ptr<DeskItem> make(DeskItem::Setup setup, Point pageSize = {100, 100}) {
        setup.filer = filer.get();
        setup.soundsDef = env().db.paperDefLib.getSoundsDef("paper");
        auto item = group->add<DeskItem>(std::move(setup));
        item->setOuterImage(sheet(40, 30));
        item->setInnerImage(sheet(Num::toInt(pageSize.x), Num::toInt(pageSize.y)));
        item->setFilerImage(sheet(120, 40));
        item->startRevealAnim();
        return item;
    }
    // The hold lets the reveal take effect, so the item is already lying open when the caller gets
    // it.
    std::shared_ptr<DeskItem> layOpen(FilerType filerType = FilerType::NONE, Point pageSize = {100, 100}) {
        auto item = make({.reveal = {Kind::ONDESK, 100, 40}, .filerType = filerType}, pageSize);
        fingers.hold();
        return item;
    }
    /// Holds the item by its middle, at that point of the booth.
    void carry(const DeskItem& item, Point boothPos) {
        const Point grip = item.worldRect().center();
        fingers.touch(grip);
        // `move` takes an offset, so the target is first turned into world coordinates and the
        // grip subtracted from it.
        fingers.move(scene->convertLocalToWorld(boothPos) - grip);
        // The finger rests before a lift, unlike in the fling test, which lifts straight after
        // moving and expects a glide.
        fingers.hold(20);
    }
    // The 60 updates after the lift give the item time to fall, open or slide into place. The item
    // is not read after the lift, so a callback may destroy it then.
    void dropAt(const DeskItem& item, Point boothPos) {
        carry(item, boothPos);
        fingers.lift();
        fingers.hold(60);
    }
    // In booth coordinates, as `carry` expects. Three units above `layout.filer.y` lies within the
    // 8 units of height that a closed drawer has.
    Point drawerHandle() const { return {filer->x() + 40, layout.filer.y - 3}; }
    // Counts from the last time `audio->started` was cleared, so a test that counts per case
    // clears it first.
    int heard(std::string_view sound) const { return device.audio->count(sound); }

    const Layout& layout = env().layout;
    Fingers fingers{*this, Fingers::kHandheldFps};
    // Members are built in order of declaration: the group needs the scene, and the drawer needs
    // both. Reordering these lines would use a pointer before it is set.
    std::shared_ptr<Ent> scene = root().add<Ent>();
    std::shared_ptr<Ent> group = scene->add<Ent>();
    std::shared_ptr<Filer> filer = scene->add<Filer>(*group, "Hold them all");
};

TEST_F(DeskItems, FallsFromTheSlotOpensOnTheDeskAndClosesOnTheCounter) {
    const auto item = make({});
    // Half of the closed height of 30, so the item comes to rest centred on the floor line.
    const double floorY = layout.outerFloorMidY - 15;
    fingers.hold(60);
    // 20 is half the closed width of 40, and the result is rounded down to a whole unit.
    EXPECT_EQ(item->pos, Point(std::floor(layout.slotCenter.x - 20), floorY));

    dropAt(*item, layout.desk.center());
    EXPECT_TRUE(item->isOnDesk());
    EXPECT_EQ(item->pos, layout.desk.center() - Point(50, 50));

    // The item has no mount image, so a drop over the wall closes it and lets it fall to the
    // counter instead of hanging it.
    dropAt(*item, layout.wall.center());
    EXPECT_TRUE(item->isOnCounter());
    EXPECT_EQ(item->y(), floorY);
}

// The limit for a click lies between 3 and 4 units of movement. The rustle depends on movement
// alone, so a drag of 3 gives both a click and a rustle.
TEST_F(DeskItems, OnlyAPressThatHardlyMovesIsAClick) {
    const struct {
        double distance;
        int clicks;
        int rustles;
    } cases[] = {{0, 1, 0}, {3, 1, 1}, {4, 0, 1}};
    const auto item = layOpen();
    for (const auto& c : cases) {
        int clicks = 0;
        // Set anew in each round, because the callback refers to a counter that lives for one
        // round.
        item->onClick = [&](const Visual&) { ++clicks; };
        device.audio->started.clear();
        fingers.drag(item->worldRect().center(), {c.distance, 0});
        EXPECT_EQ(clicks, c.clicks) << c.distance;
        EXPECT_EQ(heard("paper-dragstop"), c.rustles) << c.distance;
    }
}

TEST_F(DeskItems, AFlungPageGlidesOnAndStops) {
    const auto item = layOpen();
    // The finger lifts at the end of the move without resting, so the page still has speed. Its 15
    // units of glide equal the sum of the single steps in the TouchDrag test: 4, 3, 2, 2, 1, 1, 1
    // and 1.
    fingers.touch(item->worldRect().center());
    fingers.move({50, 0}, 10);
    fingers.lift();
    const double releasedAt = item->x();
    fingers.hold(60);
    EXPECT_EQ(item->x() - releasedAt, 15);
}

// The 50 by 20 page must stay wholly inside the area, while the 200 by 100 page may leave it until
// 40 by 30 remains. At the bottom right the kept part is measured from the item's top left corner,
// at the top left from its opposite corner.
TEST_F(DeskItems, EnoughOfAPageStaysOnTheDeskToGrabIt) {
    const struct {
        Point size;
        Point kept;
    } cases[] = {{{50, 20}, {50, 20}}, {{200, 100}, {40, 30}}};
    const Rect& area = layout.boothInnerClamp;
    for (const auto& c : cases) {
        const auto item = layOpen(FilerType::NONE, c.size);
        item->pos = {5000, 5000};
        item->clampPlacementPos();
        EXPECT_EQ(item->pos, area.br() - c.kept);
        item->pos = {-5000, -5000};
        item->clampPlacementPos();
        EXPECT_EQ(item->pos + c.size, area.xy() + c.kept);
    }
}

TEST_F(DeskItems, IsGivenOnlyOnAnOutrightYesAndMayBeRemovedOnTheSpot) {
    for (Giveable answer : {Giveable::NO, Giveable::YES_WAITING, Giveable::YES_NOW}) {
        // The shared pointer from `layOpen` dies with this statement, which leaves the group as
        // the owner. Removal from the parent can therefore be seen as expiry.
        const std::weak_ptr<DeskItem> item = layOpen();
        int given = 0;
        item.lock()->testGiveable = [=](DeskItem&) { return answer; };
        // The callback removes its own item and then clears the field that holds the callback, so
        // both must outlast the call that is running.
        item.lock()->whenGiven = [&](DeskItem& self) {
            self.removeFromParent();
            self.whenGiven = nullptr;
            ++given;
        };
        // A plain reference, since a locked pointer kept here would hold the item alive and
        // `expired` could not become true.
        DeskItem& held = *item.lock();
        dropAt(held, layout.wall.center());
        EXPECT_EQ(given, answer == Giveable::YES_NOW ? 1 : 0);
        EXPECT_EQ(item.expired(), answer == Giveable::YES_NOW);
    }
}

TEST_F(DeskItems, HangsOnTheWallUnlessTheTravellerWouldTakeIt) {
    const auto item = layOpen();
    item->setMountImage(sheet(20, 20));
    std::vector<bool> reports;
    item->whenMounted = [&](DeskItem&, bool mounted) { reports.push_back(mounted); };

    dropAt(*item, {30, 30});
    // The x of 20 is the drop point of 30 less half the mount image's width of 20.
    EXPECT_EQ(item->pos, Point(20, 22));
    // The same kind of drop on the wall now ends on the counter, because an outright yes takes
    // precedence over hanging. The item reports false once for coming off the wall, and no second
    // true.
    item->testGiveable = [](DeskItem&) { return Giveable::YES_NOW; };
    dropAt(*item, {15, 40});
    EXPECT_TRUE(item->isOnCounter());
    EXPECT_THAT(reports, ElementsAre(true, false));
}

TEST_F(DeskItems, GoesIntoTheDrawerAndOutAgain) {
    const auto first = layOpen(FilerType::CANFILER);
    dropAt(*first, drawerHandle());
    // Placed away from the spot that `layOpen` uses. Its callbacks are set before it first enters
    // the drawer, so the log holds its whole history.
    const auto second = make({.reveal = {Kind::ONDESK, 250, 10}, .filerType = FilerType::CANFILER});
    fingers.hold();
    std::vector<std::string> log;
    second->whenPutInFiler = [&](DeskItem&, bool firstTime) { log.push_back(firstTime ? "first in" : "in"); };
    second->whenRemoveFromFiler = [&](DeskItem&, bool firstTime) { log.push_back(firstTime ? "first out" : "out"); };

    dropAt(*second, drawerHandle());
    EXPECT_TRUE(filer->open());
    EXPECT_EQ(filer->getCount(), 2);
    // The first envelope sits 3 across and 20 down from the drawer's corner, and the next one
    // follows a fixed spacing below it.
    EXPECT_EQ(first->pos - filer->pos, Point(3, 20));
    EXPECT_EQ(second->pos - first->pos, Point(0, layout.filerEnvelopeSpacingY));

    // This drag starts with a press on an envelope inside the open drawer. If the drawer saw that
    // press too, it would take it as a tap and close.
    dropAt(*second, layout.desk.tr() + Point(-60, 60));
    EXPECT_TRUE(filer->open()) << "the press on an envelope must not reach the drawer";
    dropAt(*second, drawerHandle());
    // The flag is true for the first entry and the first removal only, so the second entry is
    // logged as a plain "in".
    EXPECT_THAT(log, ElementsAre("first in", "first out", "in"));

    // The tap lands 3 units below the drawer's top edge, where it closes the drawer. The envelope
    // still belongs to the drawer, but without a valid rectangle it cannot be seen or pressed.
    fingers.tap(filer->worldPos() + Point(40, 3));
    fingers.hold(60);
    EXPECT_EQ(filer->height(), 8);
    EXPECT_FALSE(first->worldRect().valid());
}

TEST_F(DeskItems, TheDrawerRefusesOtherPapers) {
    const auto item = layOpen();
    dropAt(*item, drawerHandle());
    EXPECT_TRUE(item->isOnDesk());
    EXPECT_FALSE(filer->open());
}

TEST_F(DeskItems, ABumpSoundsOnceAndLeavesTheDrawerClosed) {
    fingers.hold(5);
    filer->bumpIfClosed();
    fingers.hold(15);
    // Partway through the bump the drawer stands higher than its closed height of 8. It then sinks
    // back by itself, and the close sound is heard for that return.
    EXPECT_GT(filer->height(), 8);
    fingers.hold(60);
    EXPECT_EQ(filer->height(), 8);
    EXPECT_EQ(heard("filer-close"), 1);
}

// The hold lasts for two updates despite the method's name. With the item pulled 40 below its
// slot, the offset survives both, and the third update puts it back.
TEST_F(DeskItems, AToolsHoldStopsTheItemsOwnMovesForTwoUpdates) {
    const auto item = make({.reveal = {Kind::INFILER}, .filerType = FilerType::CANFILER});
    fingers.hold(5);
    const Point slot = item->pos;
    item->pos.y += 40;
    item->carouselSetControlledForOneFrame();
    fingers.hold(2);
    EXPECT_EQ(item->pos.y, slot.y + 40);
    fingers.hold(1);
    EXPECT_EQ(item->pos, slot);
}

TEST_F(DeskItems, SavingAWallPlaceLeavesTheItemWhereItIs) {
    const auto item = layOpen();
    const Point where = item->pos;
    // Saved before a listener exists, so that the next call repeats a place already known. The
    // repeat must still be reported.
    item->carouselSaveMountPos({30, 40});
    std::vector<Point> reported;
    // During the callback `pos` is the saved wall place, and by the time the call returns it is
    // the old position again. A listener that wants the place has to read it there.
    item->whenMounted = [&](DeskItem& mounted, bool) { reported.push_back(mounted.pos); };
    item->carouselSaveMountPos({30, 40});
    EXPECT_THAT(reported, ElementsAre(Point(30, 40)));
    EXPECT_EQ(item->pos, where);
}

TEST_F(DeskItems, HangsJustAboveTheOpenDrawerIfThereIsOne) {
    const auto item = layOpen(FilerType::CANFILER);
    EXPECT_EQ(item->carouselYAboveFiler(), layout.filer.y - filer->openHeight() - 40 - 20);
    // Added without `make`, which would have given it the drawer. With no drawer the answer is 0.
    const auto withoutDrawer = group->add<DeskItem>(DeskItem::Setup{});
    EXPECT_EQ(withoutDrawer->carouselYAboveFiler(), 0);
}

TEST_F(DeskItems, PrintsLineByLineAfterAPause) {
    const auto item = make({.reveal = {Kind::PRINTBOTTOM}});
    // After 175 updates the paper has not moved and cannot be dragged, so the pause is at least
    // that long.
    fingers.hold(175);
    EXPECT_EQ(item->y(), layout.boothPrintBottomY);
    EXPECT_FALSE(item->startCustomDrag(item->worldPos()));

    fingers.hold(190);
    EXPECT_EQ(item->state(), DeskItemState::NORMAL);
    // Four lines lift the paper by 120 in all, which averages 30 a line. The tear comes once, at
    // the end.
    EXPECT_EQ(item->y(), layout.boothPrintBottomY - 120);
    EXPECT_THAT((std::vector{heard("printer-feed"), heard("printer-line"), heard("printer-tear")}),
                ElementsAre(4, 4, 1));
}

TEST_F(DeskItems, ARestoredRevealEndsWhereItWouldHave) {
    for (Kind kind : {Kind::PRINTBOTTOM, Kind::PRINTTOP, Kind::SPITFROMRIGHT, Kind::INFILER}) {
        const auto original = make({.reveal = {kind}});
        StashedBoothPaperState stash;
        // Taken before an update has run, so the stash describes a reveal that has just begun. The
        // original then plays it to the end to supply the position to compare with.
        ASSERT_TRUE(original->makeStash(stash));
        fingers.hold(400);
        original->removeFromParent();

        const auto restored = make({.reveal = {kind}});
        // No updates pass between restoring and checking: the restored item must jump straight to
        // the end of the reveal.
        restored->restoreFromStash(stash, std::nullopt);
        EXPECT_EQ(restored->state(), DeskItemState::NORMAL);
        EXPECT_EQ(restored->pos, original->pos);
        restored->startHideAnim();
        // An item that is being hidden refuses to be stashed.
        EXPECT_FALSE(restored->makeStash(stash));
        restored->removeFromParent();
    }
}

TEST_F(DeskItems, ReturnsFromTheDeskToItsDock) {
    const auto item = make({.id = "Bulletin", .reveal = {Kind::ONDESK, 100, 40}});
    fingers.hold();
    item->returnToDock();
    fingers.hold(120);
    EXPECT_TRUE(item->isOnCounter());
    // The dock is looked up by the id in lower case.
    EXPECT_EQ(item->pos, layout.dockPoints.at("bulletin").home.xy());
}

TEST_F(DeskItems, HidingTakesAPaperOutOfThePlayersHand) {
    for (Hide hide : {Hide::OFFBOTTOM, Hide::TOFILER}) {
        const auto item = layOpen(FilerType::CANFILER);
        int hidden = 0;
        item->whenHidden = [&](DeskItem&) { ++hidden; };
        carry(*item, layout.desk.center());
        // The finger is still down here. Hiding must end the drag, so that the later lift neither
        // drops the paper again nor reports it hidden twice.
        item->startHideAnim(hide);
        fingers.hold(90);
        fingers.lift();
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(item->isInFiler(), hide == Hide::TOFILER);
        EXPECT_FALSE(item->worldRect().valid());
    }
}

TEST_F(DeskItems, InkMustOverlapThePageAndOutlastsIt) {
    const auto item = layOpen();
    const auto ink = sheet(20, 20, kInkColor);
    const Point corner = item->worldPos();
    // Ink 20 wide placed 20 to the left only touches the page's edge, which is no overlap. Moved
    // to 10 it covers half its width, columns 0 to 9 of the page.
    EXPECT_FALSE(item->applyStampInkToInner(*ink, corner - Point(20, 0)));
    EXPECT_TRUE(item->applyStampInkToInner(*ink, corner - Point(10, 0)));

    // The new page has no ink of its own, so ink found below must have outlasted the change of
    // image.
    item->setInnerImage(sheet(100, 100));
    const auto view = picture();
    const auto colorAt = [&](double dx) {
        return view->get(Num::toInt((corner.x + dx) * layout.subpixelCount),
                         Num::toInt((corner.y + 5) * layout.subpixelCount));
    };
    // Ink beyond the page's edge is cut off. Column 9 is the last inked one, and column 10 shows
    // paper again.
    EXPECT_NE(colorAt(-2), kInkColor);
    EXPECT_EQ(colorAt(9), kInkColor);
    EXPECT_EQ(colorAt(10), kPaperColor);
}

/// The shadow lies four pixels off, so just beyond the right edge it is that of the page's last columns. Whatever is
/// not fully transparent casts all of it.
TEST_F(DeskItems, ACarriedPageCastsTheShadowOfItsOutline) {
    constexpr Pixel kDeskColor = 0xFF3070A0;
    const struct {
        Pixel edge;
        bool shaded;
    } cases[] = {{kPaperColor, true}, {0x00FFFFFF, false}, {0x40EEEEDD, true}};
    const auto desk = scene->add<GroupEnt>(std::vector<std::shared_ptr<Visual>>{
        std::make_shared<Fill>(Color::fromUInt(kDeskColor), layout.booth.w, layout.booth.h)});
    // The fill has to lie beneath the items, or it would cover the page and its shadow.
    scene->orderChildToBeginning(*desk);
    const auto item = layOpen();
    Point to = layout.desk.center();
    for (const auto& c : cases) {
        const auto page = sheet(100, 100);
        page->fill(c.edge, Rect(96, 0, 4, 100));
        item->setInnerImage(page);
        // Each case aims 10 lower than the last, so the page really is moved every time.
        to += Point(0, 10);
        carry(*item, to);

        // Two units past the right edge of a page 100 wide. With the shadow four units off, this
        // point mirrors column 98, inside the strip from 96 to 99 that the case recolours.
        const Point spot = (item->worldPos() + Point(102, 50)) * layout.subpixelCount;
        EXPECT_EQ(picture()->get(Num::toInt(spot.x), Num::toInt(spot.y)),
                  c.shaded ? pixel::blend(kDeskColor, 0x7F000000) : kDeskColor)
            << std::hex << c.edge;
        fingers.lift();
        fingers.hold(60);
    }
}

TEST_F(DeskItems, APressThroughAHoleGrabsThePaperBeneath) {
    const auto lower = layOpen();
    const auto upper = layOpen();
    const auto holed = sheet(100, 100);
    // The hole is not quite transparent: an alpha of 8 still lets a press through, although such a
    // pixel would cast a shadow. The centre at 50 lies inside it.
    holed->fill(0x08000000, Rect(40, 40, 20, 20));
    upper->setInnerImage(holed, true);

    fingers.drag(upper->worldRect().center(), {30, 0});
    EXPECT_EQ(lower->x() - upper->x(), 30);
    // The paper that was grabbed comes to the front, although it lay beneath.
    EXPECT_TRUE(lower->isLastInParent());
}

TEST_F(DeskItems, TheInnermostVisualIsTheOneMeant) {
    const auto item = layOpen();
    const auto small = std::make_shared<Sprite>(sheet(10, 10));
    const auto large = std::make_shared<Sprite>(sheet(50, 50));
    small->pos = {20, 20};
    // At 25 both visuals lie under the point, and the smaller must win in either order of adding.
    // At 45 only the large one is there, and 100 is already outside the page.
    for (const auto& order : {std::array{small, large}, std::array{large, small}}) {
        item->setInnerImage(sheet(100, 100));
        for (const auto& visual : order) item->addInnerVisual(visual);
        EXPECT_EQ(item->getInnerVisualAt(item->worldPos() + Point(25, 25)), small);
        EXPECT_EQ(item->getInnerVisualAt(item->worldPos() + Point(45, 45)), large);
        EXPECT_EQ(item->getInnerVisualAt(item->worldPos() + Point(100, 45)), nullptr);
    }
}

TEST_F(DeskItems, APageTurnedOnARaisedLayerKeepsItsMarksAboveIt) {
    const auto item = layOpen();
    // The layer is set before the page image, so the new page has to take it on and still stay
    // under marks added later.
    item->setInnerVisualsLayer(Layout::layerStampDesk);
    item->setInnerImage(sheet(100, 100));
    item->addInnerVisual(std::make_shared<Sprite>(sheet(10, 10, kInkColor)));
    const Point spot = (item->worldPos() + Point(5, 5)) * layout.subpixelCount;
    EXPECT_EQ(picture()->get(Num::toInt(spot.x), Num::toInt(spot.y)), kInkColor);
}

TEST_F(DeskItems, AToolKeepsItsPaperWithinBothBounds) {
    struct Tool : Ent {
        Tool(Ent& parent, DeskItem& paper) : Ent(parent), paper(paper) {}
        void react(Input& input) override { helper.react(input, paper); }

        DeskItem& paper;
        // The paper must keep touching the first rectangle and stay inside the second. Dragged
        // left it stops at x 200, where its right edge meets 300; dragged right it stops at 350,
        // the first rectangle's far side. Its y runs from 20 to 50, where its bottom edge reaches
        // 150.
        DeskItemDragHelper helper{*this, Rect(300, 0, 50, 200), Rect(0, 20, 1000, 130)};
    };
    const auto item = layOpen();
    scene->add<Tool>(*item);
    fingers.drag(item->worldRect().center(), {-200, -80});
    EXPECT_EQ(item->pos, Point(200, 20));
    fingers.drag(item->worldRect().center(), {300, 100});
    EXPECT_EQ(item->pos, Point(350, 50));
}

}  // namespace
}  // namespace kestrova
