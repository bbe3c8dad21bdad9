/*
 * Flattens a drawer's visuals into a stream of quads. QuadIter takes a visual from VisualIter when
 * the tiles of the last one are used up, then fills its one quad from the next tile. begin() keeps
 * just a pointer, so the drawer must outlive the walk.
 */
#include "app/ent/QuadIter.h"

namespace kestrova {

VisualIter& VisualIter::begin(const Drawer& drawer) {
    drawer_ = &drawer;
    layerIndex_ = 0;
    visualIndex_ = 0;
    return *this;
}

Visual& VisualIter::next() {
    const auto& visuals = drawer_->layer(layerIndex_).visuals;
    Visual& visual = *visuals.get(visualIndex_);
    if (++visualIndex_ == visuals.length()) {
        ++layerIndex_;
        visualIndex_ = 0;
    }
    return visual;
}

QuadIter& QuadIter::begin(const Drawer& drawer) {
    visualIter_.begin(drawer);
    visual_ = nullptr;
    return *this;
}

Quad& QuadIter::next() {
    if (!hasTileLeft()) {
        visual_ = &visualIter_.next();
        nextTileIndex_ = 0;
    }
    if (hasTileLeft()) {
        quad_.make(visual_->pos, static_cast<float>(visual_->hostPos.x), static_cast<float>(visual_->hostPos.y),
                   visual_->clip.get(), visual_->tiles[nextTileIndex_++]);
    } else {
        // A visual without tiles uses up one call, so hasNext() does not promise a valid quad.
        quad_.valid = false;
    }
    return quad_;
}

bool QuadIter::hasTileLeft() const {
    return visual_ && nextTileIndex_ < visual_->tileCount;
}

}  // namespace kestrova
