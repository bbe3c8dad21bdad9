// Finding discrepancies, and pointing them out in the inspection mode.

#include <algorithm>

#include "app/plat/Layout.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/InspectLense.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/Inspectable.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/EntSearch.h"

namespace kestrova {
namespace {

/// As fractions of a spot, in the order in which they are tried: part of it may be covered.
constexpr Point kInspectableClickCorners[] = {{0.5, 0.5}, {0, 0},   {1, 0},   {0, 1},  {1, 1},
                                              {0.5, 0},   {0.5, 1}, {0, 0.5}, {1, 0.5}};

}  // namespace

InspectUi* AutoEnv::inspectUi() const {
    const Booth* booth = this->booth();
    return booth ? booth->inspectUi() : nullptr;
}

bool AutoEnv::isInspectUiOpen() const {
    const InspectUi* ui = inspectUi();
    return ui && ui->open();
}

std::optional<Point> AutoEnv::getInspectButtonCenter() const {
    const InspectUi* ui = inspectUi();
    if (!ui) return std::nullopt;
    return ui->autoGetOpenButtonCenter();
}

bool AutoEnv::isInterrogateButtonVisible() const {
    const InspectUi* ui = inspectUi();
    return ui && ui->interrogateButton().visible();
}

// Gives a position even while the button is hidden, so whether it can be pressed has to be asked
// separately through isInterrogateButtonVisible.
std::optional<Point> AutoEnv::getInterrogateButtonCenter() const {
    const InspectUi* ui = inspectUi();
    if (!ui) return std::nullopt;
    return ui->interrogateButton().worldRect().center();
}

// Takes the first error pair, in the engine's order, that is on show and not yet in
// interrogatedPairs. The caller has to add each finished pair to that list, or the same pair comes
// back on the next call.
std::optional<CorrelationPair> AutoEnv::getErrorInspectNextPair(
    std::span<const CorrelationPair> interrogatedPairs) const {
    if (!canInspect()) return std::nullopt;
    const Booth& booth = *this->booth();
    // Only paths under "Booth/" are checked against what the booth has at the moment; facts with
    // other paths count as shown.
    const auto isShown = [&](const std::string& path) {
        return !path.starts_with("Booth/") || booth.autoHasBoothFactPath(path);
    };
    for (const CorrelationPair& pair : booth.boothEnv().autoGetInspectableErrorPairs()) {
        if (isShown(pair.left) && isShown(pair.right) && std::ranges::count(interrogatedPairs, pair) == 0) return pair;
    }
    return std::nullopt;
}

// Needs a booth. A fact that lies on no paper gives a default place, so callers have to cope with
// a missing desk item.
AutoEnv::FactPlace AutoEnv::findFactPlace(std::string_view factPath) const {
    const auto place = booth()->boothEnv().autoGetPaperIdAndPageIndexWithFactPath(factPath);
    if (!place) return {};
    return {findDeskItemWithId(place->paperId), place->pageIndex};
}

// False when there is no desk item, which is why getTurnToFactDrag may use the item's page without
// checking again.
bool AutoEnv::isOnWrongPage(const FactPlace& place) const {
    return place.deskItem && getDeskItemRawPageIndex(place.deskItem) != place.pageIndex;
}

// Turns a single page towards the fact. With page 1 shown and the fact on page 3, it takes two
// calls, each comparing the raw page index afresh.
AutoEnv::NextDrag AutoEnv::getTurnToFactDrag(const FactPlace& place) {
    return getPageTurnDrag(place.deskItem, getDeskItemRawPageIndex(place.deskItem) < place.pageIndex);
}

AutoEnv::NextDrag AutoEnv::getNextInspectDrag(const CorrelationPair& factPathPair) {
    if (!canInspect()) return std::nullopt;
    return hasCarousel() ? getInspectDragInCarousel(factPathPair) : getInspectDragOnDesk(factPathPair);
}

// Returns the first step still undone: left paper in place, left page, right paper in place, right
// page, inspection opened, facts clicked. Calling it again after each gesture walks through the
// whole sequence.
AutoEnv::NextDrag AutoEnv::getInspectDragOnDesk(const CorrelationPair& pair) {
    const FactPlace left = findFactPlace(pair.left);
    const FactPlace right = findFactPlace(pair.right);

    // The wider paper lies in the corner, and the other beside it.
    const double leftWidth = left.deskItem ? left.deskItem->innerWidth() : 0;
    const double rightWidth = right.deskItem ? right.deskItem->innerWidth() : 0;
    // With widths 100 and 140 the right paper takes the corner and the left one starts 140 plus
    // the spacing further along. Equal widths leave the left paper in the corner.
    const bool rightInCorner = left.deskItem && rightWidth > leftWidth;
    const Point corner = deskCorner();
    const Point beside = corner + Point((rightInCorner ? rightWidth : leftWidth) + kDeskItemSpacing, 0);

    if (const auto drag = getDeskItemMoveToInnerDrag(left.deskItem, rightInCorner ? beside : corner)) return drag;
    if (isOnWrongPage(left)) return getTurnToFactDrag(left);
    // When both facts are on one paper, a second placement would ask for the same item at the
    // corner and beside it, and it would be moved back and forth without end.
    if (right.deskItem != left.deskItem) {
        if (const auto drag = getDeskItemMoveToInnerDrag(right.deskItem, rightInCorner ? corner : beside)) return drag;
        if (isOnWrongPage(right)) return getTurnToFactDrag(right);
    }
    // Either fact may be clicked first. Selected ones are skipped, so the following call goes for
    // the other.
    if (isInspectUiOpen()) return getNextInspectableClick(pair.left, pair.right);
    return DeskItemDrag::click(getInspectButtonCenter());
}

// Opens the inspection first and then deals with one fact at a time, unlike the desk, where both
// papers are laid out beforehand.
AutoEnv::NextDrag AutoEnv::getInspectDragInCarousel(const CorrelationPair& pair) {
    if (!isInspectUiOpen()) return DeskItemDrag::click(getInspectButtonCenter());
    for (const std::string* path : {&pair.left, &pair.right}) {
        // Without this skip the loop would keep returning to the first fact's paper and not reach
        // the second.
        if (isFactSelected(*path)) continue;
        const FactPlace place = findFactPlace(*path);
        if (const auto drag = carouselGetDeskItemFocusDrag(place.deskItem)) return drag;
        if (isOnWrongPage(place)) return getTurnToFactDrag(place);
        // Zero lifts the holder filter in getNextInspectableClick, which is what a fact without a
        // paper needs.
        const uint32_t holder = place.deskItem ? place.deskItem->guid() : 0;
        if (const auto click = getNextInspectableClick(*path, std::nullopt, holder)) return click;
    }
    return std::nullopt;
}

bool AutoEnv::isFactSelected(std::string_view factPath) const {
    return std::ranges::count(inspectUi()->getSelectedInspectableFactPaths(), factPath) > 0;
}

// Accepts a spot for either path, provided it is not selected yet. An empty factPathR matches no
// spot, and a guid of 0 allows any holder.
AutoEnv::NextDrag AutoEnv::getNextInspectableClick(std::string_view factPathL,
                                                   std::optional<std::string_view> factPathR,
                                                   uint32_t onlyWithHoldingEntGuid) const {
    if (!canInspect()) return std::nullopt;
    for (const InspectablePtr& spot : booth()->getAllVisibleInspectables()) {
        if (onlyWithHoldingEntGuid != 0 && spot->holdingEntGuid != onlyWithHoldingEntGuid) continue;
        if ((spot->factPath != factPathL && spot->factPath != factPathR) || isFactSelected(spot->factPath)) continue;
        if (const auto point = findPointThatSelects(*spot)) return DeskItemDrag::click(point);
        // On the phone the papers cover the counter until the strip has been scrolled to its first slot.
        if (hasCarousel() && spot->isFromBooth()) return getCarouselSwipe(SwipeDir::RIGHT);
    }
    return std::nullopt;
}

// Tries nine points of the spot and asks the hit test what a click there would reach. The answer
// is compared by fact path, so another spot carrying the same fact is accepted too.
std::optional<Point> AutoEnv::findPointThatSelects(const Inspectable& spot) const {
    Booth& booth = *this->booth();
    const auto* lense = hasCarousel() ? findFirstEntTyped<InspectLense>(booth) : nullptr;
    // The spot's rectangle is relative to the booth, while the hit tests and clicks take positions
    // that include the booth's offset in the layout.
    const Rect rect = spot.rectInBooth.translated(layout.booth.xy());
    for (const Point fraction : kInspectableClickCorners) {
        // For a spot at (10, 20) sized 40 by 30, the fraction (0.5, 0) gives (30, 20), the middle
        // of the top edge.
        const Point point = rect.xy() + rect.size() * fraction;
        const InspectablePtr hit = lense ? lense->getInspectableAt(point) : booth.getInspectable(point);
        if (hit && hit->factPath == spot.factPath) return point;
    }
    return std::nullopt;
}

}  // namespace kestrova
