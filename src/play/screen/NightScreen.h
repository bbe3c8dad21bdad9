#pragma once

#include <memory>

#include "play/screen/GameScreen.h"

namespace kestrova {

class AlltimeStats;
class BudgetEnt;
class Day;
class Family;
class StoryState;

/// The end of a day: the family's budget, and then the next morning or an ending.
class NightScreen : public GameScreen {
public:
    NightScreen(Ent& parent, AlltimeStats& alltimeStats, std::shared_ptr<StoryState> storyState,
                std::shared_ptr<Day> day);

    const std::shared_ptr<Day>& day() const { return day_; }
    const std::shared_ptr<StoryState>& storyState() const { return storyState_; }
    BudgetEnt& budgetEnt() const { return *budgetEnt_; }

    bool restoreFromStash(const StashedGame& stashedGame) override;
    void update() override;

private:
    void onClickSleep(Family& family);

    std::shared_ptr<StoryState> storyState_;
    std::shared_ptr<Day> day_;
    std::shared_ptr<BudgetEnt> budgetEnt_;
};

}  // namespace kestrova
