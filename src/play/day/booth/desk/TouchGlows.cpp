/*
 * Keeps a fixed pool of frames, built once and reused: any id but the free mark means lit.
 * Creating takes the first free entry, and destroying writes the free mark back.
 */
#include "play/day/booth/desk/TouchGlows.h"

#include <algorithm>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Frame.h"
#include "data/Res.h"

namespace kestrova {

TouchGlows::TouchGlows(Ent& parent) : Ent(parent) {
    constexpr Rect kMiddle{5, 5, 6, 6};
    for (Glow& glow : glows_) glow.frame = std::make_shared<Frame>(env().res.getImage("assets/TouchGlow.png"), kMiddle);
}

int TouchGlows::createGlow(const Rect& worldRect) {
    Glow* glow = getFirstGlow(kFree);
    if (!glow) return kNoGlow;
    env().speaker.play("link-tap");
    // Ids count up from 1, so a new one matches neither the free mark 0 nor `kNoGlow`.
    glow->id = idCounter_++;
    glow->frame->setInnerRect(worldRect);
    return glow->id;
}

void TouchGlows::destroyGlow(int touchGlowId) {
    // The frame stays allocated for the next glow; only the id goes.
    if (Glow* glow = getFirstGlow(touchGlowId)) glow->id = kFree;
}

void TouchGlows::destroyAll() {
    for (Glow& glow : glows_) glow.id = kFree;
}

void TouchGlows::draw(Drawer& drawer) {
    for (const Glow& glow : glows_) {
        if (glow.id != kFree) drawer.add(Point::ZERO, glow.frame);
    }
}

TouchGlows::Glow* TouchGlows::getFirstGlow(int id) {
    const auto found = std::ranges::find(glows_, id, &Glow::id);
    return found == glows_.end() ? nullptr : &*found;
}

}  // namespace kestrova
