// How the game writes the snapshot of an interrupted day and resumes from it.

#include "app/Failure.h"
#include "app/Trace.h"
#include "play/Game.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/screen/DayScreen.h"
#include "play/screen/UnstashOverlay.h"
#include "play/stash/Stash.h"

namespace kestrova {

// Records the platform kind, which `restoreFromStash` compares before it uses anything else.
StashedGame Game::beginStash(StashedGameScreen screen) const {
    StashedGame stash(bootstrap_.platform.kind, screen);
    stash.storyStateFacts = bootstrap_.storyState()->facts;
    return stash;
}

// Without a day, a day screen or the day's consent it does nothing, and an earlier snapshot stays
// as it was.
void Game::stashSaveDay() {
    auto* dayScreen = dynamic_cast<DayScreen*>(gameScreen_.get());
    if (!day_ || !dayScreen || !day_->canStash()) return;
    StashedGame stash = beginStash(StashedGameScreen::DAY);
    stash.day = day_->makeStash();
    stash.dayScreen = dayScreen->makeStash();
    bootstrap_.saveManager.setStashedGame(stash);
}

// Stores the day alone, with no state of a screen.
void Game::stashSaveNight() {
    if (!day_) return;
    StashedGame stash = beginStash(StashedGameScreen::NIGHT);
    stash.day = day_->makeStash();
    bootstrap_.saveManager.setStashedGame(stash);
}

void Game::stashSaveEnd(const std::string& endId) {
    StashedGame stash = beginStash(StashedGameScreen::END);
    stash.endId = endId;
    bootstrap_.saveManager.setStashedGame(stash);
}

// False means that the caller must provide a screen. A plain refusal, such as another platform
// kind, keeps the snapshot; only a `Failure` deletes it.
bool Game::restoreStoredStash() {
    const auto stash = bootstrap_.saveManager.getStashedGame();
    if (!stash) return false;
    try {
        return restoreFromStash(*stash);
    } catch (const Failure& failure) {
        // It names something that the content no longer has. Kept, it would stop every launch.
        Trace::error("Game", "Restore failed: {}", failure.what());
        bootstrap_.saveManager.deleteStashedGame();
        return false;
    }
}

// Story and day come first, because the screen is built from them; without `day_`, `getDaySafe`
// would start a fresh day.
bool Game::restoreFromStash(const StashedGame& stash) {
    if (stash.platformKind != bootstrap_.platform.kind) return false;

    bootstrap_.storyState()->restoreFromStash(*stash.storyStateFacts);
    day_.reset();
    if (stash.day) {
        day_ = std::make_shared<Day>(bootstrap_.dayRun(), stash.day->id);
        if (!day_->restoreFromStash(*stash.day)) return false;
    }

    // Applied directly, not queued, since `queueScreenChange` could overwrite or delete the
    // snapshot being restored.
    switch (stash.screen) {
        case StashedGameScreen::DAY: applyScreenChange({"day"}); break;
        case StashedGameScreen::NIGHT: applyScreenChange({"night"}); break;
        case StashedGameScreen::END: applyScreenChange({"end", transition::FadeToEnd{*stash.endId}}); break;
    }
    if (!gameScreen_->restoreFromStash(stash)) return false;

    UnstashOverlay::show(*gameScreen_);
    return true;
}

}  // namespace kestrova
