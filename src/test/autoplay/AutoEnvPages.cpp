// Reading papers: turning pages, following links, and dusting the passport with the poison.

#include <algorithm>

#include "app/vis/Visual.h"
#include "data/Db.h"
#include "data/paper/Mark.h"
#include "play/Bootstrap.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/day/booth/carousel/Rack.h"
#include "play/day/booth/desk/Paper.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/DeskItemIter.h"

namespace kestrova {
namespace {

// Finds the next gesture for paging through papers, following a link or dusting the passport. The
// methods keep no plan: each call looks at the current state and returns the first step still
// missing, so they are called again after every gesture. What does persist is the exploration
// state, held in the caller's history, and the stagger counter that varies where links are
// clicked. Raw page indices are compared with the places of facts and links, sequential ones only
// with the page count.
constexpr std::string_view kPoisonLink = "#poison-apply";
constexpr double kPoisonWidth = 90;

}  // namespace

// Null without a booth, without an item, or when the booth finds no paper for it. The page getters
// below turn that into 0.
Paper* AutoEnv::paperOf(const DeskItem* deskItem) const {
    const Booth* booth = this->booth();
    return booth && deskItem ? booth->autoFindPaper(deskItem->idWithIndex).get() : nullptr;
}

int AutoEnv::getDeskItemRawPageIndex(const DeskItem* deskItem) const {
    const Paper* paper = paperOf(deskItem);
    return paper ? paper->page() : 0;
}

int AutoEnv::getDeskItemSequentialPageIndex(const DeskItem* deskItem) const {
    const Paper* paper = paperOf(deskItem);
    return paper ? paper->autoGetSequentialPageIndex() : 0;
}

int AutoEnv::getDeskItemSequentialPageCount(const DeskItem* deskItem) const {
    const Paper* paper = paperOf(deskItem);
    return paper ? paper->nav().autoGetSequentialPageCount() : 0;
}

std::optional<Point> AutoEnv::getDeskItemNavLinkCenter(const DeskItem* deskItem, bool next) {
    const Paper* paper = paperOf(deskItem);
    const auto link = paper ? paper->nav().autoGetNavLink(paper->page(), next) : std::nullopt;
    return link ? getDeskItemLinkCenter(deskItem, *link) : std::nullopt;
}

// Looks only among the visuals the item has at the moment, so the paper must already be turned to
// the page with the link. The rectangle is moved by the item's position into world coordinates.
std::optional<Rect> AutoEnv::getDeskItemLinkRect(const DeskItem* deskItem, std::string_view link) const {
    const Paper* paper = paperOf(deskItem);
    if (!paper) return std::nullopt;
    for (const auto& visual : deskItem->tutorGetInnerVisuals()) {
        const Mark* mark = paper->getMarkFromName(visual->name);
        if (mark && mark->link == link) return visual->hitRect().translated(deskItem->worldPos());
    }
    return std::nullopt;
}

std::optional<Point> AutoEnv::getDeskItemLinkCenter(const DeskItem* deskItem, std::string_view link) {
    constexpr int kNumStaggers = 8;
    constexpr double kInset = 2;
    const auto rect = getDeskItemLinkRect(deskItem, link);
    if (!rect) return std::nullopt;

    // Each call aims at another point, so a click that missed is not repeated at the same place.
    // The counter moves only when the link was found.
    linkCenterStagger_ = (linkCenterStagger_ + 1) % kNumStaggers;
    // Counter 1 gives (0.5, 1/6), 3 gives (0, 0.5) and 7 gives (0.5, 1), where the cap keeps 7/6
    // from leaving the link.
    const Point fraction((linkCenterStagger_ % 3) * 0.5, std::min(linkCenterStagger_ / 6.0, 1.0));
    // The fractions include 0 and 1, so the inset keeps those points off the very edge of the
    // link.
    const Rect inner = rect->expanded(-kInset, -kInset);
    return inner.xy() + inner.size() * fraction;
}

AutoEnv::NextDrag AutoEnv::getPageTurnDrag(const DeskItem* deskItem, bool next) {
    return getDeskItemExposeAndClickAt(deskItem, getDeskItemNavLinkCenter(deskItem, next));
}

AutoEnv::NextDrag AutoEnv::getTurnTowardsEndDrag(const DeskItem* deskItem, bool next) {
    const int index = getDeskItemSequentialPageIndex(deskItem);
    // With three pages, turning forward stops at index 2 and backward at index 0. An item that is
    // no paper has index 0 and count 0, so it has nothing to turn either way.
    const bool hasPagesLeft = next ? index < getDeskItemSequentialPageCount(deskItem) - 1 : index > 0;
    return hasPagesLeft ? getPageTurnDrag(deskItem, next) : std::nullopt;
}

// Takes each item from its first state to the last page, back to the first, and then to DONE,
// working from the top down. An item that needs no further gesture passes through its remaining
// states within one call, and the search goes on to the next.
AutoEnv::NextDrag AutoEnv::getNextExploreDrag(PageExploreHistory& pageExploreHistory) {
    for (const DeskItem& item : topDown()) {
        // Skipped before an entry is made, so such an item starts from the beginning if it is
        // later found on the desk.
        if (item.isInFiler() || item.isOnWall()) continue;
        // An existing entry is left as it is, so exploration resumes where it stopped. The
        // reference writes straight into the caller's history.
        ExploreState& state = pageExploreHistory.try_emplace(item.idWithIndex, ExploreState::FORWARD).first->second;
        if (state == ExploreState::DONE || (hasCarousel() && !carousel()->autoIsExplorable(item))) continue;

        if (const auto drag = getDeskItemMoveToInnerDrag(&item, deskCorner())) return drag;
        if (state == ExploreState::FORWARD) {
            if (const auto drag = getTurnTowardsEndDrag(&item, true)) return drag;
            state = ExploreState::BACKWARD;
        }
        if (const auto drag = getTurnTowardsEndDrag(&item, false)) return drag;
        state = ExploreState::DONE;
    }
    return std::nullopt;
}

// Carries over only papers whose definition says they stay, overwriting older entries. The states
// of other papers are left out.
void AutoEnv::mergeStayingPageExploreHistory(PageExploreHistory& initialPageHistory,
                                             const PageExploreHistory& travelerPageHistory) const {
    for (const auto& [idWithIndex, state] : travelerPageHistory) {
        const PaperDef* def = bootstrap_.db().paperDefLib.find(PaperDef::getIdAndIndex(idWithIndex).id);
        if (def && def->stay != Stay::NONE) initialPageHistory[idWithIndex] = state;
    }
}

AutoEnv::NextDrag AutoEnv::getNextFollowLinkDrag(std::string_view deskItemId, std::string_view link) {
    const DeskItem* item = findDeskItemWithId(deskItemId);
    if (!item) return std::nullopt;
    if (const auto drag = getDeskItemMoveToInnerDrag(item, deskCorner())) return drag;

    const int linkPage = booth()->boothEnv().autoGetPageIndexWithLink(item->id, link);
    const int shownPage = getDeskItemRawPageIndex(item);
    // One page per call; the link itself is clicked only once its page is showing.
    if (shownPage != linkPage) return getPageTurnDrag(item, shownPage < linkPage);
    return getDeskItemExposeAndClickAt(item, getDeskItemLinkCenter(item, link));
}

AutoEnv::NextDrag AutoEnv::getNextPoisonDrag() {
    const DeskItem* poison = findDeskItemWithId("Poison");
    const DeskItem* passport = findDeskItemWithId("Passport");
    if (!poison || !passport) return std::nullopt;
    // Once this fact has no text the dusting is not continued, and the only gesture left is a
    // click on the pincher if it still holds the sachet.
    if (booth()->boothEnv().getFactValueText("Poison/Powder2").empty()) {
        return getDeskItemIsInPincher(poison) ? getPincherClick() : std::nullopt;
    }
    return hasCarousel() ? getPoisonDragInCarousel(*poison, *passport) : getPoisonDragOnDesk(*poison, *passport);
}

// Both papers are placed before the sachet is turned to its last page, and the link is clicked
// last, with the passport lying beside it.
AutoEnv::NextDrag AutoEnv::getPoisonDragOnDesk(const DeskItem& poison, const DeskItem& passport) {
    const Point besidePoison = deskCorner() + Point(kPoisonWidth + kDeskItemSpacing, 0);
    if (const auto drag = getDeskItemMoveToInnerDrag(&poison, deskCorner())) return drag;
    if (const auto drag = getDeskItemMoveToInnerDrag(&passport, besidePoison)) return drag;
    if (const auto drag = getTurnTowardsEndDrag(&poison, true)) return drag;
    return DeskItemDrag::click(getDeskItemLinkCenter(&poison, kPoisonLink));
}

// The strip shows one paper at a time, so the claw has to hold the open sachet while the passport slides under it.
AutoEnv::NextDrag AutoEnv::getPoisonDragInCarousel(const DeskItem& poison, const DeskItem& passport) {
    // The sachet is focused and turned to its last page before the claw takes it; after that this
    // block is skipped and only the passport and the position matter.
    if (!getDeskItemIsInPincher(&poison)) {
        if (const auto drag = carouselGetDeskItemFocusDrag(&poison)) return drag;
        if (const auto drag = getTurnTowardsEndDrag(&poison, true)) return drag;
        return getPincherClick();
    }
    // By the rack, because a swipe might catch the sachet instead of the strip.
    const int passportSlot = carousel()->autoGetDeskItemFocusSlotIndex(passport);
    // A negative slot gives nothing to click on the rack, so the step is passed over.
    if (passportSlot >= 0 && passportSlot != carousel()->focusSlotIndex()) {
        return DeskItemDrag::click(booth()->rack()->autoGetFocusClickWorldPos(passportSlot));
    }
    const auto linkRect = getDeskItemLinkRect(&poison, kPoisonLink);
    if (!linkRect) return std::nullopt;
    if (passport.worldRect().contains(linkRect->center())) {
        return DeskItemDrag::click(getDeskItemLinkCenter(&poison, kPoisonLink));
    }
    // With the link centred at (200, 150) and the passport at (180, 260), the sachet moves by
    // (-20, 110), which brings the link's centre onto the passport's. The next call then finds it
    // inside and clicks.
    const Point shift = passport.worldRect().center() - linkRect->center();
    return DeskItemDrag::drag(poison, DeskItemPlacement::INNER, poison.autoUnclippedCenter() + shift);
}

AutoEnv::NextDrag AutoEnv::getPincherClick() const {
    return DeskItemDrag::click(getPincher()->worldRect().center());
}

}  // namespace kestrova
