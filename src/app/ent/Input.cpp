/*
 * Turns the host's raw state into per-frame answers about keys, pointers and swipes. `update` must
 * run first in each frame: it drops the old masked areas, shifts current keys to previous ones and
 * feeds the pointers. Entities then query in reaction order, and each area masked on the way hides
 * pointers from later queries that respect masks.
 */
#include "app/ent/Input.h"

#include <algorithm>

namespace kestrova {

Input::Input(const Rect& limitRect) : limitRect_(limitRect), pointers_{{{clock_, 0}, {clock_, 1}, {clock_, 2}}} {}

void Input::update(const HostState& hostState) {
    clock_.update();
    hostWantsCursor_ = hostState.wantVisibleCursor;
    pointersHidden_ = false;
    maskedAreas_.clear();
    updateKeys(hostState.keyDowns);
    for (Pointer& pointer : pointers_) pointer.update(limitRect_, hostState.hostPointers[pointer.id]);
}

void Input::updateKeys(const KeySet& held) {
    preKeyDowns_ = curKeyDowns_;
    for (int i = 0; i < KeySet::kCount; ++i) {
        const auto key = static_cast<Key>(i);
        // A mask lasts only while the key stays held. After a release the next press counts as a
        // new one.
        maskedKeys_[key] = maskedKeys_[key] && held[key];
        curKeyDowns_[key] = held[key] && !maskedKeys_[key];
    }
}

Pointer* Input::getPointerOver(const Ent& ent, const Rect& worldRect, std::optional<int> onlyId) {
    Pointer* best = nullptr;
    for (Pointer& pointer : pointers_) {
        if (!pointer.active() || (onlyId && pointer.id != *onlyId)) continue;
        const Ent* captor = pointer.capturingEnt();
        const bool concernsEnt = captor ? captor == &ent : worldRect.contains(pointer.worldPos);
        if (!concernsEnt || isInMaskedArea(pointer.worldPos)) continue;
        // A captured pointer wins at once, even over a free one found earlier. Among free ones the
        // first that is down wins, or else the first of all: with pointer 0 hovering and pointer 1
        // pressed, the answer is 1.
        if (captor) return &pointer;
        if (!best || (pointer.down && !best->down)) best = &pointer;
    }
    return best;
}

Pointer* Input::getPointerOverEvenIfCaptured(const Rect& worldRect) {
    for (Pointer& pointer : pointers_) {
        if (worldRect.contains(pointer.worldPos) && !isInMaskedArea(pointer.worldPos)) return &pointer;
    }
    return nullptr;
}

// Does not mark the swipe as claimed; until that is done, later callers get the same one.
Swipe* Input::getSwipe(const Rect& worldRect) {
    for (Pointer& pointer : pointers_) {
        Swipe& swipe = pointer.swipe;
        if (swipe.dir != SwipeDir::NONE && !swipe.claimed && worldRect.contains(swipe.startWorldPos)) return &swipe;
    }
    return nullptr;
}

Pointer* Input::getPointerJustDown(Ent& ent, Point entWorldPos, const Rect& entLocalRect, const Cursor& cursor) {
    const Rect hitRect = entLocalRect.translated(entWorldPos);
    Pointer* pointer = getPointerOver(ent, hitRect);
    // A pointer captured by this entity is returned even when it has left the rectangle, and must
    // not mask it from there.
    if (!pointer || !hitRect.contains(pointer->worldPos)) return nullptr;

    // Masking has to follow the query, or the pointer would be hidden from this entity too. It
    // happens on mere hovering as well, so a second call for the same rectangle in this frame
    // gives null.
    maskAreaUntilFrameEnd(hitRect);
    pointer->setCursor(cursor);
    if (!pointer->justDown) return nullptr;
    pointer->captureUntilNextFrameEnd(ent);
    return pointer;
}

bool Input::isInMaskedArea(Point worldPos) const {
    return std::ranges::any_of(maskedAreas_, [&](const Rect& area) { return area.contains(worldPos); });
}

bool Input::getIntersectsMaskedArea(const Rect& worldRect) const {
    return std::ranges::any_of(maskedAreas_, [&](const Rect& area) { return area.intersects(worldRect); });
}

bool Input::isCapturing(const Ent& ent) const {
    return std::ranges::any_of(pointers_, [&](const Pointer& pointer) { return pointer.isCapturing(ent); });
}

bool Input::getAnyPointerJustDown() const {
    return std::ranges::any_of(pointers_, &Pointer::justDown);
}

bool Input::getAnyPointerJustUp() const {
    return std::ranges::any_of(pointers_, &Pointer::justUp);
}

void Input::maskPointerDownUntilRelease(int pointerId) {
    if (Pointer* pointer = getPointer(pointerId)) pointer->maskDownUntilRelease = true;
}

void Input::maskAllPointersDownUntilRelease() {
    for (Pointer& pointer : pointers_) pointer.maskDownUntilRelease = true;
}

bool Input::getAnyKeyJustDown() const {
    for (int i = 0; i < KeySet::kCount; ++i) {
        if (getKeyJustDown(static_cast<Key>(i))) return true;
    }
    return false;
}

void Input::maskKeyUntilRelease(Key key) {
    maskedKeys_[key] = true;
    // Clearing the current flag makes a key that was down in the previous frame read as just
    // released now.
    curKeyDowns_[key] = false;
}

bool Input::hasChangedSinceLastFrame() const {
    return curKeyDowns_ != preKeyDowns_ || std::ranges::any_of(pointers_, &Pointer::hasChangedSinceLastFrame);
}

}  // namespace kestrova
