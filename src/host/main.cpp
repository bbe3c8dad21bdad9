/*
 * Starts the program by handing launch the command line and three ways to make a game: the normal
 * one, one that plays a plan taken from the disk and the command line, and one that plays the
 * default plan.
 */
#include <memory>

#include "host/Launch.h"
#include "play/Game.h"
#include "test/autoplay/AutoGame.h"

namespace kestrova {
namespace {

std::unique_ptr<IGame> makeGame(GameParams& params) {
    return std::make_unique<Game>(params);
}

std::unique_ptr<IGame> makePlannedGame(GameParams& params) {
    AutoPlan plan = AutoPlan::make(*params.platform->disk, params.commandLine);
    // An invalid plan gives null instead of a game.
    return plan.valid ? std::make_unique<AutoGame>(params, std::move(plan)) : nullptr;
}

std::unique_ptr<IGame> makeSoakGame(GameParams& params) {
    return std::make_unique<AutoGame>(params, AutoPlan::makeDefault());
}

}  // namespace
}  // namespace kestrova

int main(int argc, char** argv) {
    using namespace kestrova;
    return launch({argv, argv + argc}, {makeGame, makePlannedGame, makeSoakGame});
}
