#pragma once

#include <functional>

#include "app/Clock.h"
#include "play/day/border/CustomTile.h"

namespace kestrova {

/// A tile that flies in an arc. It is hidden until thrown, and flies until its owner hides it again.
class Grenade : public CustomTile {
public:
    Grenade(Atlas& atlas, const Clock& clock);

    /// Each is raised once: when it has fallen to the ground, and at the top of the arc.
    std::function<void(Grenade&)> whenHit;
    std::function<void(Grenade&)> whenDescend;

    void throwFrom(Point pos, Point vel);
    void step();

private:
    const Clock& clock_;
    double startY_ = 0;
    Point vel_;
};

}  // namespace kestrova
