#pragma once

#include <memory>
#include <string>

namespace kestrova {

class PlatformSocialLocalAchievements;
class PlatformSocialLocalLeaderboards;

/// The adapter of one concrete game service. It answers through the caches: a pull ends, for each id, in
/// setFromPull, setEmptyFromPull or retryPull; a push ends in setFromPush or retryPush.
class PlatformSocialService {
public:
    virtual ~PlatformSocialService() = default;

    virtual std::string versionCode() const { return {}; }

    /// Called again, with new caches, whenever the game is rebuilt.
    virtual void connect(std::shared_ptr<PlatformSocialLocalAchievements> localAchievements,
                         std::shared_ptr<PlatformSocialLocalLeaderboards> localLeaderboards) {
        localAchievements_ = std::move(localAchievements);
        localLeaderboards_ = std::move(localLeaderboards);
    }
    virtual bool isConnected() const { return false; }
    virtual void attemptManualConnectIfNotConnected() {}
    virtual void processFrame() {}

    virtual void pullAchievements() {}
    virtual void pushAchievement(const std::string& /*achievementId*/) {}
    virtual void clearAchievements() {}

    virtual bool hasLeaderboards() const { return false; }
    virtual void pullLeaderboards() {}
    virtual void pushLeaderboard(const std::string& /*leaderboardId*/, int /*score*/, int /*time*/) {}
    virtual void showLeaderboard(const std::string& /*leaderboardId*/) {}

    virtual void reportStat(const std::string& /*name*/, int /*value*/) {}

    /// Seconds on a clock that never goes back. The caches time their retries by it.
    virtual double time() const;

protected:
    /// Null until connected.
    std::shared_ptr<PlatformSocialLocalAchievements> localAchievements_;
    std::shared_ptr<PlatformSocialLocalLeaderboards> localLeaderboards_;
};

}  // namespace kestrova
