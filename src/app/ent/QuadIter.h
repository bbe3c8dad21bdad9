#pragma once

#include "app/ent/Drawer.h"
#include "app/vis/Quad.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// Yields a drawer's visuals by ascending layer id, and within a layer in the order in which they were added.
class VisualIter {
public:
    VisualIter& begin(const Drawer& drawer);
    bool hasNext() const { return drawer_ && layerIndex_ < drawer_->layerCount(); }
    Visual& next();

private:
    const Drawer* drawer_ = nullptr;
    int layerIndex_ = 0;
    int visualIndex_ = 0;
};

/// Yields one quad for each tile of a drawer's visuals, and an invalid one for a visual without tiles.
class QuadIter {
public:
    QuadIter& begin(const Drawer& drawer);
    bool hasNext() const { return visualIter_.hasNext() || hasTileLeft(); }
    /// Always the same object, refilled: use it before asking for the next, and skip it when it is not valid.
    Quad& next();

private:
    bool hasTileLeft() const;

    VisualIter visualIter_;
    const Visual* visual_ = nullptr;
    int nextTileIndex_ = 0;
    Quad quad_;
};

}  // namespace kestrova
