/*
 * Shows the budget of the day that has ended and waits for the player to go to sleep. The budget
 * entity then hands back the family, and the click handler chooses between an ending and the next
 * day.
 */
#include "play/screen/NightScreen.h"

#include <utility>

#include "app/ent/EntEnv.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/StoryState.h"
#include "play/day/Day.h"
#include "play/night/ent/BudgetEnt.h"

namespace kestrova {

NightScreen::NightScreen(Ent& parent, AlltimeStats& alltimeStats, std::shared_ptr<StoryState> storyState,
                         std::shared_ptr<Day> day)
    : GameScreen(parent), storyState_(std::move(storyState)), day_(std::move(day)) {
    songId = "Theme";
    // Beneath the report, whose art keeps the button's corner clear.
    enablePause();
    budgetEnt_ = add<BudgetEnt>(alltimeStats, *storyState_, day_->getSummary(),
                                [this](Family& family) { onClickSleep(family); });
    alltimeStats.publishStats();
}

void NightScreen::onClickSleep(Family& family) {
    // Comes before the question about an ending, which is thus put to the family as the budget
    // leaves it.
    family.applyBudget();
    if (const auto& endId = family.wantEndId()) {
        env().gameTransition.fadeToEnd(*endId);
    } else {
        env().gameTransition.advanceToNextDay();
    }
}

bool NightScreen::restoreFromStash(const StashedGame&) {
    // A player who comes back to a stashed game gets the report without its reveal.
    budgetEnt_->skipRevealAnimation();
    return true;
}

void NightScreen::update() {
    storyState_->incPlaytime(env().clock.dt());
}

}  // namespace kestrova
