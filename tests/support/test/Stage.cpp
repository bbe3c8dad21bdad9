/*
 * Runs a bare entity tree without a game around it, and records requested screen changes instead
 * of carrying them out.
 */
#include "support/test/Stage.h"

namespace kestrova {

Stage::Stage(TestDevice inDevice, int seed) : device(std::move(inDevice)), bootstrap(*device.platform, {}, seed) {
    bootstrap.gameTransition.whenCalled = [this](const GameTransitionKind& kind) { requests.push_back(kind); };
    attachInput(bootstrap.layout);
}

void Stage::update(Input& input) {
    env().clock.update();
    env().trunk.update();
    bootstrap.music.update();
    // Input reaches the tree after its update, so it acts on this frame's positions.
    env().trunk.react(input);
    bootstrap.speaker.update();
}

QuadIter& Stage::draw() {
    drawer_.reset();
    env().trunk.draw(drawer_);
    return quadIter_.begin(drawer_);
}

}  // namespace kestrova
