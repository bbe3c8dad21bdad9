#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Rand;
class Xml;

/// What a figure at the border shows while it is on a path. H is for moving across, V for moving up or down.
struct Anim {
    explicit Anim(const Xml& element);

    std::string id;
    /// Appended to the figure's name to find its tiles; "-Idle" means its own idle tile.
    std::string tileSuffixH;
    std::string tileSuffixV;
    /// An animation that does not loop ends the path when it runs out.
    bool loop = true;
    /// 0 is a still picture.
    double fpsH = 0;
    double fpsV = 0;
    std::optional<std::string> sound;
    bool death = false;
    Point offset;
};

/// One walker's own copy of a route across the border view.
struct Path {
    /// Scatters the points that ask for it with draws from `rand`.
    Path(Rand& rand, const Xml& element, Anim anim);

    std::string id;
    std::vector<Point> points;
    double length = 0;
    /// The path to take when this one ends.
    std::optional<std::string> next;
    /// The equal stretches that a queue moves up by; the walker sets it.
    int numStops = 1;
    /// Pixels a second.
    double moveSpeed = 10;
    std::optional<std::string> startEvent;
    std::optional<std::string> endEvent;
    std::optional<std::string> dieEvent;
    std::optional<std::string> sound;
    Anim anim;
    /// The figure plays its animation on the first point, then jumps to the last.
    bool snap = false;
    /// Seconds before the figure moves.
    double delay = 0;
    /// Seconds after which the path ends wherever the figure is; 0 is no limit.
    double hold = 0;
    /// The figure starts at its first stop instead of walking there.
    bool warp = false;
    /// Fixes the way that the figure looks: "left" mirrors it, anything else does not.
    std::optional<std::string> face;

    bool hasPoints() const { return !points.empty(); }
    /// Both throw for a path without points. Past the end lies the last point.
    Point firstPoint() const;
    Point getOnPath(double dist) const;
    double getDistForStop(double stop) const;
};

}  // namespace kestrova
