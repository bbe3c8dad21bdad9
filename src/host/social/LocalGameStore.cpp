/*
 * Plays the part of a game service by keeping one integer per achievement or leaderboard in a
 * single stored text of key=value lines. Reports go through one routine that keeps the highest
 * value and writes the whole text before memory changes. Answers are queued and run from
 * processFrame, so callers see the same delayed replies as from a real store.
 */
#include "host/social/LocalGameStore.h"

#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "app/Num.h"

namespace kestrova {
namespace {

const std::string kAchievementPrefix = "achievement:";
const std::string kScorePrefix = "score:";

/// A failed report comes straight back, so the bad news is held up to keep a full disk from being tried every frame.
constexpr int kFramesAfterFailedWrite = 600;

}  // namespace

LocalGameStore::LocalGameStore(std::shared_ptr<PlatformDisk> disk) : disk_(std::move(disk)) {
    load();
}

void LocalGameStore::load() {
    // Missing storage reads as no lines, which leaves the records empty.
    std::istringstream lines(disk_->getPersistentString(kStorageName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the last equals sign, so an id may contain one itself: "score:a=b=70" gives
        // the key "score:a=b" and the value 70. A line with no equals sign or no valid number is
        // skipped.
        const std::size_t split = line.rfind('=');
        const auto value = split == line.npos ? std::nullopt : Num::tryParseInt(line.substr(split + 1));
        if (value) records_[line.substr(0, split)] = *value;
    }
}

// A value that is not higher than the stored one succeeds without touching the disk. With 70
// stored, a report of 50 answers true and leaves 70.
void LocalGameStore::report(const std::string& key, int value, Done done) {
    bool success = true;
    if (!records_.contains(key) || records_.at(key) < value) {
        // Works on a copy so that a failed write leaves the records as they were. Otherwise the
        // retry would find its value already present and succeed without ever saving it.
        Records changed = records_;
        changed[key] = value;
        std::string text;
        for (const auto& [name, best] : changed) text += fmt::format("{}={}\n", name, best);

        success = disk_->setPersistentString(kStorageName, text);
        if (success) records_ = std::move(changed);
    }
    // Holds up the whole queue, including answers to other requests that were already waiting.
    if (!success) framesUntilAnswers_ = kFramesAfterFailedWrite;
    answers_.push_back([done, success] { done(success); });
}

std::optional<int> LocalGameStore::bestScore(const std::string& leaderboardId) const {
    const auto found = records_.find(kScorePrefix + leaderboardId);
    return found == records_.end() ? std::nullopt : std::optional(found->second);
}

void LocalGameStore::authenticate(Done done) {
    isAuthenticated_ = true;
    answers_.push_back([done] { done(true); });
}

void LocalGameStore::signInManually(std::function<void(SignInStatus)> done) {
    // Nobody can cancel here, so the only result is Success.
    authenticate([done](bool) { done(SignInStatus::Success); });
}

void LocalGameStore::loadAchievements(std::function<void(const std::vector<Achievement>&)> done) {
    // The records are read when the answer runs, so a report made after the request but before the
    // next answering frame is included.
    answers_.push_back([this, done] {
        std::vector<Achievement> achievements;
        for (const auto& [key, percent] : records_) {
            if (key.starts_with(kAchievementPrefix)) {
                achievements.push_back({key.substr(kAchievementPrefix.size()), percent >= 100});
            }
        }
        done(achievements);
    });
}

void LocalGameStore::reportProgress(const std::string& achievementId, int percent, Done done) {
    report(kAchievementPrefix + achievementId, percent, std::move(done));
}

void LocalGameStore::loadScores(const std::string& leaderboardId, std::function<void(std::optional<Scores>)> done) {
    answers_.push_back([this, leaderboardId, done] {
        const auto best = bestScore(leaderboardId);
        // A leaderboard without a record answers with default Scores, whose isEmpty is true. None
        // would mean a failure and make the caller retry.
        done(best ? Scores{.isEmpty = false, .localUserScore = *best, .localUserRank = 1} : Scores{});
    });
}

void LocalGameStore::reportScore(int score, const std::string& leaderboardId, Done done) {
    report(kScorePrefix + leaderboardId, score, std::move(done));
}

void LocalGameStore::showLeaderboard(const std::string& leaderboardId) {
    const auto best = bestScore(leaderboardId);
    if (whenShow) whenShow(leaderboardId + "\n\n" + (best ? fmt::format("Best score: {}", *best) : "No score yet"));
}

void LocalGameStore::processFrame() {
    // With the count at 600, the next 600 calls only count down and the 601st gives the answers.
    if (framesUntilAnswers_ > 0) {
        --framesUntilAnswers_;
        return;
    }
    // The queue is emptied before the answers run, because a callback may make a new request. That
    // one lands in the fresh queue and waits for a later frame instead of changing the list being
    // walked.
    for (const auto& answer : std::exchange(answers_, {})) answer();
}

}  // namespace kestrova
