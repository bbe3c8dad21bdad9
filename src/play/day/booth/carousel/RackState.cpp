/*
 * Lays the carousel's thumbnails out in a row and draws that row, at rest or on its way to another
 * arrangement. set() collects the entries slot by slot and spread() gives them their x; needSync()
 * tells when the carousel has changed so that set() is due again. The lookups between x and slot
 * number rely on the slot order that set() leaves.
 */
#include "play/day/booth/carousel/RackState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "app/Num.h"
#include "app/ent/Drawer.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/carousel/Carousel.h"

namespace kestrova {
namespace {

constexpr double kItemIntraStepX = 4;
constexpr double kItemDropHeight = 60;
constexpr double kItemInsertBounceHeight = 10;

}  // namespace

void RackState::set(const Carousel& carousel, double availableWidth) {
    clear();
    int shownSlotCount = 0;
    double lastSlotWidth = 0;
    for (int slotIndex = 0; slotIndex < carousel.slotCount(); ++slotIndex) {
        const auto first = std::ssize(entries_);
        double widest = 0;
        for (const auto& item : carousel.slots()[slotIndex]->items()) {
            const auto sprite = item->rackSprite();
            if (!sprite) continue;
            entries_.push_back({sprite, item, slotIndex});
            widest = std::max(widest, sprite->width());
        }
        const auto count = std::ssize(entries_) - first;
        if (count == 0) continue;
        // Sorts just the entries of this slot, so the slots keep their order. Taller ones are
        // drawn first and still show above the shorter ones in front; equal heights keep the order
        // of the slot's items.
        std::ranges::stable_sort(entries_.begin() + first, entries_.end(), std::greater(),
                                 [](const Entry& entry) { return entry.sprite->height(); });
        ++shownSlotCount;
        lastSlotWidth = widest + kItemIntraStepX * static_cast<double>(count - 1);
    }
    // The last slot shows in full, so its width comes off first. With 300 available and a last
    // slot of 40, five shown slots may be (300 - 40) / 4 = 65 apart, fourteen only 260 / 13 = 20.
    // The max() keeps a single slot from dividing by zero.
    spread((availableWidth - lastSlotWidth) / std::max(shownSlotCount - 1, 1));
}

void RackState::spread(double maxSlotStep) {
    double slotX = 0;
    for (size_t i = 1; i < entries_.size(); ++i) {
        const Entry& before = entries_[i - 1];
        if (entries_[i].slotIndex == before.slotIndex) {
            entries_[i].x = before.x + kItemIntraStepX;
        } else {
            // Counts from the start of the previous slot, not from its last thumbnail.
            slotX += std::min(maxSlotStep, before.sprite->width());
            entries_[i].x = slotX;
        }
    }
}

bool RackState::needSync(const Carousel& carousel) const {
    size_t count = 0;
    for (int slotIndex = 0; slotIndex < carousel.slotCount(); ++slotIndex) {
        for (const auto& item : carousel.slots()[slotIndex]->items()) {
            if (!item->rackSprite()) continue;
            const Entry* entry = find(*item);
            if (!entry || entry->slotIndex != slotIndex) return true;
            ++count;
        }
    }
    // Missing and moved papers have returned true above, so a difference here comes from entries
    // whose paper has left.
    return count != entries_.size();
}

const RackState::Entry* RackState::find(const CarouselSlotItem& slotItem) const {
    const auto found = std::ranges::find_if(entries_, [&](const Entry& e) { return e.slotItem.get() == &slotItem; });
    return found == entries_.end() ? nullptr : &*found;
}

int RackState::getSlotIndexForX(double x) const {
    // Searches from the end, since a later thumbnail covers an earlier one. With slots at 0, 40
    // and 80, an x of 50 gives the second; an x below 0 falls through to the first.
    for (const Entry& entry : std::views::reverse(entries_)) {
        if (entry.x <= x) return entry.slotIndex;
    }
    return entries_.empty() ? 0 : entries_.front().slotIndex;
}

// The middle of what shows of the slot: the next one covers the rest.
double RackState::getXForSlotIndex(int slotIndex) const {
    if (entries_.empty()) return 0;
    const auto slot = std::ranges::equal_range(entries_, slotIndex, {}, &Entry::slotIndex);
    if (!slot.empty() && slot.end() != entries_.end()) return std::floor((slot.begin()->x + slot.end()->x) / 2);
    // For the last slot, which nothing covers, and also for a slot without a thumbnail.
    return std::floor(entries_.back().x + entries_.back().sprite->width() / 2);
}

void RackState::draw(Drawer& drawer, Point baselineWorldPos) const {
    for (const Entry& entry : entries_) entry.draw(drawer, baselineWorldPos + Point(entry.x, 0));
}

void RackState::drawTransition(Drawer& drawer, Point baselineWorldPos, const RackState& next, double t) const {
    // The papers that leave speed up as they drop: 15 down at t = 0.25 and 60 at t = 0.5.
    const double fall = std::pow(Num::lerpScale(t, 0, 0.5, 0, 1), 2) * kItemDropHeight;
    for (const Entry& entry : entries_) {
        if (!next.find(*entry.slotItem)) entry.draw(drawer, baselineWorldPos + Point(entry.x, fall));
    }
    const double hop = kItemInsertBounceHeight * std::sin(std::numbers::pi * t);
    for (const Entry& entry : next.entries_) {
        const Entry* old = find(*entry.slotItem);
        // A paper in both arrangements slides to its new x; a new one appears at its final x and
        // hops, 10 high at t = 0.5 and back on the baseline at t = 1.
        const Point foot = old ? Point(Num::lerp(old->x, entry.x, Num::smoothstep(0, 1, t)), 0) : Point(entry.x, -hop);
        entry.draw(drawer, baselineWorldPos + foot);
    }
}

void RackState::Entry::draw(Drawer& drawer, Point footWorldPos) const {
    // A grabbed paper is not drawn but keeps its place in the row.
    if (!slotItem->isGrabbed()) drawer.add((footWorldPos - Point(0, sprite->height())).floored(), sprite);
}

}  // namespace kestrova
