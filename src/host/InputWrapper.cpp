/*
 * Collects key, mouse and finger events as they arrive and gives them out one step per update.
 * Keys and the mouse button queue their changes, so a press and release between two updates still
 * show as down for one of them. Fingers get the same effect from their lifted and seen flags.
 * Reading a pointer changes nothing; the state moves on only in update and releaseAll.
 */
#include "host/InputWrapper.h"

#include <algorithm>

namespace kestrova {

void InputWrapper::Button::change(bool nowDown, Point where) {
    // An odd number of queued changes ends opposite to the present state. If the button is up with
    // one press queued, it will be down: another press is ignored and a release is queued.
    const bool willBeDown = down != (changes.size() % 2 == 1);
    if (nowDown != willBeDown) changes.push_back(where);
}

std::optional<Point> InputWrapper::Button::advance() {
    if (changes.empty()) return std::nullopt;
    const Point where = changes.front();
    changes.pop_front();
    down = !down;
    return where;
}

void InputWrapper::onKey(Key key, bool down) {
    keys_[static_cast<std::size_t>(key)].change(down, {});
}

void InputWrapper::onMouseMove(Point screenPosition) {
    latestMousePosition_ = screenPosition;
    mouseIsInUse_ = true;
}

void InputWrapper::onMouseButton(Point screenPosition, bool down) {
    onMouseMove(screenPosition);
    mouseButton_.change(down, screenPosition);
}

void InputWrapper::onFingerDown(std::int64_t fingerId, Point screenPosition) {
    // A lifted touch does not count as found, so a finger id that comes back at once gets an entry
    // of its own.
    if (!findTouch(fingerId)) touches_.push_back({fingerId, screenPosition});
}

void InputWrapper::onFingerMove(std::int64_t fingerId, Point screenPosition) {
    if (Touch* touch = findTouch(fingerId)) touch->screenPosition = screenPosition;
}

void InputWrapper::onFingerUp(std::int64_t fingerId) {
    if (Touch* touch = findTouch(fingerId)) touch->lifted = true;
}

void InputWrapper::releaseAll() {
    // Queued changes are dropped too, so nothing from before shows up in a later update.
    keys_ = {};
    mouseButton_ = {};
    touches_.clear();
}

void InputWrapper::update() {
    for (Button& key : keys_) key.advance();
    // In an update that takes a click from the queue, the pointer is where the click happened,
    // even if the mouse has since moved on.
    mousePosition_ = mouseButton_.advance().value_or(latestMousePosition_);
    updateFingers();
    // Until the mouse next moves: were it to take pointer 0 back at once, a tap would end wherever the mouse lies.
    if (!touches_.empty()) mouseIsInUse_ = false;
}

void InputWrapper::updateFingers() {
    // A lifted finger stays until one update has seen it, or a quick tap would be lost.
    std::erase_if(touches_, [](const Touch& touch) { return touch.lifted && touch.seen; });
    for (Touch& touch : touches_) {
        touch.seen = true;
        // A finger keeps its slot for life; when the slots are full, it waits without one until
        // another leaves.
        for (int slot = 0; slot < kFingerSlots && !touch.slot; ++slot) {
            if (!touchInSlot(slot)) touch.slot = slot;
        }
    }
}

PointerState InputWrapper::getPointerState(int pointerId) const {
    // A touch in slot 0 hides the mouse. It reads as down until updateFingers removes it, which is
    // how the release shows.
    if (const Touch* touch = touchInSlot(pointerId)) {
        return {.screenPosition = touch->screenPosition, .buttonDownL = true, .valid = true};
    }
    if (pointerId == 0 && mouseIsInUse_) {
        return {.screenPosition = mousePosition_, .buttonDownL = mouseButton_.down, .valid = true, .fromMouse = true};
    }
    return {};
}

InputWrapper::Touch* InputWrapper::findTouch(std::int64_t fingerId) {
    const auto found =
        std::ranges::find_if(touches_, [&](const Touch& touch) { return touch.fingerId == fingerId && !touch.lifted; });
    return found == touches_.end() ? nullptr : &*found;
}

const InputWrapper::Touch* InputWrapper::touchInSlot(int slot) const {
    // A touch still waiting for a slot matches no number.
    const auto found = std::ranges::find_if(touches_, [&](const Touch& touch) { return touch.slot == slot; });
    return found == touches_.end() ? nullptr : &*found;
}

}  // namespace kestrova
