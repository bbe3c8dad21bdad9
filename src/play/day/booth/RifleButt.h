#pragma once

#include <memory>

#include "app/Geometry.h"
#include "app/vis/Image.h"

namespace kestrova {

class Drawer;
class Res;
class Sprite;

/// The blow that fells a traveller who resists. It comes from the left edge of the wall; where the wall is wide enough
/// to show him, the guard who deals it leans in as well.
class RifleButt {
public:
    RifleButt(const Res& res, const Rect& wall);

    /// From 0, out of sight, through the hit at `kHitT`, to 1, out of sight again.
    void setProgress(double t);
    void draw(Point worldPos, Drawer& drawer) const;

    static constexpr double kHitT = 0.2;

    bool visible = false;

private:
    void placeGuard(double t, double reach);

    double wallBottom_;
    /// How much further than on the narrowest wall the blow has to travel.
    double margin_;
    ImagePtr image_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> guardHead_;
    std::shared_ptr<Sprite> guardBody_;
};

}  // namespace kestrova
