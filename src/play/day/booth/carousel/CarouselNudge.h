#pragma once

#include "app/Geometry.h"

namespace kestrova {

class Pointer;

/// Turns a drag into a rubber-band offset: it follows the finger sideways and downwards, after a dead zone and up to a
/// limit, and springs back on release.
class CarouselNudge {
public:
    /// A pull of `inMax` or more gives the offset `outMax`. `decay` is what is left of it after each frame of return.
    struct Axis {
        double inMax = 100;
        double outMax = 30;
        double decay = 0.75;
    };

    CarouselNudge(Axis horizontal, Axis vertical, double inMin = 5)
        : horizontal_(horizontal), vertical_(vertical), inMin_(inMin) {}

    Point offset;

    /// In every frame in which the finger is held.
    void drag(const Pointer& pointer, bool applyVert = true);
    void update(double dt);
    void clearX() { offset.x = 0; }

    bool active() const { return dragging_ != 0; }
    /// The latest drag was more than a tap. It stays set until the next one starts.
    bool hasMovement() const { return hasMovement_; }

    static double clampOffset(double offset, double in0, double in1, double out1);

private:
    Axis horizontal_;
    Axis vertical_;
    double inMin_;
    bool hasMovement_ = false;
    double decayVCountdown_ = 0;
    /// The updates for which the last `drag` still holds.
    int dragging_ = 0;
    Point draggingStartPos_;
};

}  // namespace kestrova
