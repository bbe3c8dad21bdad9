#pragma once

#include <memory>

#include "app/Geometry.h"
#include "app/ent/Drawer.h"
#include "app/ent/QuadIter.h"
#include "app/vis/Pixel.h"

namespace kestrova {

class Ent;
class Frame;
class Image;
class Res;

/// Takes pictures, with rounded corners, of small parts of the booth, for the magnifier and the lens. It may be used
/// in the middle of a walk of the tree.
class SpotCamera {
public:
    /// The colour that marks what lies outside the rounded corners. It comes out transparent.
    static constexpr Pixel kKeyColor = 0xFFFF0000;

    explicit SpotCamera(const Res& res);

    /// The outline that goes with the pictures.
    static std::shared_ptr<Frame> makeHighlightFrame(const Res& res);

    /// Renders what `subject` and its descendants show in `worldRect` into the top-left corner of `film`, as far as it
    /// fits, over `ground`. The subtree of `ignored` is left out.
    void shoot(Image& film, Pixel ground, const Rect& worldRect, Ent& subject, const Ent* ignored = nullptr);

private:
    void drawTree(Ent& ent, const Ent* ignored);

    std::shared_ptr<Frame> maskFrame_;
    Drawer drawer_;
    QuadIter quadIter_;
};

}  // namespace kestrova
