/*
 * Passes the requests of the game's caches to a store and writes the store's answers back into
 * them. connect starts a silent sign-in, and once the store is authenticated both achievements and
 * leaderboards are pulled. A push made while signed out may start a manual sign-in and queue
 * itself for a retry; that sign-in ends in the same handler as the silent one. Ids are translated
 * to the store's on the way out, and loaded achievements are translated back.
 */
#include "host/social/ApiSocialService.h"

#include "app/Trace.h"
#include "app/plat/PlatformSocialLocal.h"

namespace kestrova {
namespace {

constexpr std::string_view kLogName = "Social";

/// How long a player who declined to sign in is left in peace.
constexpr double kManualSignInCancelOrErrorDelayBeforeRetry = 30;

std::string_view resultName(GameStore::SignInStatus status) {
    if (status == GameStore::SignInStatus::Success) return "Success";
    return status == GameStore::SignInStatus::Canceled ? "Canceled" : "Error";
}

}  // namespace

// Duplicates are not checked. The lookups scan from the front, so the first pair added for an id
// wins.
void ApiSocialService::addId(std::string gameId, std::string apiId) {
    gameToApiIds_.emplace_back(std::move(gameId), std::move(apiId));
}

std::string ApiSocialService::toApiId(const std::string& gameId) const {
    for (const auto& [game, api] : gameToApiIds_) {
        if (game == gameId) return api;
    }
    Trace::always(kLogName, "Game id not found: {}", gameId);
    return gameId;
}

std::string ApiSocialService::toGameId(const std::string& apiId) const {
    for (const auto& [game, api] : gameToApiIds_) {
        if (api == apiId) return game;
    }
    Trace::always(kLogName, "Api id not found: {}", apiId);
    return apiId;
}

void ApiSocialService::connect(std::shared_ptr<PlatformSocialLocalAchievements> localAchievements,
                               std::shared_ptr<PlatformSocialLocalLeaderboards> localLeaderboards) {
    PlatformSocialService::connect(std::move(localAchievements), std::move(localLeaderboards));
    Trace::always(kLogName, "Authenticating");
    // The success flag is ignored because the handler asks the store itself, which lets silent and
    // manual sign-in share it.
    store_->authenticate([this](bool) { handleAuthenticateResult(); });
}

// Also runs after a manual sign-in that failed, in which case it logs and pulls nothing unless the
// store is authenticated after all.
void ApiSocialService::handleAuthenticateResult() {
    if (!active()) {
        Trace::always(kLogName, "Authentication failed");
        return;
    }
    Trace::always(kLogName, "Authenticated as {}", store_->localUserId());
    pullAchievements();
    pullLeaderboards();
}

void ApiSocialService::attemptManualConnectIfNotConnected() {
    if (!active()) startManualSignIn(ManualSignInReason::General);
}

// False tells a push that no sign-in is coming, so it queues no retry. True also covers a sign-in
// already under way: pushes made meanwhile are queued without asking the player twice.
bool ApiSocialService::startManualSignIn(ManualSignInReason reason) {
    if (!localAchievements_) return false;
    if (isAttemptingManualSignIn_) return true;
    // Only the same reason is held back. After a refusal for Leaderboard at time 100, leaderboard
    // pushes are turned away until 130, while an achievement push may ask at once. A single
    // refusal is kept, so a newer one for another reason replaces it.
    if (refusal_ && refusal_->reason == reason &&
        time() < refusal_->time + kManualSignInCancelOrErrorDelayBeforeRetry) {
        return false;
    }
    Trace::always(kLogName, "Attempting manual sign in");
    isAttemptingManualSignIn_ = true;
    store_->signInManually([this, reason](GameStore::SignInStatus status) { finishManualSignIn(reason, status); });
    return true;
}

void ApiSocialService::finishManualSignIn(ManualSignInReason reason, GameStore::SignInStatus status) {
    Trace::always(kLogName, "Manual sign in result: {}", resultName(status));
    if (status != GameStore::SignInStatus::Success) refusal_ = Refusal{reason, time()};
    // Cleared whatever the result was, or startManualSignIn would keep reporting a sign-in under
    // way and never ask again.
    isAttemptingManualSignIn_ = false;
    handleAuthenticateResult();
}

void ApiSocialService::pullAchievements() {
    if (!active()) return;
    store_->loadAchievements([this](const std::vector<GameStore::Achievement>& loaded) {
        NameMap<bool> completed;
        for (const auto& achievement : loaded) completed.try_emplace(toGameId(achievement.id), achievement.completed);
        // Walks the cache's ids and not the answer's, so an achievement the store left out is set
        // to false, and a store id the cache does not list has no effect.
        for (const std::string& id : localAchievements_->ids()) localAchievements_->setFromPull(id, completed[id]);
    });
}

// The callback captures the game id because the cache is keyed by it, while the store is given the
// translated one. A failed report is queued again only if the cache does not already hold true for
// the achievement.
void ApiSocialService::pushAchievement(const std::string& achievementId) {
    if (active()) {
        store_->reportProgress(toApiId(achievementId), 100, [this, achievementId](bool success) {
            if (success) {
                localAchievements_->setFromPush(achievementId, true);
            } else if (!localAchievements_->hasValueTrue(achievementId)) {
                localAchievements_->retryPush("Reporting progress failed", achievementId, true);
            }
        });
    } else if (startManualSignIn(ManualSignInReason::Achievement)) {
        localAchievements_->retryPush("Not signed in", achievementId, true);
    }
}

void ApiSocialService::clearAchievements() {
    if (active()) localAchievements_->error("CLEAR", "Not supported on Android");
}

void ApiSocialService::pullLeaderboards() {
    if (!active()) return;
    // Each leaderboard is a request of its own, so one that fails is retried alone and does not
    // hold up the others.
    for (const std::string& id : localLeaderboards_->ids()) {
        store_->loadScores(toApiId(id), [this, id](std::optional<GameStore::Scores> scores) {
            if (!scores) {
                localLeaderboards_->retryPull("Loading scores failed", id, kSocialRetryDelay);
            } else if (scores->isEmpty) {
                localLeaderboards_->setEmptyFromPull(id);
            } else {
                localLeaderboards_->setFromPull(id, {.score = scores->localUserScore, .rank = scores->localUserRank});
            }
        });
    }
}

// The store takes no time with a score, so the time is dropped here, and a retry carries the score
// alone.
void ApiSocialService::pushLeaderboard(const std::string& leaderboardId, int score, int /*time*/) {
    if (active()) {
        const std::string apiId = toApiId(leaderboardId);
        store_->reportScore(score, apiId, [this, leaderboardId, apiId, score](bool success) {
            Trace::always(kLogName, "Reporting to {} {}: {}", apiId, success ? "succeeded" : "failed", score);
            if (success) {
                localLeaderboards_->setFromPush(leaderboardId, {score});
            } else {
                localLeaderboards_->retryPush("Reporting the score failed", leaderboardId, {score});
            }
        });
    } else if (startManualSignIn(ManualSignInReason::Leaderboard)) {
        localLeaderboards_->retryPush("Not signed in", leaderboardId, {score});
    }
}

void ApiSocialService::showLeaderboard(const std::string& leaderboardId) {
    store_->showLeaderboard(toApiId(leaderboardId));
}

}  // namespace kestrova
