#pragma once

#include "app/Clock.h"
#include "app/Geometry.h"

namespace kestrova {

/// Measures the speed of a dragging pointer, and lets what it carried glide on after the release, alike at any frame
/// rate.
class TouchDrag {
public:
    /// The speed is multiplied by `decay` in each sixtieth of a second of the glide.
    explicit TouchDrag(double decay = 0.75) : decay_(decay) {}

    void start(Point touch);
    /// Once per frame of the drag.
    void update(Point touch);
    /// The speed stays, for the glide.
    void stop() { touching_ = false; }

    /// One step of the glide from `pos`, in whole pixels.
    [[nodiscard]] Point applyDecay(Point pos);
    bool hasVel() const { return vel_.lenSqr() >= 1; }
    void clearVel() { vel_ = {}; }

private:
    double decayPowFactor() const;

    double decay_;
    /// In pixels per second.
    Point vel_;
    bool touching_ = false;
    Point touch_;
    Clock clock_;
};

}  // namespace kestrova
