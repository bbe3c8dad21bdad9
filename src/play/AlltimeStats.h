#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

class EncryptedStore;
class PlatformSocial;

/// The outcome of an endless run; `time` is in whole seconds.
struct ScoreEntry {
    int score = 0;
    int time = 0;

    static std::optional<ScoreEntry> fromString(std::string_view text);
    std::string toString() const;

    /// Of two equal scores the longer run is the better.
    bool isBetterThan(const ScoreEntry& other) const;
};

struct RankedScoreEntry {
    std::string leaderboardId;
    int score = 0;
    int time = 0;
    /// -1 when the game service does not know the score.
    int rank = -1;
};

/// What outlives a story: counters, achievements and the best endless scores. It is also the game's only way to the
/// platform's game service. Changes are written a second after the last one, or by `flush`.
class AlltimeStats {
public:
    static const std::vector<std::string> kAllAchievementIds;
    static const std::vector<std::string> kAllLeaderboardIds;

    AlltimeStats(EncryptedStore& encryptedStore, std::shared_ptr<PlatformSocial> platformSocial);

    /// Once a frame, with the game clock's step.
    void update(double dt);

    /// Called from `update` when a new achievement is to be announced: once the game service has confirmed it, or at
    /// once when none is connected.
    std::function<void(const std::string& achievementId)> whenAchievementReady;

    /// Changes whenever scores or achievements did.
    int generation() const { return generation_; }

    int get(std::string_view statId) const;
    void inc(std::string_view statId, int delta = 1);
    void max(std::string_view statId, int val);
    void orBits(std::string_view statId, int val);
    /// Reports every counter to the game service.
    void publishStats();

    bool hasLeaderboards() const;
    void showLeaderboards(const std::string& leaderboardId);
    void connectToSocialIfNotConnected();
    void addScore(const std::string& leaderboardId, const ScoreEntry& entry);
    void addScoreLocal(const std::string& leaderboardId, const ScoreEntry& entry);
    /// The service's score when it has one, which then also enters the local table; else the local best.
    std::optional<RankedScoreEntry> getRankedScore(const std::string& leaderboardId);

    void awardAchievement(const std::string& achievementId);
    /// The ids earned so far, oldest first.
    std::vector<std::string> achievementIds() const;
    void clearAchievements();

    /// Writes now what is waiting to be written.
    void flush();

private:
    void load();
    void save();
    void queSave();
    void announceAchievements();
    std::optional<int> findInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    std::optional<ScoreEntry> getScoreInHash(const std::string& key) const;

    EncryptedStore& encryptedStore_;
    std::shared_ptr<PlatformSocial> platformSocial_;
    std::map<std::string, std::string, std::less<>> hash_;
    std::vector<std::string> pendingAchievementIds_;
    std::optional<double> saveCountdown_;
    int generation_ = 0;
    int internalGeneration_ = 0;
};

}  // namespace kestrova
