#pragma once

#include <map>
#include <memory>

#include "app/plat/PlatformDisk.h"
#include "host/social/GameStore.h"

namespace kestrova {

/// A game service for machines that have none. It keeps the achievements and the best scores among the saves, signs
/// anybody in, and ranks its only player first.
class LocalGameStore : public GameStore {
public:
    static constexpr std::string_view kStorageName = "service";

    explicit LocalGameStore(std::shared_ptr<PlatformDisk> disk);

    bool isAuthenticated() const override { return isAuthenticated_; }
    std::string localUserId() const override { return "local"; }
    void authenticate(Done done) override;
    void signInManually(std::function<void(SignInStatus)> done) override;
    void loadAchievements(std::function<void(const std::vector<Achievement>&)> done) override;
    void reportProgress(const std::string& achievementId, int percent, Done done) override;
    void loadScores(const std::string& leaderboardId, std::function<void(std::optional<Scores>)> done) override;
    void reportScore(int score, const std::string& leaderboardId, Done done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void processFrame() override;

    /// Stands in for a leaderboard screen.
    std::function<void(const std::string& text)> whenShow;

private:
    /// The highest value ever reported, by kind and id.
    using Records = std::map<std::string, int>;

    void load();
    void report(const std::string& key, int value, Done done);
    std::optional<int> bestScore(const std::string& leaderboardId) const;

    std::shared_ptr<PlatformDisk> disk_;
    Records records_;
    std::vector<std::function<void()>> answers_;
    int framesUntilAnswers_ = 0;
    bool isAuthenticated_ = false;
};

}  // namespace kestrova
