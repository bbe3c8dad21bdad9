/*
 * Turns the pointer and shortcut key states of each frame into a pressed look and clicks, and
 * plays the sounds that go with them. `react` tries the shortcut first and the pointer after it.
 * Both share `pressing_`, which carries the state of one frame into the next, so `react` has to be
 * called frame after frame. The area is worked out anew in each call and so follows the entity.
 */
#include "play/ui/ButtonHelper.h"

#include <utility>

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"

namespace kestrova {

ButtonHelper::ButtonHelper(Ent& ent, std::string pressSoundId, std::string clickSoundId)
    : ent_(ent), pressSoundId_(std::move(pressSoundId)), clickSoundId_(std::move(clickSoundId)) {}

bool ButtonHelper::react(Input& input, std::optional<Key> shortcutKey) {
    const Rect area = hitRect();
    if (shortcutKey && !input.getIntersectsMaskedArea(area)) {
        if (input.getKeyDown(*shortcutKey)) {
            // The exchange sounds the press once, however long the key is held. Returning here
            // also keeps the pointer code from clearing the flag meanwhile.
            if (!std::exchange(pressing_, true)) play(pressSoundId_);
            return false;
        }
        if (pressing_ && input.getKeyJustUp(*shortcutKey)) {
            pressing_ = false;
            play(clickSoundId_);
            return true;
        }
    }
    return reactToPointer(input, area);
}

bool ButtonHelper::reactToPointer(Input& input, const Rect& area) {
    Pointer* pointer = input.getPointerOver(ent_, area);
    if (!pointer) {
        pressing_ = false;
        return false;
    }

    const bool inside = area.contains(pointer->worldPos);
    if (inside) pointer->setCursorHand();

    // A pointer that was already down when it slid in is ignored: without a capture, it takes a
    // fresh press to go on.
    if (!pointer->isCapturing(ent_)) {
        if (!pointer->justDown) return false;
        play(pressSoundId_);
    }
    // Stores this frame's look and keeps the last one's, because `down` is already false on
    // release. Sliding out clears the flag, and sliding back in while still held sets it again.
    const bool wasPressing = std::exchange(pressing_, inside && pointer->down);
    if (pointer->down) {
        // Lasts only to the end of the next frame, so it is renewed for as long as the pointer
        // stays down.
        pointer->captureUntilNextFrameEnd(ent_);
        return false;
    }
    const bool clicked = wasPressing && inside;
    if (clicked) play(clickSoundId_);
    return clicked;
}

void ButtonHelper::setReactMargin(double left, double right, double top, double bottom) {
    marginTopLeft_ = {left, top};
    marginBottomRight_ = {right, bottom};
}

Rect ButtonHelper::hitRect() const {
    const Rect rect = ent_.worldRect();
    const Point corner = rect.xy() - marginTopLeft_;
    // Both margins widen the size, as the corner has moved out by the first. With 2 on the left
    // and 3 on the right, an entity 80 wide gets an area 85 wide.
    const Point size = rect.size() + marginTopLeft_ + marginBottomRight_;
    return {corner.x, corner.y, size.x, size.y};
}

void ButtonHelper::play(const std::string& soundId) const {
    if (!soundId.empty()) ent_.env().speaker.play(soundId);
}

}  // namespace kestrova
