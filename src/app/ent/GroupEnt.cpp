/*
 * Draws a list of visuals at the entity's world position and measures its size from them on each
 * call.
 */
#include "app/ent/GroupEnt.h"

#include <algorithm>
#include <utility>

#include "app/ent/Drawer.h"
#include "app/vis/Visual.h"

namespace kestrova {

GroupEnt::GroupEnt(Ent& parent, std::vector<std::shared_ptr<Visual>> visuals)
    : Ent(parent), visuals(std::move(visuals)) {}

void GroupEnt::draw(Drawer& drawer) {
    drawer.addMultiple(worldPos(), visuals);
}

// Starting from 0 makes an empty list 0 wide. Visuals at x 10, width 20, and x 5, width 40, give
// 45.
double GroupEnt::width() const {
    double right = 0;
    for (const auto& visual : visuals) right = std::max(right, visual->pos.x + visual->width());
    return right;
}

double GroupEnt::height() const {
    double bottom = 0;
    for (const auto& visual : visuals) bottom = std::max(bottom, visual->pos.y + visual->height());
    return bottom;
}

}  // namespace kestrova
