#pragma once

#include <functional>
#include <string_view>

#include "app/Clock.h"
#include "app/Maps.h"
#include "data/story/EndlessLib.h"

namespace kestrova {

class AlltimeStats;
class GameTransition;
class Speaker;

/// A run of the endless mode: one day of a course, scored in a style. It turns the verdict on each traveller into
/// score and time, and at the end reports the score and asks for the result screen.
class Endless {
public:
    /// What the scoreboard is told.
    struct Notification {
        enum class Kind { ADD_SCORE, LOSE_TIME, END_GAME };

        Kind kind;
        /// Points or seconds; negative for a loss.
        int amount = 0;

        bool operator==(const Notification&) const = default;
    };

    Endless(Speaker& speaker, AlltimeStats& alltimeStats, GameTransition& gameTransition, const EndlessId& id,
            int randomSeed);

    /// Starts the clock at 0.
    void start();
    /// Once a frame.
    void update();
    /// "process", "detain" or "mistake". Ignored when the style does not score it, and once the end is queued.
    void handleAction(std::string_view actionId);
    /// Sounds the horn, and ends the run a few seconds later.
    void queEnd();
    /// Only from the menu does it end a run that is not running.
    void end(bool fromMenu = false);

    const EndlessId id;
    const EndlessStyle& style;
    const EndlessCourse& course;
    const int randomSeed;
    /// The run's own time, which actions may move.
    Clock clock;
    int score = 0;
    int scoreMax = 0;
    bool running = false;
    /// Seconds to the end; 0 until it is queued.
    double endCountdown = 0;

    std::function<void(const Notification&)> whenNotifyScoreboard;

private:
    void notify(Notification::Kind kind, int amount = 0) const;

    Speaker& speaker_;
    AlltimeStats& alltimeStats_;
    GameTransition& gameTransition_;
    NameMap<int> actionCounts_;
};

}  // namespace kestrova
