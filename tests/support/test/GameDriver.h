#pragma once

#include <memory>

#include "app/ent/EntEnv.h"
#include "play/Game.h"
#include "play/screen/GameScreen.h"
#include "support/data/TestPlatform.h"
#include "support/test/Driver.h"

namespace kestrova {

/// A whole game on a test device, started as the host would start it.
class GameDriver : public Driver {
public:
    explicit GameDriver(PlatformKind kind = PlatformKind::DESKTOP, int seed = 1) : GameDriver(TestDevice(kind), seed) {}
    explicit GameDriver(TestDevice device, int seed = 1);

    /// Quits, and starts again on the same disk.
    void restart();
    /// The same, but the old game gets no chance to store anything.
    void killAndRestart();

    Game& game() { return *game_; }
    Bootstrap& bootstrap() { return game_->bootstrap(); }
    const GameTransition& transition() { return bootstrap().gameTransition; }

    /// The current screen when it is a T, else null.
    template <class T>
    T* screen() {
        return dynamic_cast<T*>(game_->gameScreen());
    }
    /// Runs until a T is shown and has faded in.
    template <class T>
    [[nodiscard]] bool waitForScreen(double seconds = 60) {
        return waitUntil([&] { return screen<T>() && isSettled(); }, seconds);
    }

    Ent& root() override { return game_->trunk(); }
    void update(Input& input) override { game_->update(input); }
    QuadIter& draw() override { return game_->draw(); }

    TestDevice device;

private:
    bool isSettled() const;

    int seed_;
    std::unique_ptr<Game> game_;
};

}  // namespace kestrova
