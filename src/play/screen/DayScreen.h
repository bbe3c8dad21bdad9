#pragma once

#include <memory>

#include "play/screen/GameScreen.h"

namespace kestrova {

class Booth;
class Border;
class Day;
class Tutor;
struct BoothEnvRun;
struct StashedDayScreen;

/// Keeps a day alive for a screen. As a base it outlasts the screen's children, which a member would not.
struct DayKeeper {
    std::shared_ptr<Day> keptDay;
};

/// One working day: the border view above the booth, and on a phone's first day the tutorial.
class DayScreen : private DayKeeper, public GameScreen {
public:
    /// The run must outlive the screen.
    DayScreen(Ent& parent, const BoothEnvRun& run, std::shared_ptr<Day> day);

    Day& day() const { return *keptDay; }
    Booth& booth() const { return *booth_; }
    Border& border() const { return *border_; }
    /// Null on every other day.
    Tutor* tutor() const { return tutor_.get(); }

    StashedDayScreen makeStash() const;
    bool restoreFromStash(const StashedGame& stashedGame) override;

private:
    std::shared_ptr<Booth> booth_;
    std::shared_ptr<Border> border_;
    std::shared_ptr<Tutor> tutor_;
};

}  // namespace kestrova
