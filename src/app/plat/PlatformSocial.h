#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

class PlatformSocialLocalAchievements;
class PlatformSocialLocalLeaderboards;
class PlatformSocialService;

/// The player's entry on one leaderboard.
struct PlatformSocialLeaderboardScore {
    int score = 0;
    int time = 0;
    /// 0 until a rank has been fetched.
    int rank = 0;

    /// The time takes no part, as services do not keep it.
    bool matches(const PlatformSocialLeaderboardScore& other) const {
        return score == other.score && rank == other.rank;
    }
    std::string toString() const;
};

/// The game's only door to the platform's game service: sign-in, achievements and leaderboards. Queries are answered
/// at once from local caches, which catch up with the service over the following frames. Without a service every
/// operation does nothing and every query answers false, 0 or none. No failure ever reaches the caller.
class PlatformSocial {
public:
    explicit PlatformSocial(std::shared_ptr<PlatformSocialService> service = nullptr);

    /// Starts new, empty caches for these ids and connects the service.
    void registerIds(std::vector<std::string> achievementIds, std::vector<std::string> leaderboardIds);

    bool isConnected() const;
    void attemptManualConnectIfNotConnected();

    /// Changes whenever a cached value does.
    int getGeneration() const;
    std::string versionCode() const;

    bool hasLeaderboards() const;
    void showLeaderboard(const std::string& leaderboardId);
    void reportLeaderboardScore(const std::string& leaderboardId, int score, int time);
    std::optional<PlatformSocialLeaderboardScore> getLeaderboardScore(const std::string& leaderboardId);

    void awardAchievement(const std::string& achievementId);
    bool getAchievementAwarded(const std::string& achievementId);
    void clearAchievements();

    void reportStat(const std::string& name, int value);

    /// Once per frame: delivers the service's answers and repeats what failed.
    void processFrame();

    /// Null when there is none.
    PlatformSocialService* service() const { return service_.get(); }

private:
    std::shared_ptr<PlatformSocialService> service_;
    std::shared_ptr<PlatformSocialLocalAchievements> localAchievements_;
    std::shared_ptr<PlatformSocialLocalLeaderboards> localLeaderboards_;
};

}  // namespace kestrova
