#pragma once

#include <functional>
#include <memory>

#include "app/plat/GameParams.h"
#include "app/plat/IGame.h"

namespace kestrova {

/// How the host comes by its game. The parameters outlive the game that is made from them, which may change them.
struct GameFactory {
    using Make = std::function<std::unique_ptr<IGame>(GameParams& params)>;

    /// The game that a person plays.
    Make makeGame;
    /// Tried first: the automated player when a plan asks for it, else null. May be left empty.
    Make makePlannedGame;
    /// The automated player with its default plan, for a game that wants a soak. May be left empty.
    Make makeSoakGame;
};

}  // namespace kestrova
