/*
 * Builds a day's booth and border as children of the screen, with a tutor when the day asks for
 * one, and saves or restores the first two together.
 */
#include "play/screen/DayScreen.h"

#include <utility>

#include "data/Db.h"
#include "play/day/Day.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/tutor/Tutor.h"
#include "play/day/border/Border.h"
#include "play/stash/Stash.h"

namespace kestrova {

// `day` has been moved from by the time the members are made, so they take `*keptDay`.
DayScreen::DayScreen(Ent& parent, const BoothEnvRun& run, std::shared_ptr<Day> day)
    : DayKeeper{std::move(day)},
      GameScreen(parent),
      booth_(add<Booth>(run, *keptDay)),
      border_(add<Border>(*keptDay, *booth_, keptDay->borderRand)) {
    // While the screen is still black, rather than when the first traveller comes.
    run.db.faceLib.prepareSheets();
    if (keptDay->wantBoothTutorial()) tutor_ = add<Tutor>(*booth_, *border_);
    enablePause(true);
}

StashedDayScreen DayScreen::makeStash() const {
    return {booth_->makeStash(), border_->makeStash()};
}

// The booth is restored first, and a failure at any step returns false with the tutor left alone;
// success aborts it.
bool DayScreen::restoreFromStash(const StashedGame& stashedGame) {
    const auto& stash = stashedGame.dayScreen;
    if (!stash || !booth_->restoreFromStash(stash->booth) || !border_->restoreFromStash(stash->border)) return false;
    if (tutor_) tutor_->abort();
    return true;
}

}  // namespace kestrova
