/*
 * Keeps the papers of one position in order, lays them out and passes requests on to them.
 * Measures such as width are the largest among the items, and actions go to the items one by one
 * until one accepts. Each update places and steps the items, which may finish leaving during it,
 * and then drops the empty ones. The order of the items also decides which paper lies over which,
 * so placing, hit tests and stacking all depend on it.
 */
#include "play/day/booth/carousel/CarouselSlot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <ranges>

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "data/Db.h"
#include "play/day/booth/desk/DeskItem.h"

namespace kestrova {
namespace {

constexpr double kTightStackStep = 10;
constexpr double kLooseStackSpacing = 4;

const CarouselGroupDef* groupOf(const DeskItem& deskItem) {
    return deskItem.env().db.paperDefLib.getCarouselGroupDef(deskItem.id);
}

template <class Value>
Value largest(const CarouselSlot::Items& items, Value least, Value (CarouselSlotItem::*measure)() const) {
    // `least` is also the answer for a slot without items: 0 for the sizes, -1000 for the fallback
    // score.
    for (const auto& item : items) least = std::max(least, (*item.*measure)());
    return least;
}

/// The paper of the first item that passes the test, or null.
template <class Range, class Test>
std::shared_ptr<DeskItem> firstPaper(Range&& items, Test test) {
    for (const auto& item : items) {
        // The test may itself act, as `hangOnWall`, `confiscate` and `pinch` do. It must return
        // true only when it has acted, because that ends the search and leaves the later papers
        // untouched.
        if (std::invoke(test, *item)) return item->deskItem();
    }
    return nullptr;
}

}  // namespace

// The first paper fixes both the sort order and the group; papers added later change neither.
CarouselSlot::CarouselSlot(DeskItem& firstDeskItem)
    : forceSortOrder(firstDeskItem.env().db.paperDefLib.getCarouselForceSortOrder(firstDeskItem.id)),
      items_{std::make_shared<CarouselSlotItem>(firstDeskItem)},
      group_(groupOf(firstDeskItem)) {}

bool CarouselSlot::tightStack() const {
    return group_ && group_->tight;
}

bool CarouselSlot::canAdd(const DeskItem& deskItem) const {
    // Groups are compared by address. A first paper without a group shuts out all others, even
    // those that have no group either.
    return group_ && groupOf(deskItem) == group_;
}

void CarouselSlot::add(DeskItem& deskItem) {
    if (hasDeskItem(deskItem)) return;
    auto item = std::make_shared<CarouselSlotItem>(deskItem);
    // The upper bound puts a paper behind those of equal order, so they stay in order of arrival.
    // A paper of order -1 that joins papers of -2, -1 and 0 becomes the third of four.
    const auto place =
        std::ranges::upper_bound(items_, item->intraSlotSortOrder(), {}, &CarouselSlotItem::intraSlotSortOrder);
    const bool appended = place == items_.end();
    items_.insert(place, std::move(item));
    if (appended) restack();
}

// A paper that the booth has removed keeps its item for a moment, but has no place in the stacking order.
void CarouselSlot::restack() {
    DeskItem* below = nullptr;
    for (const auto& item : items_) {
        DeskItem& paper = *item->deskItem();
        if (!paper.parent()) continue;
        // Putting each paper right after the one before it leaves the last one uppermost.
        if (below) paper.parent()->orderChildAfter(paper, *below);
        below = &paper;
    }
}

// By index, because a paper that reports to the booth may cause another to be added.
void CarouselSlot::update(Point pos) {
    if (tightStack()) {
        // The last paper gets the corner itself, and each earlier one lies a step further down, so
        // that its lower edge can show beneath those that cover it.
        for (size_t i = items_.size(); i-- > 0;) {
            CarouselSlotItem& item = *items_[i];
            const double step = item.tightStepHeight(kTightStackStep);
            item.update(pos);
            pos.y += step;
        }
    } else {
        // Measured once before the loop, so that all papers are centred on the same width although
        // their sizes change as they are stepped.
        const double slotWidth = width();
        for (size_t i = 0; i < items_.size(); ++i) {
            CarouselSlotItem& item = *items_[i];
            // The step is taken before the item's update, which may change its size.
            const double step = item.height(kLooseStackSpacing);
            item.update({pos.x + std::floor((slotWidth - item.width()) / 2), pos.y});
            pos.y += step;
        }
    }
    // Only after the loops, since erasing during them would shift the indices they run on.
    std::erase_if(items_, [](const auto& item) { return item->empty(); });
}

double CarouselSlot::sizeT() const {
    return largest(items_, 0.0, &CarouselSlotItem::sizeT);
}

double CarouselSlot::width() const {
    return largest(items_, 0.0, &CarouselSlotItem::width);
}

double CarouselSlot::height() const {
    double top = 0;
    double bottom = 0;
    for (const auto& item : items_) {
        // The gap below the lowest paper isn't counted: two loose papers of height 100 at full
        // size give 104 + 100 = 204.
        bottom = std::max(bottom, top + item->height(0));
        top += tightStack() ? item->tightStepHeight(kTightStackStep) : item->height(kLooseStackSpacing);
    }
    return bottom;
}

int CarouselSlot::scrollFallbackScore() const {
    return largest(items_, -1000, &CarouselSlotItem::scrollFallbackScore);
}

Pointer* CarouselSlot::getPointerOver(const Ent& ent, Input& input) const {
    for (const auto& item : items_) {
        if (!item->isIdling()) continue;
        if (Pointer* pointer = input.getPointerOver(ent, item->deskItem()->worldRect())) return pointer;
    }
    return nullptr;
}

Swipe* CarouselSlot::getSwipe(Input& input) const {
    for (const auto& item : items_) {
        if (!item->isIdling()) continue;
        if (Swipe* swipe = input.getSwipe(item->deskItem()->worldRect())) return swipe;
    }
    return nullptr;
}

bool CarouselSlot::any(bool (CarouselSlotItem::*test)() const) const {
    return std::ranges::any_of(items_, test);
}

bool CarouselSlot::hasDeskItem(const DeskItem& deskItem) const {
    return std::ranges::any_of(items_, [&](const auto& item) { return item->hasDeskItem(deskItem); });
}

std::shared_ptr<DeskItem> CarouselSlot::getHitDeskItem(Point atWorldPos) const {
    // Backwards, because later papers lie over earlier ones and the uppermost must win.
    return firstPaper(std::views::reverse(items_),
                      [&](auto& item) { return item.deskItem()->autoTestHit(atWorldPos); });
}

std::shared_ptr<DeskItem> CarouselSlot::getVisaDeskItem() const {
    return firstPaper(items_, [](auto& item) { return item.deskItem()->visaCenter.has_value(); });
}

bool CarouselSlot::isSettled(const DeskItem& deskItem) const {
    return std::ranges::any_of(
        items_, [&](const auto& item) { return item->hasDeskItem(deskItem) && !item->autoIsAnimating(); });
}

std::vector<std::shared_ptr<DeskItem>> CarouselSlot::getKeyDeskItems() const {
    std::vector<std::shared_ptr<DeskItem>> keys;
    for (const auto& item : items_) {
        if (item->isKey()) keys.push_back(item->deskItem());
    }
    return keys;
}

bool CarouselSlot::applySwipe(SwipeDir swipeDir, std::optional<Point> swipeStartWorldPos) {
    const auto swipe = [&](CarouselSlotItem& item) { return item.applySwipe(swipeDir, swipeStartWorldPos); };
    // Without a start position the place isn't checked, and the first idle paper that can be given
    // goes.
    return (tightStack() ? firstPaper(std::views::reverse(items_), swipe) : firstPaper(items_, swipe)) != nullptr;
}

void CarouselSlot::hangOnWall() {
    firstPaper(items_, &CarouselSlotItem::hangOnWall);
}

void CarouselSlot::confiscate() {
    firstPaper(items_, &CarouselSlotItem::confiscate);
}

std::shared_ptr<DeskItem> CarouselSlot::pinch() {
    return firstPaper(items_, &CarouselSlotItem::pinch);
}

bool CarouselSlot::unpinch() {
    bool released = false;
    // `|=` calls `unpinch` on every item, even after one has answered true.
    for (const auto& item : items_) released |= item->unpinch();
    return released;
}

bool CarouselSlot::autoIsExplorable(const DeskItem& deskItem) const {
    return hasDeskItem(deskItem) && (!tightStack() || items_.front()->hasDeskItem(deskItem));
}

std::optional<std::string> CarouselSlot::autoGetSentryError() const {
    if (!tightStack()) return std::nullopt;
    int belowIndex = -1;
    for (const auto& item : items_) {
        const DeskItem& paper = *item->deskItem();
        if (!paper.parent() || paper.isHiding() || paper.isHidden()) continue;
        const int index = paper.parent()->getChildIndex(paper);
        // Indices must rise strictly from the first paper to the last. With 4, 7 and 5 the third
        // paper is reported.
        if (index <= belowIndex) return "Tightstack wrong order (" + paper.idWithIndex + ")";
        belowIndex = index;
    }
    return std::nullopt;
}

}  // namespace kestrova
