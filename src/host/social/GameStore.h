#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrova {

/// What is asked of a store's game service. All ids here are the store's own. Every request is answered once, later,
/// from inside processFrame.
class GameStore {
public:
    enum class SignInStatus { Success, Canceled, Other };

    struct Achievement {
        std::string id;
        bool completed = false;
    };

    /// The global, all-time view of one leaderboard.
    struct Scores {
        bool isEmpty = true;
        int localUserScore = 0;
        int localUserRank = 0;
    };

    using Done = std::function<void(bool success)>;

    virtual ~GameStore() = default;

    virtual bool isAuthenticated() const = 0;
    virtual std::string localUserId() const = 0;

    /// Signs in without asking the player anything.
    virtual void authenticate(Done done) = 0;
    virtual void signInManually(std::function<void(SignInStatus)> done) = 0;

    virtual void loadAchievements(std::function<void(const std::vector<Achievement>&)> done) = 0;
    virtual void reportProgress(const std::string& achievementId, int percent, Done done) = 0;

    /// Answers none on failure.
    virtual void loadScores(const std::string& leaderboardId, std::function<void(std::optional<Scores>)> done) = 0;
    virtual void reportScore(int score, const std::string& leaderboardId, Done done) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;

    virtual void processFrame() = 0;
};

}  // namespace kestrova
