#pragma once

#include <array>
#include <optional>

#include "app/Geometry.h"

namespace kestrova {

class Rand;

/// The centres of the two circles of that radius through both points; none when the points coincide or lie too far
/// apart.
std::optional<std::array<Point, 2>> findCircleCenters(Point p0, Point p1, double radius);

/// The motion of the pull chain: point masses under gravity, each tied to the one above. The last segment is the ring,
/// from its link to its far point, the tip. Damping is per step, and tuned for 60 steps a second.
class ChainRope {
public:
    static constexpr int kCount = 5;

    /// It starts hanging straight down from (0, 0).
    ChainRope(double segmentLength, double ringDiameter);

    Point nodePos(int index) const { return nodes_[index].pos; }
    Point ringCenter() const { return Point::lerp(link().pos, tip().pos, 0.5); }
    /// From the anchor to the tip.
    double length() const { return tip().distAlongChain; }

    void translate(Point by);
    void lineUpAt(double x);

    /// One step, swinging freely.
    void hang(Point anchor, double dt) { hangAll(anchor, dt, true); }
    /// One step with a finger on the ring. Pulled beyond its length, the chain leaves the anchor.
    void hold(Point anchor, Point finger, double dt);
    void pullStart();
    /// Gives the kick of a chain let go.
    void pullStop();
    void jostle(Rand& rand);

private:
    struct Node {
        void hangFrom(Point parentPos, double dt, bool clampHeight);

        Point pos;
        Point vel;
        double distToParent = 0;
        double distAlongChain = 0;
    };

    static constexpr int kLinkIndex = kCount - 2;
    static constexpr int kTipIndex = kCount - 1;

    const Node& link() const { return nodes_[kLinkIndex]; }
    const Node& tip() const { return nodes_[kTipIndex]; }
    void hangAll(Point anchor, double dt, bool clampHeight);
    void stretchBetween(Point from, Point to, int lastIndex);
    void steerByRim(Point anchor, Point finger);

    std::array<Node, kCount> nodes_;
};

}  // namespace kestrova
