/*
 * Plays the real booth scene as a player would, with clicks, drags and swipes. An action works out
 * where its target is on the screen, performs the gesture, and lets settle wait until the
 * animations stop. Checks by require then make a test fail at the step that went wrong, not later.
 * A phone brings one paper at a time into focus in its carousel, while other devices drag papers
 * about the desk, so many actions have two branches.
 */
#include "support/test/BoothStage.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/vis/Visual.h"
#include "data/paper/PaperDef.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/Filer.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/fixtures/DropRemote.h"
#include "play/day/booth/fixtures/Shutter.h"
#include "play/day/booth/inspect/InspectLense.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/day/booth/stamp/PullChain.h"
#include "play/day/booth/stamp/StampBar.h"
#include "play/day/booth/stamp/StampDesk.h"
#include "play/ui/HoverButton.h"

namespace kestrova {
namespace {

// The message's parts are evaluated even when the condition holds, so they must be valid in both
// cases.
void require(bool condition, std::string_view what, std::string_view subject = {}) {
    if (!condition) throw Failure(fmt::format("{} {}", what, subject));
}

/// The first point of a grid over the area that passes the test, those near the middle first.
std::optional<Point> findPoint(const Rect& area, const std::function<bool(Point)>& test) {
    // Tries up to 49 points, a row at a time. In an area 100 wide that starts at 0, the columns
    // are 50, 30, 70, 15, 85, 5 and 95.
    constexpr double kFractions[] = {0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95};
    for (double fy : kFractions) {
        for (double fx : kFractions) {
            const Point point = (area.xy() + area.size() * Point(fx, fy)).floored();
            if (test(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

// The base is initialised before setup_, so the device and the seed are read before setup is moved
// from.
BoothStage::BoothStage(Setup setup)
    : Stage(TestDevice(setup.kind, setup.screenWidth, setup.screenHeight), setup.seed), setup_(std::move(setup)) {
    buildBooth(setup_.day);
    frame();
    if (!setup_.playIntro) return;
    booth_->startIntro();
    wait(1.5);
    settle();
}

BoothStage::~BoothStage() {
    // The booth must be gone before its day is.
    booth_->removeFromParent();
    booth_.reset();
    frame();
}

void BoothStage::buildBooth(int dayId) {
    if (booth_) {
        // booth_ is emptied before the frame, so that update leaves the old booth alone. The old
        // booth refers to *day_ and must be gone before day_ is replaced below.
        std::exchange(booth_, nullptr)->removeFromParent();
        frame();
    }
    bootstrap.storyState()->setDayId(dayId);
    day_ = std::make_unique<Day>(bootstrap.dayRun(), dayId);
    if (!setup_.travelers.empty()) {
        day_->makeTravelerTest(setup_.travelers);
        // The day's own attack would cut in on the test's travellers.
        day_->attack = Attack::NONE;
    }
    // The exchange empties the list, so the extra papers are added to the first day only and not
    // again when a booth is built for a later one.
    for (std::string& paperId : std::exchange(setup_.papers, {})) day_->extraPaperIds.push_back(std::move(paperId));

    booth_ = root().add<Booth>(bootstrap.boothEnvRun(), *day_);
    booth_->whenTravelerLeaves = [this](const std::string& direction) { departures.push_back(direction); };
    booth_->whenDetainStart = [this](bool resisting) {
        detentions.push_back(resisting ? "start resisting" : "start");
        // A negative guardDelay means that the guards do not come by themselves. With a delay of
        // 2, a detention at 10 seconds brings them on the first frame at 12 or later.
        if (guardDelay >= 0) guardsArriveAt_ = env().clock.time() + guardDelay;
    };
    booth_->whenDetaineeLeaves = [this](bool resisting) {
        detentions.push_back(resisting ? "leave resisting" : "leave");
    };
}

void BoothStage::update(Input& input) {
    if (booth_ && guardsArriveAt_ >= 0 && env().clock.time() >= guardsArriveAt_) {
        // Reset before the call, so that one detention brings the guards once. A value of -1 means
        // that none are on their way.
        guardsArriveAt_ = -1;
        booth_->onGuardsReadyToDetain();
    }
    Stage::update(input);
}

Paper& BoothStage::paper(std::string_view id) {
    const auto found = booth_->autoFindPaper(id);
    require(found != nullptr, "Paper not in the booth:", id);
    return *found;
}

void BoothStage::sendIn() {
    require(waitUntil([this] { return booth_->autoIsEmpty(); }), "The booth stays in", booth_->stateName());
    booth_->onCallingNextTraveler();
    booth_->acceptNextTraveler();
}

// Ends with the traveller at the working stage and his floating papers taken. A test that wants to
// watch him come in uses sendIn instead.
void BoothStage::call() {
    sendIn();
    waitForState("working");
    wait(0.6);
    settle();
    takePapers();
}

// Parts that are null count as still, since not each day or device has a carousel, an inspection
// or a drawer. A new part that animates must be added here, or settle returns while it is moving.
bool BoothStage::isStill() {
    const auto moves = [](const auto* part) { return part && part->autoIsAnimating(); };
    return !moves(booth_.get()) && !moves(booth_->carousel()) && !moves(booth_->inspectUi()) &&
           !moves(booth_->filer()) && !moves(&booth_->stampBar()) &&
           std::ranges::none_of(findAll<DropButton>(), moves) &&
           std::ranges::none_of(booth_->papers(), [&](const auto& paper) { return moves(paper->deskItem.get()); });
}

void BoothStage::settle() {
    // Gives the latest input a frame to start its animation; before that, the booth can still look
    // at rest.
    frame();
    require(waitUntil([this] { return isStill(); }), "The booth does not come to rest in", booth_->stateName());
}

void BoothStage::waitForState(std::string_view stateName, double seconds) {
    if (waitUntil([&] { return booth_->stateName() == stateName; }, seconds)) return;
    throw Failure(fmt::format("The booth is in {}, not in {}", booth_->stateName(), stateName));
}

void BoothStage::takePapers() {
    for (const auto& paper : booth_->getSortedPapers()) {
        // The list is fetched once, before the first click, so papers that have come down since
        // are passed over.
        if (!paper->deskItem->isFloating()) continue;
        click(paper->deskItem->worldRect().center());
        settle();
    }
    require(!booth_->checkHaveFloatingDeskItem(), "A paper still floats");
}

// Finds a point where a press takes hold of this very paper: not covered by another and not on a
// link. If there is none, the paper over its middle is dragged aside and the search starts again.
// That drag calls grabPoint too, so a cover that is itself covered gets cleared first.
Point BoothStage::grabPoint(std::string_view id) {
    const DeskItem& wanted = item(id);
    const auto topmostAt = [this](Point point) -> const DeskItem* {
        // Relies on the sorted list having the topmost paper first, as the first hit is returned.
        for (const auto& paper : booth_->getSortedPapers()) {
            if (paper->deskItem->autoTestHit(point)) return paper->deskItem.get();
        }
        return nullptr;
    };
    const auto isFree = [&](Point point) { return topmostAt(point) == &wanted && !wanted.carouselCheckHitLink(point); };

    const Rect area = wanted.worldRect().intersect(layout().booth);
    // One round for each paper that might be in the way and one more to look: four papers give up
    // to five.
    for (size_t attempt = 0; attempt <= booth_->papers().size(); ++attempt) {
        if (const auto point = findPoint(area, isFree)) return *point;
        const DeskItem* cover = topmostAt(area.center());
        // With no other paper over the middle, there is nothing to clear away, so further rounds
        // would not help.
        if (!cover || cover == &wanted) break;
        const Rect counter = inWorld(layout().boothOuterClamp);
        // Parks the cover at the far end of the counter. If that runs from 0 to 300 and the wanted
        // paper's middle is at 100, the cover goes to 280.
        const double parkX = area.cx() < counter.cx() ? counter.r() - 20 : counter.x + 20;
        dragTo(cover->idWithIndex, {parkX, inWorld(Point(0, layout().outerFloorMidY)).y});
    }
    throw Failure(fmt::format("Cannot get hold of {}", id));
}

// worldPos is where the pointer ends up, not the paper's corner; layOpenAt allows for the
// difference.
void BoothStage::dragTo(std::string_view id, Point worldPos) {
    // The rest at the end keeps a finger from flinging the paper on.
    constexpr int kRestFrames = 6;

    perform(gesture::Drag{0, grabPoint(std::string(id)), worldPos, kRestFrames});
    settle();
}

void BoothStage::layOpenAt(std::string_view id, Point worldPos) {
    if (!item(id).isOnDesk()) dragTo(id, inWorld(layout().desk).xy() + Point(120, 130));
    require(item(id).isOnDesk(), "Did not open:", id);
    // A paper that has far to go may need a second grip, as the pointer cannot leave the desk.
    for (int grip = 0; grip < 2 && item(id).worldPos() != worldPos; ++grip) {
        // Keeps the grip's offset from the paper's position. A paper at (100, 50) held at (130,
        // 70) and wanted at (200, 50) needs the pointer at (230, 70).
        const Point target = worldPos + (grabPoint(id) - item(id).worldPos());
        const Rect desk = inWorld(layout().desk).expanded(-2, -2);
        dragTo(id, {std::clamp(target.x, desk.x, desk.r()), std::clamp(target.y, desk.y, desk.b())});
    }
}

// Needs a carousel. The slot is looked up anew in each round, and the number of rounds is limited
// by the number of slots.
void BoothStage::focus(std::string_view id) {
    const Carousel& carousel = *booth_->carousel();
    for (int attempt = 0; attempt <= carousel.slotCount() && !carousel.isFocusingOnDeskItem(item(id)); ++attempt) {
        const int slot = carousel.autoGetDeskItemFocusSlotIndex(item(id));
        require(slot >= 0, "Not in the carousel:", id);
        if (carousel.isInspecting()) {
            const Rect strip = carousel.worldRect();
            // A swipe to the right leads to lower slots: from slot 3 to a paper in slot 1 it
            // swipes right until the paper is in focus. Outside inspection, a click on the rack
            // aims at the slot itself.
            const SwipeDir dir = slot < carousel.focusSlotIndex() ? SwipeDir::RIGHT : SwipeDir::LEFT;
            perform(gesture::Swipe{0, Point(strip.cx(), strip.b() - 10), dir});
        } else {
            click(booth_->rack()->autoGetFocusClickWorldPos(slot));
        }
        settle();
    }
    require(carousel.isFocusingOnDeskItem(item(id)), "Did not come into focus:", id);
}

void BoothStage::open(std::string_view id, Point deskOffset) {
    // The offset has no effect on a phone, where the carousel decides the place.
    isPhone() ? focus(id) : layOpenAt(id, inWorld(layout().desk).xy() + deskOffset);
}

// Goes from the visuals of the open page by name to their marks, and from a mark to its link. A
// visual's rectangle is relative to the paper, so the paper's position is added.
Rect BoothStage::linkRect(std::string_view id, std::string_view link) {
    for (const auto& visual : item(id).tutorGetInnerVisuals()) {
        const Mark* mark = paper(id).getMarkFromName(visual->name);
        if (mark && mark->link == link) return visual->hitRect().translated(item(id).worldPos());
    }
    throw Failure(fmt::format("No link {} on the open page of {}", link, id));
}

void BoothStage::clickLink(std::string_view id, std::string_view link) {
    click(linkRect(id, link).center());
    settle();
}

void BoothStage::turnToPage(std::string_view id, int pageIndex) {
    // Looks up a link again after each turn, forward or back by where the wanted page lies. The
    // number of pages limits the turns, so links that lead in a circle end in a failure.
    for (size_t turn = 0; turn < paper(id).def.pages.size() && paper(id).page() != pageIndex; ++turn) {
        const auto link = paper(id).nav().autoGetNavLink(paper(id).page(), paper(id).page() < pageIndex);
        require(link.has_value(), "No way to turn the page of", id);
        clickLink(id, *link);
    }
    require(paper(id).page() == pageIndex, "Did not reach the page of", id);
}

void BoothStage::setInspecting(bool open) {
    require(booth_->inspectUi(), "The day has no inspection");
    // The same button opens and closes, so it is clicked only when the state differs.
    if (booth_->inspectUi()->open() != open) click(booth_->inspectUi()->autoGetOpenButtonCenter());
    settle();
    require(booth_->inspectUi()->open() == open, "The inspection's button did nothing");
}

// Several spots can show the same fact, and the first with a reachable point is used. Each point
// is tested for what it really hits, through the lens when there is one, so that a covering paper
// is not selected by mistake.
void BoothStage::select(std::string_view factPath) {
    const InspectLense* lens = find<InspectLense>();
    const auto showsIt = [&](Point point) {
        const InspectablePtr hit = lens ? lens->getInspectableAt(point) : booth_->getInspectable(point);
        return hit && hit->factPath == factPath;
    };
    for (const InspectablePtr& spot : booth_->getAllVisibleInspectables()) {
        if (spot->factPath != factPath) continue;
        const auto point = findPoint(inWorld(spot->rectInBooth).intersect(layout().booth), showsIt);
        if (!point) continue;
        click(*point);
        return settle();
    }
    throw Failure(fmt::format("No spot in reach shows {}", factPath));
}

void BoothStage::bringIntoView(const std::string& factPath, Point deskOffset) {
    const auto place = engine().env.autoGetPaperIdAndPageIndexWithFactPath(factPath);
    // A fact that is on no paper here needs no preparing. If it cannot be reached, select is what
    // fails.
    if (!place || !has(place->paperId)) return;
    open(place->paperId, deskOffset);
    if (place->pageIndex >= 0) turnToPage(place->paperId, place->pageIndex);
}

// Off the phone, both papers are laid out before inspection begins. On a phone only one is in
// focus at a time, so each is fetched just before its fact is selected.
void BoothStage::compare(const std::string& factPathA, const std::string& factPathB) {
    if (!isPhone()) {
        const Point beside(layout().desk.w - 140, 4);
        // Facts of the rules or the transcript go to the left corner, even when they are named
        // second. The other paper starts 140 short of the right edge: at 260 on a desk 400 wide.
        const bool bookSecond = factPathB.starts_with("Rules") || factPathB.starts_with("Speech");
        bringIntoView(bookSecond ? factPathB : factPathA, {4, 4});
        bringIntoView(bookSecond ? factPathA : factPathB, beside);
    }
    setInspecting(true);
    for (const std::string& factPath : {factPathA, factPathB}) {
        if (isPhone()) bringIntoView(factPath, {});
        select(factPath);
    }
}

void BoothStage::interrogate() {
    const auto pairs = engine().env.autoGetInspectableErrorPairs();
    require(!pairs.empty(), "Nothing is wrong with the traveller");
    compare(pairs.front().left, pairs.front().right);
    const InterrogateButton& button = booth_->inspectUi()->interrogateButton();
    // The button comes out gradually, so the click waits until it is fully revealed.
    require(waitUntil([&] { return button.revealT() >= 1; }, 5), "No interrogation for", pairs.front().toString());
    click(button.worldRect().center());
    settle();
}

void BoothStage::pressAction(std::string_view buttonId) {
    if (DropRemote* remote = booth_->dropRemote()) {
        // Where the buttons are on a remote, it must be out before one can be clicked; a remote
        // that is open already is left alone.
        if (!remote->open()) click(remote->autoClickWorldPos());
        wait(1);
    }
    clickButton(buttonId);
}

void BoothStage::setStampsOut(bool open) {
    constexpr Point kPull{0, 60};

    // The pull or click below toggles the bar, so it must not happen when the bar is already as
    // wanted.
    if (booth_->stampBar().open() == open) return;
    if (const auto* desk = find<StampDesk>()) {
        require(waitUntil([&] { return desk->tutorGetPullChainRingCenterInWorld().has_value(); }, 5), "No chain");
        wait(1);
        drag(desk->pullChain().ringCenter(), desk->pullChain().ringCenter() + kPull);
    } else {
        click(find<StampBar>()->autoToggleClickWorldPos());
    }
    settle();
    require(booth_->stampBar().open() == open, "The stamps did not move");
}

// Off the phone, the paper is laid in place before the stamps come out. On a phone it is focused
// first and then dragged under the open stamps.
void BoothStage::stamp(StampApprovalKind kind, std::string_view id) {
    constexpr double kVisaDepth = 44;

    const IStampBar& stamps = booth_->stampBar();
    if (isPhone()) focus(id);
    const auto underStamp = [&] {
        const Rect stamp = *stamps.autoGetOpenStampRect(kind);
        // The paper's position that centres it under the stamp, with the stamp's lower edge 44
        // below the paper's top. A stamp centred at 200 with its bottom at 150 and a paper 120
        // wide give (140, 106).
        return Point(stamp.cx() - item(id).innerWidth() / 2, stamp.b() - kVisaDepth).floored();
    };
    if (!isPhone()) layOpenAt(id, underStamp());
    setStampsOut(true);
    if (isPhone()) {
        const Point grip = item(id).autoUnclippedCenter().floored();
        // Moves the grip by as much as the paper itself still has to go.
        perform(gesture::Drag{0, grip, grip + underStamp() - item(id).worldPos(), 6});
        settle();
    }

    click(*stamps.autoStampClickWorldPos(kind));
    wait(1);
    // Asks the engine and not the picture, so a stamp that landed without counting is a failure.
    require(engine().getPaperApproval(id).get(kind), "The stamp missed", id);
    setStampsOut(false);
}

void BoothStage::giveBack(std::string_view paperId) {
    // A copy, as the caller's view may point into the paper that is about to go.
    const std::string id(paperId);
    if (isPhone()) {
        focus(id);
        wait(0.5);
        const size_t before = booth_->papers().size();
        // The button gives a stack away one paper at a time.
        for (size_t press = 0; press < before && has(id); ++press) {
            clickButton("hover-give");
            settle();
        }
    } else {
        dragTo(id, inWorld(layout().wall).center());
    }
    require(waitUntil([&] { return !has(id); }, 2), "He did not take", id);
}

void BoothStage::giveBackAll() {
    // A list of its own, because giving papers back changes the booth's.
    Booth::PaperList papers = booth_->getSortedPapers();
    // Papers that can be stamped go last, and the order within both groups stays: a passport and a
    // permit are given back as permit, then passport.
    std::ranges::stable_partition(papers, [](const auto& paper) { return !paper->def.stampable; });
    for (const auto& paper : papers) {
        const std::string& id = paper->idWithIndex;
        // Asked afresh for each paper, as an earlier one may have taken others with it.
        if (has(id) && !paper->deskItem->isInFiler() && engine().canGivePaperToTraveler(id)) giveBack(id);
    }
}

void BoothStage::confiscate(std::string_view id) {
    require(booth_->filer(), "The day has no drawer");
    if (isPhone()) {
        focus(id);
        wait(0.5);
        clickButton("hover-confiscate");
        settle();
    } else {
        open(id);
        const Rect drawer = booth_->filer()->worldRect();
        // Drops the paper just inside the drawer's upper edge.
        dragTo(id, Point(drawer.cx(), drawer.y + 2));
    }
    require(item(id).isInFiler(), "Did not go into the drawer:", id);
}

void BoothStage::hangOnWall(std::string_view id) {
    if (isPhone()) {
        focus(id);
        wait(0.5);
        clickButton("hover-hang");
        settle();
    } else {
        // Lands near the wall's corner, away from its centre, where giveBack hands papers over.
        dragTo(id, inWorld(layout().wall).xy() + Point(30, 30));
    }
    // The paper may reach the wall a little after the drop, so it gets up to 2 seconds.
    require(waitUntil([&] { return item(id).isOnWall(); }, 2), "Does not hang:", id);
}

}  // namespace kestrova
