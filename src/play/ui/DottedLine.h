#pragma once

#include "app/Geometry.h"
#include "app/vis/Image.h"
#include "app/vis/Visual.h"

namespace kestrova {

/// A straight horizontal or vertical dotted line, cheap enough to change in every frame. Its dots lie on the even
/// coordinates, so they stay put while its ends move. It has no size to ask for.
class DottedLine : public Visual {
public:
    explicit DottedLine(Pixel color);

    /// Horizontal through `p0` when the points are level, otherwise vertical through it. The far end is left out.
    void set(Point p0, Point p1);

    void buildTiles() override {}

private:
    ImagePtr imageH_;
    ImagePtr imageV_;
};

}  // namespace kestrova
