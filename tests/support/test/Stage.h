#pragma once

#include <vector>

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/QuadIter.h"
#include "play/Bootstrap.h"
#include "support/data/TestPlatform.h"
#include "support/test/Driver.h"

namespace kestrova {

/// The real services and content with an empty tree and no Game: add a scene to `root()` and play it.
class Stage : public Driver {
public:
    explicit Stage(PlatformKind kind = PlatformKind::DESKTOP, int seed = 1) : Stage(TestDevice(kind), seed) {}
    explicit Stage(TestDevice device, int seed = 1);

    EntEnv& env() { return bootstrap.entEnv(); }

    Ent& root() override { return env().trunk; }
    void update(Input& input) override;
    QuadIter& draw() override;

    TestDevice device;
    Bootstrap bootstrap;
    /// The transition requests made so far. None of them has any effect.
    std::vector<GameTransitionKind> requests;

private:
    Drawer drawer_;
    QuadIter quadIter_;
};

}  // namespace kestrova
