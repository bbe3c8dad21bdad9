/*
 * Masks its world rectangle whenever it reacts, which hides pointers there from entities that
 * react later, and draws a fill if it has one.
 */
#include "app/ent/MaskEnt.h"

#include <utility>

#include "app/ent/Drawer.h"
#include "app/ent/Input.h"
#include "app/vis/Fill.h"

namespace kestrova {

MaskEnt::MaskEnt(Ent& parent, std::shared_ptr<Rect> sharedRect, std::optional<Color> color)
    : Ent(parent), rect(std::move(sharedRect)) {
    pos = rect->xy();
    if (color) fill = std::make_shared<Fill>(*color, rect->w, rect->h);
}

// Copies the rectangle, so later changes to the caller's own do not reach the mask.
MaskEnt::MaskEnt(Ent& parent, const Rect& rect, std::optional<Color> color)
    : MaskEnt(parent, std::make_shared<Rect>(rect), color) {}

void MaskEnt::draw(Drawer& drawer) {
    drawer.add(worldPos(), fill);
}

void MaskEnt::react(Input& input) {
    input.maskAreaUntilFrameEnd(worldRect());
}

}  // namespace kestrova
