/*
 * Owns one game at a time and replaces it on a restart, while the device, and with it the disk,
 * stays the same.
 */
#include "support/test/GameDriver.h"

namespace kestrova {

GameDriver::GameDriver(TestDevice inDevice, int seed) : device(std::move(inDevice)), seed_(seed) {
    killAndRestart();
}

void GameDriver::restart() {
    game_->flush();
    killAndRestart();
}

void GameDriver::killAndRestart() {
    const bool handheld = device.platform->kind != PlatformKind::DESKTOP;
    // The old game is destroyed first; the assignment alone would build the new one while the old
    // still lived.
    game_.reset();
    game_ = std::make_unique<Game>(GameParams{.platform = device.platform,
                                              .randomSeed = seed_,
                                              .restoreFromStashIfPossible = handheld,
                                              .allowPhoneTabletPlatformChange = handheld});
    // The layout belongs to the new game, so the input must be attached again.
    attachInput(bootstrap().layout);
}

bool GameDriver::isSettled() const {
    return game_->stater().isInState("on") && !game_->stater().isInTransition();
}

}  // namespace kestrova
