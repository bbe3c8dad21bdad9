#pragma once

#include <vector>

#include "app/Clock.h"
#include "app/Unbug.h"
#include "app/ent/Drawer.h"
#include "app/ent/Input.h"
#include "app/ent/QuadIter.h"
#include "app/ent/Trunk.h"

namespace kestrova {

/// An entity tree with its input and drawer, but none of the game's services: its entities cannot use `env()`.
struct BareTree {
    static constexpr double kFrameTime = 1.0 / 60;

    Clock clock;
    Unbug unbug;
    Trunk trunk{clock, unbug};
    HostState host;
    Input input{Rect(0, 0, 570, 320)};
    Drawer drawer;

    BareTree() { clock.update(); }

    /// Updates, reacts and draws, in the game's order.
    void frame(double dt = kFrameTime) {
        input.update(host);
        clock.update(dt);
        trunk.update();
        trunk.react(input);
        drawer.reset();
        trunk.draw(drawer);
    }

    /// What is in the drawer, invalid quads included.
    std::vector<Quad> quads() const {
        std::vector<Quad> all;
        for (QuadIter iter = QuadIter().begin(drawer); iter.hasNext();) all.push_back(iter.next());
        return all;
    }
};

}  // namespace kestrova
