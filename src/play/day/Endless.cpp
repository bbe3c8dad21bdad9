/*
 * Runs one scored endless game on its own clock. start() sets it going, update() moves it on each
 * frame, and handleAction() turns verdicts into score and time in between. Running out of time, a
 * negative score or an action that ends the game all lead to queEnd(), whose countdown update()
 * carries through to end().
 */
#include "play/day/Endless.h"

#include <algorithm>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "play/AlltimeStats.h"
#include "play/GameTransition.h"
#include "play/day/EndlessResult.h"

namespace kestrova {

Endless::Endless(Speaker& speaker, AlltimeStats& alltimeStats, GameTransition& gameTransition, const EndlessId& id,
                 int randomSeed)
    : id(id),
      style(this->id.getStyle()),
      course(this->id.getCourse()),
      randomSeed(randomSeed),
      speaker_(speaker),
      alltimeStats_(alltimeStats),
      gameTransition_(gameTransition) {}

void Endless::start() {
    clock.start();
    running = true;
}

void Endless::update() {
    if (!running) return;
    clock.update();
    if (endCountdown > 0) {
        // The clock keeps running during the countdown, so the reported time includes that delay.
        endCountdown -= clock.dt();
        if (endCountdown <= 0) end();
    } else if (style.hasTimeLimit() && clock.time() > style.timeLimit) {
        queEnd();
    }
}

void Endless::handleAction(std::string_view actionId) {
    const EndlessAction* action = style.getAction(actionId);
    if (endCountdown > 0 || !action) return;
    // Holds the count before this action, 0 the first time. With a scoreDeltaDelta of 2, the third
    // such action adds 4 to the scaled score.
    const int earlier = actionCounts_[std::string(actionId)]++;

    if (action->scoreDelta != 0) {
        const int gained =
            style.scoreScale.transform(action->scoreDelta, clock.time()) + earlier * action->scoreDeltaDelta;
        score += gained;
        scoreMax = std::max(score, scoreMax);
        notify(Notification::Kind::ADD_SCORE, gained);
        if (score < 0) queEnd();
    }
    if (action->timeDelta != 0) {
        // A timeDelta of -10 at 60 seconds moves the clock to 70, nearer the limit.
        clock.setTime(clock.time() - action->timeDelta);
        notify(Notification::Kind::LOSE_TIME, action->timeDelta);
    }
    if (action->endGame) queEnd();
}

void Endless::queEnd() {
    constexpr double kEndDelay = 5;

    // A second call neither restarts the countdown nor sounds the horn again.
    if (endCountdown > 0 || !running) return;
    endCountdown = kEndDelay;
    speaker_.play("border-foghorn");
    notify(Notification::Kind::END_GAME);
}

void Endless::end(bool fromMenu) {
    if (!running && !fromMenu) return;
    running = false;
    const int reported = style.reportScoreMax ? scoreMax : score;
    alltimeStats_.addScore(id.toLeaderboardId(), ScoreEntry{reported, Num::toInt(clock.time())});
    gameTransition_.fadeToEndlessResult({style, course, reported, clock.time()});
}

void Endless::notify(Notification::Kind kind, int amount) const {
    if (whenNotifyScoreboard) whenNotifyScoreboard({kind, amount});
}

}  // namespace kestrova
