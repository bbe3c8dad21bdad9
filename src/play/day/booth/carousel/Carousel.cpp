/*
 * Lays the slots that hold the desk items side by side and scrolls the row so that the focused
 * slot sits in the middle. `add` puts an item into a stack that takes it or into a new slot, and
 * `slideToSlotIndex` changes the focus and starts a timed slide. `update` works out the scroll,
 * the nudge and the peek first, because `layOutSlots` places the slots from them; that pass also
 * removes the slots that have emptied.
 */
#include "play/day/booth/carousel/Carousel.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"

namespace kestrova {
namespace {

CarouselNudge makeNudge(const Layout& layout) {
    // Both places must be set in the layout, or `value()` throws. A carousel that ends at 300 over
    // a rack that starts at 320 gives a gap of 20, and so an `inMax` of 40.
    const double gapAboveRack = layout.rack.value().y - layout.carousel.value().b();
    return CarouselNudge({.inMax = 90, .outMax = 90, .decay = 0.6},
                         {.inMax = 2 * gapAboveRack, .outMax = gapAboveRack, .decay = 0.8});
}

/// Those that were there from the start, or were put somewhere by the player, do not ask for attention.
bool drawsTheEye(Reveal reveal) {
    using enum Reveal::Kind;
    const Reveal::Kind kind = reveal.kind;
    return kind == FROMSLOT || kind == PRINTBOTTOM || kind == SPITFROMRIGHT || kind == PRINTTOP;
}

}  // namespace

Carousel::Carousel(Ent& parent) : Ent(parent), area_(env().layout.carousel.value()), nudge_(makeNudge(env().layout)) {
    pos = area_.xy();
    addHoverButtons();
}

double Carousel::now() const {
    return env().clock.time();
}

void Carousel::add(DeskItem& deskItem, bool forceAnimateReveal) {
    if (findSlotIndex(deskItem) >= 0) return;
    // Worked out before the item goes in, so that its own appearance cannot count as one already
    // running.
    const bool slide = (forceAnimateReveal || drawsTheEye(deskItem.reveal)) && !hasSlotAnimatingAppearance() &&
                       state() == CarouselState::NORMAL;

    const auto stack = std::ranges::find_if(slots_, [&](const auto& slot) { return slot->canAdd(deskItem); });
    if (stack != slots_.end()) {
        (*stack)->add(deskItem);
        if (slide) slideToSlotIndex(findSlotIndex(deskItem));
        return;
    }
    slots_.push_back(std::make_shared<CarouselSlot>(deskItem));
    sortSlots();
    if (slide) slideToSlotIndex(slotCount() - 1);
    if (boothElems_.filer) boothElems_.filer->closeIfOpen();
}

void Carousel::compact() {
    constexpr int kMaxLastingOrder = 99;
    if (slots_.empty()) return;
    for (const auto& slot : slots_) {
        if (slot->forceSortOrder > kMaxLastingOrder) slot->forceSortOrder = 0;
    }
    // The focus is kept by slot, not by index. With orders 120, 5 and 0 and the focus on the
    // second slot, the first order drops to 0, the sort gives 0, 0, 5, and the focus goes from
    // index 1 to 2.
    const auto focused = slots_[focusSlotIndex_];
    sortSlots();
    focusSlotIndex_ = indexOf(focused);
}

void Carousel::sortSlots() {
    std::ranges::stable_sort(slots_, {}, &CarouselSlot::forceSortOrder);
}

// For a slot that is not in the list this gives `slotCount()`, not -1 as `findSlotIndex` does.
int Carousel::indexOf(const std::shared_ptr<CarouselSlot>& slot) const {
    return static_cast<int>(std::ranges::find(slots_, slot) - slots_.begin());
}

int Carousel::findSlotIndex(const DeskItem& deskItem) const {
    for (int i = 0; i < slotCount(); ++i) {
        if (slots_[i]->hasDeskItem(deskItem)) return i;
    }
    return -1;
}

bool Carousel::isFocusingOnDeskItem(const DeskItem& deskItem) const {
    return focusSlot() && focusSlot()->hasDeskItem(deskItem);
}

bool Carousel::isInTightStack(const DeskItem& deskItem) const {
    const int index = findSlotIndex(deskItem);
    return index >= 0 && slots_[index]->tightStack();
}

bool Carousel::hasSlotAnimatingAppearance() const {
    return std::ranges::any_of(slots_, &CarouselSlot::hasItemAnimatingAppearance);
}

std::shared_ptr<DeskItem> Carousel::getHitDeskItem(Point atWorldPos) const {
    for (const auto& slot : slots_) {
        if (auto hit = slot->getHitDeskItem(atWorldPos)) return hit;
    }
    return nullptr;
}

void Carousel::slideToSlotIndex(int targetFocusSlotIndex) {
    constexpr double kSecondsPerSlot = 0.1;
    constexpr int kMaxTimedSlots = 3;
    const int target = std::clamp(targetFocusSlotIndex, 0, std::max(slotCount() - 1, 0));
    const int distance = std::abs(target - focusSlotIndex_);
    // A running slide to the same slot must not start over. At rest, the same slot does start a
    // short, silent slide, which lets the row glide when its slots have changed places under the
    // focus.
    if (distance == 0 && isSliding()) return;

    slideScroll0_ = scroll_;
    slideTime0_ = now();
    // One slot takes 0.1 seconds, two take 0.2, and three or more take 0.3.
    slideTime1_ = now() + kSecondsPerSlot * std::clamp(distance, 1, kMaxTimedSlots);
    if (distance > 0) playSoundSwish(distance > 1);
    focusSlotIndex_ = target;
}

void Carousel::playSoundSwish(bool multiple) {
    constexpr double kMinInterval = 0.1;
    if (now() - swishSoundLastPlayTime_ < kMinInterval) return;
    swishSoundLastPlayTime_ = now();
    env().speaker.play(multiple ? "carousel-swish3" : "carousel-swish1");
}

void Carousel::update() {
    if (!followTools()) return;
    updateScroll();
    nudge_.update(env().clock.dt());
    updatePeek();
    layOutSlots();

    const bool floating = boothElems_.checkHaveFloatingDeskItem();
    updateStampRing(floating);
    updateHoverButtons(floating);
}

// The target is worked out anew in each frame, because slots grow and shrink during the slide.
void Carousel::updateScroll() {
    scroll_ = slots_.empty() ? 0 : calcScroll(focusSlotIndex_);
    if (!isSliding()) return;
    const double t = Num::lerpScale(now(), slideTime0_, slideTime1_, 0, 1);
    scroll_ = Num::lerp(slideScroll0_, scroll_, Num::invpow(t, 2));
}

void Carousel::layOutSlots() {
    stampRingVisible_ = false;
    double left = scroll_ + peekScrollOffset_;
    // The index steps on only when a slot stays, because after a removal the next slot has moved
    // to the same index.
    for (int index = 0; index < slotCount();) {
        // A copy, because a paper that reports to the booth may cause a slot to be added.
        const auto slot = slots_[index];
        slot->update(Point(left, getSlotTopY(slot->height()) + nudge_.offset.y).floored());
        if (index == focusSlotIndex_ && slot->getVisaDeskItem()) offerStampRing(left + slot->width() / 2);

        if (slot->empty()) {
            // Looked up again, since the update may have added slots and shifted this one.
            removeSlot(indexOf(slot));
        } else {
            left += slot->width();
            ++index;
        }
    }
}

void Carousel::removeSlot(int index) {
    // The fallback is chosen while the slots are still in place. When the focused slot 2 of four
    // goes, a fallback of 3 becomes 2 because the slots behind move up, while a fallback of 1
    // stays.
    int focus = index == focusSlotIndex_ ? getScrollFallbackSlotIndex(index) : focusSlotIndex_;
    if (focus > index) --focus;
    slots_.erase(slots_.begin() + index);
    slideToSlotIndex(focus);
}

double Carousel::calcScroll(int slotIndex, int recurseCount) const {
    constexpr int kMaxRecursion = 3;
    constexpr double kFullSize = 0.999;
    const CarouselSlot& slot = *slots_[slotIndex];
    // With a width of 570 and slots 100 and 200 wide, index 1 gives 185 - 100 = 85, which puts
    // that slot's left edge at 185, in the middle.
    double own = std::floor((width() - slot.width()) / 2);
    for (int i = 0; i < slotIndex; ++i) own -= slots_[i]->width();
    // A slot that is not at full size pulls the scroll only in part, so by the time it has shrunk
    // away the row already stands at its fallback. Two such neighbours can name each other, hence
    // the limit on the depth.
    if (recurseCount > kMaxRecursion || slot.sizeT() >= kFullSize) return own;

    const int fallback = getScrollFallbackSlotIndex(slotIndex);
    return fallback == slotIndex ? own : Num::lerp(calcScroll(fallback, recurseCount + 1), own, slot.sizeT());
}

// Gives the slot itself only when there is no other. A slot at either end has just one neighbour
// to offer, and on equal scores the next one wins.
int Carousel::getScrollFallbackSlotIndex(int slotIndex) const {
    if (slotCount() < 2) return slotIndex;
    if (slotIndex < 1) return 1;
    if (slotIndex >= slotCount() - 1) return slotCount() - 2;

    const int prev = slotIndex - 1;
    const int next = slotIndex + 1;
    // Once something is stamped, the player is handing the papers back one after the other.
    if (boothElems_.checkHaveStampedSomething()) {
        if (slots_[prev]->canGiveNowOrAfterWait()) return prev;
        if (slots_[next]->canGiveNowOrAfterWait()) return next;
    }
    return slots_[next]->scrollFallbackScore() >= slots_[prev]->scrollFallbackScore() ? next : prev;
}

// A slot that is too tall rises over the counter rather than sinking into the rack.
double Carousel::getSlotTopY(double slotHeight) const {
    const double middle = std::floor(area_.cy());
    // In an area from 100 to 300, a slot 100 high starts at 150. One 260 high would start at 70
    // when centred, but is raised to 40 so that it ends at 300.
    return std::min(std::floor(middle - slotHeight / 2), area_.b() - slotHeight);
}

bool Carousel::autoIsAnimating() const {
    return isSliding() || std::ranges::any_of(slots_, &CarouselSlot::autoIsAnimating);
}

SwipeDir Carousel::autoSwipeDirToFocusOnDeskItem(const DeskItem& deskItem) const {
    const int index = findSlotIndex(deskItem);
    if (index < 0 || index == focusSlotIndex_) return SwipeDir::NONE;
    // The row moves along with the swipe, so a slot on the left is brought in by a swipe to the
    // right.
    return index < focusSlotIndex_ ? SwipeDir::RIGHT : SwipeDir::LEFT;
}

bool Carousel::autoIsExplorable(const DeskItem& deskItem) const {
    return std::ranges::any_of(slots_, [&](const auto& slot) { return slot->autoIsExplorable(deskItem); });
}

std::optional<std::string> Carousel::autoGetSentryError() const {
    for (const auto& slot : slots_) {
        if (auto error = slot->autoGetSentryError()) return error;
    }
    return std::nullopt;
}

}  // namespace kestrova
