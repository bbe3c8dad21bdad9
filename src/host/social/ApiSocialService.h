#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/plat/PlatformSocialService.h"
#include "host/social/GameStore.h"

namespace kestrova {

/// Connects the game's caches to a store's game service: it signs in silently at the start, asks the player to sign in
/// when something needs it, and translates between the game's ids and the store's.
///
/// It owns the store, so no answer can arrive after it is gone; an answer goes to whichever caches are current.
class ApiSocialService : public PlatformSocialService {
public:
    explicit ApiSocialService(std::unique_ptr<GameStore> store) : store_(std::move(store)) {}

    void addId(std::string gameId, std::string apiId);

    std::string versionCode() const override { return "A"; }
    void connect(std::shared_ptr<PlatformSocialLocalAchievements> localAchievements,
                 std::shared_ptr<PlatformSocialLocalLeaderboards> localLeaderboards) override;
    bool isConnected() const override { return active(); }
    void attemptManualConnectIfNotConnected() override;
    void processFrame() override { store_->processFrame(); }

    void pullAchievements() override;
    void pushAchievement(const std::string& achievementId) override;
    /// Stores do not allow it, so this only logs.
    void clearAchievements() override;

    bool hasLeaderboards() const override { return active(); }
    void pullLeaderboards() override;
    void pushLeaderboard(const std::string& leaderboardId, int score, int time) override;
    void showLeaderboard(const std::string& leaderboardId) override;

private:
    enum class ManualSignInReason { General, Leaderboard, Achievement };

    /// The last manual sign-in that was cancelled or failed.
    struct Refusal {
        ManualSignInReason reason;
        double time;
    };

    bool active() const { return localAchievements_ && store_->isAuthenticated(); }
    void handleAuthenticateResult();
    /// Whether a sign-in is now under way.
    bool startManualSignIn(ManualSignInReason reason);
    void finishManualSignIn(ManualSignInReason reason, GameStore::SignInStatus status);

    /// An id that is not in the table passes through.
    std::string toApiId(const std::string& gameId) const;
    std::string toGameId(const std::string& apiId) const;

    std::unique_ptr<GameStore> store_;
    std::vector<std::pair<std::string, std::string>> gameToApiIds_;
    bool isAttemptingManualSignIn_ = false;
    std::optional<Refusal> refusal_;
};

}  // namespace kestrova
