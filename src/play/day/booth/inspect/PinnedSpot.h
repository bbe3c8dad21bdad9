#pragma once

#include <memory>

#include "app/Geometry.h"
#include "play/day/booth/inspect/Inspectable.h"

namespace kestrova {

class Booth;
class Ent;
class Image;
class SpotCamera;
class Sprite;

/// The lens's picture of one selected spot. It follows the spot's paper, and stops at the edge of the booth when the
/// paper scrolls on. A spot of the booth itself needs no picture and gets none.
class PinnedSpot {
public:
    /// The margin round the spot that the picture takes in.
    static constexpr double kExpand = 4;

    PinnedSpot(Booth& booth, SpotCamera& camera);

    /// Follows the spot, taking its picture when it is a new one. Null lets go.
    void sync(const InspectablePtr& inspectable);
    /// Pushes two overlapping pictures apart, the further the more their papers are out of view.
    static void resolveOffscreenOverlapping(PinnedSpot& a, PinnedSpot& b);

    const InspectablePtr& inspectable() const { return inspectable_; }
    const Rect& scrolledRectInBooth() const { return scrolledRectInBooth_; }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    bool hitTestWorldPos(Point worldPos) const;

private:
    bool hasPicture() const { return inspectable_ && !inspectable_->isFromBooth(); }
    void take(const InspectablePtr& inspectable);
    void followHolder();
    void updateSpriteRect();

    Booth& booth_;
    SpotCamera& camera_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<Sprite> sprite_;

    InspectablePtr inspectable_;
    std::weak_ptr<Ent> holdingEnt_;
    Point posInHoldingEnt_;
    /// Where the spot really is, or was when its paper was taken away.
    Point posInBooth_;
    Rect scrolledRectInBooth_;
    double offscreenT_ = 0;
};

}  // namespace kestrova
