/*
 * Turns touches into highlights and selections while inspecting. Each `react` offers the input to
 * the carousel first: a pointer that comes back takes the strip path, and otherwise, unless the
 * carousel is nudging, the rest of the mode's area is tried. Both paths look spots up in the same
 * way and hand the choice to `InspectUi`, which owns the selection. The pinned pictures only
 * mirror its two slots, so they are synced in each update and again whenever the selection may
 * just have changed.
 */
#include "play/day/booth/inspect/InspectLense.h"

#include <ranges>

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/inspect/InspectUi.h"

namespace kestrova {

InspectLense::InspectLense(Ent& parent, InspectUi& inspectUi, Booth& booth, Carousel& carousel)
    : Ent(parent),
      inspectUi_(inspectUi),
      booth_(booth),
      carousel_(carousel),
      camera_(env().res),
      pinned_{PinnedSpot(booth, camera_), PinnedSpot(booth, camera_)},
      highlightFrame_(SpotCamera::makeHighlightFrame(env().res)) {
    setActive(false);
}

void InspectLense::setVisible(bool visible) {
    setActive(visible);
    highlightFrame_->visible = false;
    for (PinnedSpot& pinned : pinned_) pinned.sync(nullptr);
}

void InspectLense::syncInspectablesWithInspectUi() {
    for (size_t i = 0; i < pinned_.size(); ++i) pinned_[i].sync(inspectUi_.selectedInspectables()[i]);
    PinnedSpot::resolveOffscreenOverlapping(pinned_[0], pinned_[1]);
}

std::optional<Rect> InspectLense::getSelectedInspectableRectInBooth(int index) {
    // `InspectUi` asks for this in the middle of a selection, before the next update, so the
    // pictures may still show the old slots.
    syncInspectablesWithInspectUi();
    const PinnedSpot& pinned = pinned_.at(index);
    return pinned.inspectable() ? std::optional(pinned.scrolledRectInBooth()) : std::nullopt;
}

InspectablePtr InspectLense::getInspectableAt(Point stagePos) const {
    // The reverse of the drawing order, so the picture added last is hit first.
    for (const PinnedSpot& pinned : std::views::reverse(pinned_)) {
        if (pinned.hitTestWorldPos(stagePos)) return pinned.inspectable();
    }
    const InspectablePtr spot = booth_.getInspectable(stagePos);
    return spot && spot->selectable ? spot : nullptr;
}

void InspectLense::react(Input& input) {
    // Hidden afresh in each call; a highlight made further down shows it again, so it vanishes as
    // soon as no spot is touched.
    highlightFrame_->visible = false;
    Pointer* pointer = carousel_.reactWhileInspecting(input);
    if (pointer) {
        reactOnStrip(*pointer);
    } else if (!carousel_.isNudging()) {
        reactOffStrip(input);
    }
    // Forgetting the spot lets its sound play again when it is next touched.
    if (!highlightFrame_->visible) highlighted_.reset();
    // This has to follow the strip handling, which still needs the paper in the frame of the
    // release.
    if (!pointer || !pointer->down) hitDeskItem_.reset();
}

void InspectLense::reactOnStrip(Pointer& pointer) {
    // Only a sideways slide scrolls, so only that spoils a tap.
    constexpr Point kSlack(4, 1000);
    if (pointer.justDown) hitDeskItem_ = getHitDeskItemAt(pointer.worldPos);
    const auto item = hitDeskItem_.lock();
    // A followed link ends the handling here, so the same touch does not also select a spot.
    if (item && item->carouselReactPointer(pointer) == CarouselReactPointerResult::FOLLOWEDLINK) {
        inspectUi_.revalidateSelectedInspectables();
    } else if (pointer.down) {
        const bool overLink = item && item->carouselCheckHitLink(pointer.worldPos);
        // A slide of more than 4 sideways drops the highlight, and the release then selects
        // nothing.
        if (!overLink && !pointer.hasMovedSinceJustDown(kSlack.x, kSlack.y)) {
            reactHighlightInspectableAt(pointer.worldPos);
        }
    } else if (pointer.justUpWithoutMoving(kSlack.x, kSlack.y) && pointer.swipe.dir == SwipeDir::NONE) {
        reactSelectInspectableAt(pointer.worldPos);
    }
}

void InspectLense::reactOffStrip(Input& input) {
    const Pointer* pointer = input.getPointerOver(*this, inspectUi_.worldRect());
    if (!pointer) return;
    if (pointer->down) {
        reactHighlightInspectableAt(pointer->worldPos);
    } else if (pointer->justUp) {
        reactSelectInspectableAt(pointer->worldPos);
    }
}

void InspectLense::reactHighlightInspectableAt(Point stagePos) {
    const InspectablePtr spot = getInspectableAt(stagePos);
    if (!spot) return;
    Rect shownRect = spot->rectInBooth;
    for (const PinnedSpot& pinned : pinned_) {
        // A selected spot may be shown away from its own place, so the highlight goes around where
        // it is seen now.
        if (pinned.inspectable() == spot) shownRect = pinned.scrolledRectInBooth();
    }
    highlightFrame_->setOuterRect(shownRect.expanded(PinnedSpot::kExpand, PinnedSpot::kExpand));
    highlightFrame_->visible = true;
    // Compared by fact, so a finger resting on one spot sounds once, while sliding to another
    // sounds again.
    if (isSameFact(spot, highlighted_)) return;
    highlighted_ = spot;
    env().speaker.play("link-tap");
}

void InspectLense::reactSelectInspectableAt(Point stagePos) {
    // The lookup may give null, which `selectInspectable` ignores.
    inspectUi_.selectInspectable(getInspectableAt(stagePos));
    syncInspectablesWithInspectUi();
}

std::shared_ptr<DeskItem> InspectLense::getHitDeskItemAt(Point stagePos) const {
    for (const auto& child : booth_.papersRootEnt().children()) {
        DeskItem* item = DeskItem::from(*child);
        if (item && item->isOnDesk() && item->worldRect().contains(stagePos) &&
            item->confirmHitTestPointVisible(stagePos)) {
            return item->self<DeskItem>();
        }
    }
    return nullptr;
}

void InspectLense::draw(Drawer& drawer) {
    const Point at = worldPos();
    drawer.add(at, highlightFrame_);
    for (const PinnedSpot& pinned : pinned_) drawer.add(at, pinned.sprite());
}

}  // namespace kestrova
