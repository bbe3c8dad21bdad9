// Finding, tidying, moving and handing back the things on the desk.

#include <algorithm>

#include "app/Failure.h"
#include "app/Pattern.h"
#include "app/StringUtil.h"
#include "data/Db.h"
#include "play/Bootstrap.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/carousel/Pincher.h"
#include "play/day/booth/carousel/Rack.h"
#include "test/autoplay/AutoEnv.h"
#include "test/autoplay/DeskItemIter.h"

namespace kestrova {
namespace {

/// What hangs on the wall on the wrong day can end the story.
constexpr int kSonDrawingComesDownOnDay = 29;
constexpr int kFamilyPhotoGoesUpAfterDay = 30;

// Keeps the order in which the iterator runs, so the caller picks bottom-up or top-down by the
// iterator it passes.
template <class Test>
std::vector<DeskItem*> collect(DeskItemIter items, const Test& test) {
    std::vector<DeskItem*> found;
    for (DeskItem& item : items) {
        if (test(item)) found.push_back(&item);
    }
    return found;
}

Point mountSize(const Db& db, std::string_view paperId) {
    const PaperDef* def = db.paperDefLib.find(paperId);
    const ImagePtr image = def ? def->getMountImage(db.res) : nullptr;
    // Reached for an unknown id as well as for a known paper that has no image for the wall.
    if (!image) throw Failure(fmt::format("Not a paper that hangs on the wall: {}", paperId));
    return image->rect().size();
}

}  // namespace

DeskItemIter AutoEnv::bottomUp() const {
    const Booth* booth = this->booth();
    return DeskItemIter::forward(booth ? &booth->papersRootEnt() : nullptr);
}

DeskItemIter AutoEnv::topDown() const {
    const Booth* booth = this->booth();
    return DeskItemIter::reverse(booth ? &booth->papersRootEnt() : nullptr);
}

std::vector<DeskItem*> AutoEnv::getAllDeskItems() const {
    return getNewDeskItems({});
}

std::vector<DeskItem*> AutoEnv::getNewDeskItems(std::span<DeskItem* const> oldDeskItems) const {
    // Told apart by address and not by id, so an item created anew counts as new even if its id
    // was there before.
    return collect(bottomUp(), [&](DeskItem& item) { return std::ranges::count(oldDeskItems, &item) == 0; });
}

DeskItem* AutoEnv::findDeskItemWithId(std::string_view deskItemId) const {
    return bottomUp().find([&](const DeskItem& item) { return item.idWithIndex == deskItemId; });
}

std::vector<DeskItem*> AutoEnv::findDeskItemsWithIdRegex(const Pattern& paperIdEReg) const {
    // Matches the id without its index, unlike findDeskItemWithId, so papers that share an id are
    // all found.
    return collect(bottomUp(), [&](const DeskItem& item) { return paperIdEReg.matches(item.id); });
}

DeskItem* AutoEnv::getDeskItemAtHitPos(Point worldPos) const {
    // Runs from the top of the pile, so the first hit is the item that lies over the others at
    // that point.
    return topDown().find([&](const DeskItem& item) { return item.autoTestHit(worldPos); });
}

ImagePtr AutoEnv::getDeskItemInnerImage(const DeskItem* deskItem) const {
    return deskItem ? deskItem->autoRenderInnerVisualsToImage() : nullptr;
}

Point AutoEnv::deskCorner() const {
    // The desk's y is relative to the booth, while its x is used as it stands. With the booth at y
    // 100 and the desk at (150, 20), the corner is (154, 124).
    return Point(layout.desk.x + kDeskItemSpacing, layout.booth.y + layout.desk.y + kDeskItemSpacing);
}

bool AutoEnv::getDeskItemParkingSpotIsOnWall(const DeskItem& deskItem) const {
    if (!deskItem.canHangOnWall()) return false;
    // A route can overrule the day rules below: with any word but "safe", everything that can hang
    // does so on every day.
    if (const Node* hang = getRouteTabNode("HANG_ON_WALL"); hang && hang->param(1) != "safe") return true;
    // The drawing hangs up to day 28 and the photo from day 31 on.
    if (deskItem.id == "SonDrawing") return getDayId() < kSonDrawingComesDownOnDay;
    if (deskItem.id == "FamilyPhoto") return getDayId() > kFamilyPhotoGoesUpAfterDay;
    return true;
}

// Lays out three columns: the pennant, then the drawing above the photo, then the two plaques.
// Each size already includes the gap of 4. With a pennant 40 wide, a drawing of 50 by 30 and a
// photo 45 wide, the drawing goes to (44, 0), the photo to (44, 34), and the plaques start at x
// 98, after the wider of the two.
Point AutoEnv::getDeskItemWallMountPos(std::string_view paperDefId) const {
    const Db& db = bootstrap_.db();
    const Point gap(kDeskItemSpacing, kDeskItemSpacing);
    const Point pennant = mountSize(db, "Kalhammers") + gap;
    const Point drawing = mountSize(db, "SonDrawing") + gap;
    const Point photo = mountSize(db, "FamilyPhoto") + gap;
    const Point plaque = mountSize(db, "PlaqueOne") + gap;
    const double plaquesX = pennant.x + std::max(drawing.x, photo.x);

    if (paperDefId == "SonDrawing") return {pennant.x, 0};
    if (paperDefId == "FamilyPhoto") return {pennant.x, drawing.y};
    if (paperDefId == "PlaqueOne") return {plaquesX, 0};
    if (paperDefId == "PlaqueTwo") return {plaquesX, plaque.y};
    // Any other paper gets the first place, at the origin.
    return {};
}

// The wall comes first, then the item's own dock, and the counter is left for the rest. Only the
// counter heeds switchCounterSides, so a paper that hangs or docks has the same spot either way.
AutoEnv::ParkingSpot AutoEnv::getDeskItemParkingSpot(const DeskItem& deskItem, bool switchCounterSides) const {
    // Corners are passed with y relative to the booth and shifted into the world here, so the
    // callers below must not add the booth's y themselves.
    const auto spotAt = [&](DeskItemPlacement placement, Point cornerInBooth) {
        const Point size = deskItem.autoGetSizeForPlacement(placement);
        return ParkingSpot{placement, Rect(cornerInBooth.x, layout.booth.y + cornerInBooth.y, size.x, size.y)};
    };
    if (getDeskItemParkingSpotIsOnWall(deskItem)) {
        const Point firstPlace = layout.wall.xy() + Point(kDeskItemSpacing, kDeskItemSpacing);
        return spotAt(DeskItemPlacement::MOUNT, firstPlace + getDeskItemWallMountPos(deskItem.id));
    }
    if (deskItem.hasDockPoint()) {
        return spotAt(DeskItemPlacement::OUTER, layout.dockPoints.at(StringUtil::toLower(deskItem.id)).home.xy());
    }
    const Point size = deskItem.autoGetSizeForPlacement(DeskItemPlacement::OUTER);
    // The comparison flips the side when switching: an item left of the counter's middle gives
    // true and goes left, but with the switch true != true is false and it goes right.
    const bool toLeftEnd = (deskItem.worldRect().cx() < layout.counter.cx()) != switchCounterSides;
    const double x = toLeftEnd ? layout.boothOuterClamp.x : layout.boothOuterClamp.r() - size.x;
    return spotAt(DeskItemPlacement::OUTER, {x, layout.outerFloorMidY - size.y * 0.5});
}

bool AutoEnv::isWallMountedDeskItemInParkingSpot(const DeskItem& deskItem, const Rect& parkingSpotRect) {
    // A paper settles a little on its nail.
    constexpr double kMaxSag = 4;
    const Point off = deskItem.worldRect().xy() - parkingSpotRect.xy();
    // Sideways the paper must be less than a pixel off, while up or down 4 pixels still count as
    // in place.
    return std::abs(off.x) < 1 && std::abs(off.y) <= kMaxSag;
}

DeskItemDrag AutoEnv::getParkingDrag(const DeskItem& deskItem, bool switchCounterSides) const {
    const ParkingSpot spot = getDeskItemParkingSpot(deskItem, switchCounterSides);
    return DeskItemDrag::drag(deskItem, spot.placement, spot.rect.center());
}

// Returns the first drag that some item needs, and none once all are tidy. The desk is worked from
// the top, so that upper papers leave before those beneath them.
AutoEnv::NextDrag AutoEnv::getNextDeskItemCleanupDrag() const {
    for (const DeskItem& item : hasCarousel() ? bottomUp() : topDown()) {
        if (const auto drag = hasCarousel() ? getCleanupDragInCarousel(item) : getCleanupDragOnDesk(item)) return drag;
    }
    return std::nullopt;
}

AutoEnv::NextDrag AutoEnv::getCleanupDragOnDesk(const DeskItem& deskItem) const {
    // Things in the drawer, and docking things already on the counter, count as tidy wherever
    // exactly they lie.
    if (deskItem.isInFiler() || (deskItem.hasDockPoint() && deskItem.isOnCounter())) return std::nullopt;
    const ParkingSpot spot = getDeskItemParkingSpot(deskItem);
    const bool staysOnWall = spot.placement == DeskItemPlacement::MOUNT && deskItem.isOnWall();
    if (staysOnWall && isWallMountedDeskItemInParkingSpot(deskItem, spot.rect)) return std::nullopt;

    const auto drag = DeskItemDrag::drag(deskItem, spot.placement, spot.rect.center()).ifMoving();
    if (!drag || staysOnWall) return drag;
    // Another item at the grab point would be picked up instead of this one. It is moved first, to
    // the farther end of the counter unless it hangs or docks, and this item's turn comes at a
    // later call.
    const DeskItem* cover = getDeskItemAtHitPos(drag->p0);
    return cover && cover != &deskItem ? getParkingDrag(*cover, true) : drag;
}

AutoEnv::NextDrag AutoEnv::getCleanupDragInCarousel(const DeskItem& deskItem) const {
    // In the carousel only the wall needs tidying. A paper that should not hang there today is
    // dragged back to the carousel, and any other is left alone.
    if (!getDeskItemParkingSpotIsOnWall(deskItem)) {
        if (!deskItem.isOnWall()) return std::nullopt;
        return DeskItemDrag::drag(deskItem, DeskItemPlacement::INNER, carousel()->worldRect().center());
    }
    // A paper that belongs on the wall gets there in steps: bring it into focus, click the button
    // that hangs it, then drag it along the wall to its own place if it is not there yet.
    if (!deskItem.isOnWall()) return getFocusOrHoverClick(deskItem, "hover-hang");
    if (isWallMountedDeskItemInParkingSpot(deskItem, getDeskItemParkingSpot(deskItem).rect)) return std::nullopt;
    return getParkingDrag(deskItem, false);
}

AutoEnv::NextDrag AutoEnv::getDeskItemExposureDrag(const DeskItem* deskItem) const {
    if (!deskItem) return std::nullopt;
    if (hasCarousel()) return carouselGetDeskItemFocusDrag(deskItem);
    return getDeskItemPointExposureDrag(deskItem, DeskItemDrag::getGrabPos(*deskItem));
}

AutoEnv::NextDrag AutoEnv::getDeskItemPointExposureDrag(const DeskItem* deskItem, Point point) const {
    if (!deskItem) return std::nullopt;
    if (hasCarousel()) return carouselGetDeskItemFocusDrag(deskItem);
    for (const DeskItem& above : topDown()) {
        // Items from here on lie beneath and cannot cover the point.
        if (&above == deskItem) break;
        if (above.autoTestHit(point)) return getParkingDrag(above, true);
    }
    return std::nullopt;
}

// Exposing and clicking take separate calls: while something covers the point, the drag that
// clears it is the answer, and the click comes once nothing does.
AutoEnv::NextDrag AutoEnv::getDeskItemExposeAndClickAt(const DeskItem* deskItem, std::optional<Point> point) const {
    if (!deskItem || !point) return std::nullopt;
    if (const auto drag = getDeskItemPointExposureDrag(deskItem, *point)) return drag;
    return DeskItemDrag::click(point);
}

AutoEnv::NextDrag AutoEnv::getDeskItemMoveToInnerDrag(const DeskItem* deskItem, Point targetTL,
                                                      bool includeExposureDrag) const {
    if (!deskItem) return std::nullopt;
    // Focus is all that counts in the carousel, so the target position is ignored there.
    if (hasCarousel()) return carouselGetDeskItemFocusDrag(deskItem);
    // A squared distance of 1 means that the item is within one pixel of its target, which is near
    // enough to stop.
    if (deskItem->worldPos().distSqrTo(targetTL) <= 1) return std::nullopt;
    if (const auto drag = includeExposureDrag ? getDeskItemExposureDrag(deskItem) : std::nullopt) return drag;
    // Drags aim at the item's centre, so half its inner size is added: a target of (100, 50) for a
    // paper of 60 by 80 gives (130, 90).
    const Point targetCenter = targetTL + deskItem->autoInnerSize() * 0.5;
    return DeskItemDrag::drag(*deskItem, DeskItemPlacement::INNER, targetCenter).ifMoving();
}

DeskItem* AutoEnv::getNextGiveableDeskItem(std::string_view exceptDeskItemId) const {
    const Booth* booth = this->booth();
    return topDown().find([&](const DeskItem& item) {
        // The exception is compared with the id without index, so it rules out all papers sharing
        // that id, while the engine is asked about this one paper by its id with index.
        return !item.wasGiven() && item.id != exceptDeskItemId && (!item.isInFiler() || item.isOnlyFiler()) &&
               booth->engine().canGivePaperToTraveler(item.idWithIndex);
    });
}

AutoEnv::NextDrag AutoEnv::getDeskItemDragToFace(DeskItem* deskItem) const {
    if (!deskItem || !deskItem->canGive()) return std::nullopt;
    if (deskItem->isInFiler()) {
        // A closed drawer is opened first, and the next call then drags the item out of it to the
        // face.
        if (!isFilerOpen()) return DeskItemDrag::click(getFilerHandleCenter());
    } else if (hasCarousel()) {
        if (!deskItem->isOnWall()) return getFocusOrHoverClick(*deskItem, "hover-give");
        // From the wall the paper first returns to the carousel. Later calls bring it into focus
        // and click the button that gives it.
        return DeskItemDrag::drag(*deskItem, DeskItemPlacement::INNER, carousel()->worldRect().center());
    } else if (const auto drag = getDeskItemExposureDrag(deskItem)) {
        return drag;
    }
    // The middle of the wall, moved into world coordinates, serves as the place of the face.
    const Point face = layout.booth.xy() + layout.wall.center();
    return DeskItemDrag::drag(*deskItem, DeskItemPlacement::OUTER, face).ifMoving();
}

Pincher* AutoEnv::getPincher() const {
    const Booth* booth = this->booth();
    return booth ? booth->pincher() : nullptr;
}

bool AutoEnv::getDeskItemIsInPincher(const DeskItem* deskItem) const {
    const Pincher* pincher = deskItem ? getPincher() : nullptr;
    // An empty pincher holds null, which never equals the item, since that was checked above.
    return pincher && pincher->holdingDeskItem().get() == deskItem;
}

AutoEnv::NextDrag AutoEnv::carouselGetDeskItemFocusDrag(const DeskItem* deskItem) const {
    const Carousel* carousel = this->carousel();
    // What the pincher holds needs no focusing, so it counts as done.
    if (!carousel || !deskItem || getDeskItemIsInPincher(deskItem)) return std::nullopt;
    const int slotIndex = carousel->autoGetDeskItemFocusSlotIndex(*deskItem);
    const int distance = slotIndex - carousel->focusSlotIndex();
    if (slotIndex < 0 || distance == 0) return std::nullopt;
    // Two slots or more are jumped by a click on the rack, but one slot, or any distance while the
    // inspect view is open, goes by swipes. With slot 2 in focus, slot 5 is clicked, slot 3 takes
    // a swipe to the left and slot 1 a swipe to the right.
    if (std::abs(distance) >= 2 && !isInspectUiOpen()) {
        return DeskItemDrag::click(booth()->rack()->autoGetFocusClickWorldPos(slotIndex));
    }
    return getCarouselSwipe(distance < 0 ? SwipeDir::RIGHT : SwipeDir::LEFT);
}

AutoEnv::NextDrag AutoEnv::getCarouselSwipe(SwipeDir swipeDir) const {
    constexpr double kAboveBottom = 10;
    const Rect strip = carousel()->worldRect();
    return DeskItemDrag::swipe(Point(strip.cx(), strip.b() - kAboveBottom), swipeDir);
}

AutoEnv::NextDrag AutoEnv::getFocusOrHoverClick(const DeskItem& deskItem, std::string_view hoverButtonId) const {
    // The button is clicked only when no focus move is left, so that it acts on this item and not
    // on its neighbour.
    if (const auto drag = carouselGetDeskItemFocusDrag(&deskItem)) return drag;
    return clickButton(hoverButtonId);
}

bool AutoEnv::carouselHasFloatingDeskItems() const {
    return carouselGetNextDeskItemUnfloatClick().has_value();
}

AutoEnv::NextDrag AutoEnv::carouselGetNextDeskItemUnfloatClick() const {
    if (!hasCarousel()) return std::nullopt;
    // Brings down one item for each call, the topmost first, until none floats.
    const DeskItem* floating = topDown().find([](const DeskItem& item) { return item.isFloating(); });
    return floating ? DeskItemDrag::click(floating->worldRect().center()) : std::nullopt;
}

}  // namespace kestrova
