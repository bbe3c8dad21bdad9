/*
 * Keeps counters, best scores and earned achievements as strings in one map, which is stored as
 * XML under a single name. Changes restart a countdown that update runs down before saving, so a
 * burst of them costs one write. Scores and achievements are recorded locally first and then
 * passed to the platform's service. A generation number, built from the service's and a local one,
 * tells update when waiting achievements need another look and tells readers that something
 * changed.
 */
#include "play/AlltimeStats.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Failure.h"
#include "app/MapUtil.h"
#include "app/Num.h"
#include "app/StringUtil.h"
#include "app/Trace.h"
#include "app/plat/EncryptedStore.h"
#include "app/plat/PlatformSocial.h"

namespace kestrova {

namespace {

constexpr const char* kStoreName = "stats";
// The leading underscore sets this key and the score keys apart from the counters, and
// publishStats relies on it.
constexpr std::string_view kAchievementsKey = "_Achievements";
constexpr double kSaveDelay = 1;

std::string toScoreKey(const std::string& leaderboardId) {
    return "_Leaderboard:" + leaderboardId;
}

}  // namespace

// The text is "score,time", so "1200,95" gives score 1200 and time 95. Anything but two parts
// counts as no entry.
std::optional<ScoreEntry> ScoreEntry::fromString(std::string_view text) {
    const auto parts = StringUtil::split(text, ",");
    if (parts.size() != 2) return std::nullopt;
    return ScoreEntry{Num::parseInt(parts[0]), Num::parseInt(parts[1])};
}

std::string ScoreEntry::toString() const {
    return fmt::format("{},{}", score, time);
}

bool ScoreEntry::isBetterThan(const ScoreEntry& other) const {
    return score > other.score || (score == other.score && time > other.time);
}

const std::vector<std::string> AlltimeStats::kAllAchievementIds = {
    "ACH_TOKEN_DUNMARSK",      "ACH_TOKEN_KALVORIA",           "ACH_TOKEN_VESK",
    "ACH_TOKEN_TREVANY",       "ACH_TOKEN_HOLLMARK",           "ACH_TOKEN_SADRIN",
    "ACH_TOKEN_UNITEDPALVANE", "ACH_END_TURNEDOVERNYCTARDOCS", "ACH_END_KILLEDTARGET",
    "ACH_APT_CLASS5",          "ACH_END_HELPNYCTARHOLDFIRE",   "ACH_END_ESCAPE",
    "ACH_END_IGNORENYCTAR",
};

const std::vector<std::string> AlltimeStats::kAllLeaderboardIds = {
    "Timed Course 1",      "Timed Course 2",      "Timed Course 3",      "Timed Course 4",
    "Perfection Course 1", "Perfection Course 2", "Perfection Course 3", "Perfection Course 4",
    "Endurance Course 1",  "Endurance Course 2",  "Endurance Course 3",  "Endurance Course 4",
};

AlltimeStats::AlltimeStats(EncryptedStore& encryptedStore, std::shared_ptr<PlatformSocial> platformSocial)
    : encryptedStore_(encryptedStore), platformSocial_(std::move(platformSocial)) {
    load();
}

void AlltimeStats::update(double dt) {
    // The countdown must fall below zero. From 1 with steps of 0.25 it reaches exactly 0 on the
    // fourth update and saves on the fifth.
    if (saveCountdown_ && (*saveCountdown_ -= dt) < 0) save();

    // A sum, so that a rise in either counter shows.
    const int current = platformSocial_->getGeneration() + internalGeneration_;
    if (current == generation_) return;
    announceAchievements();
    // Takes the value read before the announcements. If a callback awards another achievement, the
    // local counter moves past it and the next update looks again.
    generation_ = current;
}

void AlltimeStats::announceAchievements() {
    // The list is taken out first because the callback may award an achievement and so add to it.
    // Those still waiting for the service are put back.
    for (std::string& id : std::exchange(pendingAchievementIds_, {})) {
        // Waits only while a connected service has yet to confirm the award. Without a connection
        // no confirmation is expected, so the achievement is announced now.
        if (!platformSocial_->getAchievementAwarded(id) && platformSocial_->isConnected()) {
            pendingAchievementIds_.push_back(std::move(id));
        } else if (whenAchievementReady) {
            whenAchievementReady(id);
        }
    }
}

// Tells a counter that was never set from one that is 0, which max depends on.
std::optional<int> AlltimeStats::findInt(std::string_view key) const {
    const auto entry = hash_.find(key);
    if (entry == hash_.end()) return std::nullopt;
    return Num::parseInt(entry->second);
}

void AlltimeStats::setInt(std::string_view key, int value) {
    MapUtil::setInt(hash_, key, value);
    queSave();
}

int AlltimeStats::get(std::string_view statId) const {
    return findInt(statId).value_or(0);
}

void AlltimeStats::inc(std::string_view statId, int delta) {
    setInt(statId, Num::wrappingAdd(get(statId), delta));
}

// A first value is stored as it is, even below zero: -5 on an unset counter gives -5, where
// starting from 0 would give 0.
void AlltimeStats::max(std::string_view statId, int val) {
    setInt(statId, std::max(val, findInt(statId).value_or(val)));
}

void AlltimeStats::orBits(std::string_view statId, int val) {
    setInt(statId, get(statId) | val);
}

void AlltimeStats::publishStats() {
    for (const auto& [key, value] : hash_)
        if (!key.starts_with('_')) platformSocial_->reportStat(key, Num::parseInt(value));
}

bool AlltimeStats::hasLeaderboards() const {
    return platformSocial_->hasLeaderboards();
}

void AlltimeStats::showLeaderboards(const std::string& leaderboardId) {
    platformSocial_->showLeaderboard(leaderboardId);
}

void AlltimeStats::connectToSocialIfNotConnected() {
    platformSocial_->attemptManualConnectIfNotConnected();
}

// The entry is reported even when it does not beat the local best, since the service keeps its own
// record.
void AlltimeStats::addScore(const std::string& leaderboardId, const ScoreEntry& entry) {
    addScoreLocal(leaderboardId, entry);
    platformSocial_->reportLeaderboardScore(leaderboardId, entry.score, entry.time);
}

void AlltimeStats::addScoreLocal(const std::string& leaderboardId, const ScoreEntry& entry) {
    const std::string key = toScoreKey(leaderboardId);
    // An equal entry is not better either, so repeating a score causes no save and no new
    // generation.
    if (const auto best = getScoreInHash(key); best && !entry.isBetterThan(*best)) return;
    hash_[key] = entry.toString();
    ++internalGeneration_;
    queSave();
}

std::optional<RankedScoreEntry> AlltimeStats::getRankedScore(const std::string& leaderboardId) {
    if (const auto ranked = platformSocial_->getLeaderboardScore(leaderboardId)) {
        // Goes through the local version so that the service's own score is not reported back to
        // it. Asking again is cheap, because an entry that is no better changes nothing.
        addScoreLocal(leaderboardId, {ranked->score, ranked->time});
        return RankedScoreEntry{leaderboardId, ranked->score, ranked->time, ranked->rank};
    }
    if (const auto local = getScoreInHash(toScoreKey(leaderboardId)))
        return RankedScoreEntry{leaderboardId, local->score, local->time, -1};
    return std::nullopt;
}

std::optional<ScoreEntry> AlltimeStats::getScoreInHash(const std::string& key) const {
    return ScoreEntry::fromString(MapUtil::getString(hash_, key));
}

// Only the first award is recorded, saved and queued for announcement. A repeat just goes on to
// the service.
void AlltimeStats::awardAchievement(const std::string& achievementId) {
    auto earned = achievementIds();
    if (std::ranges::count(earned, achievementId) == 0) {
        earned.push_back(achievementId);
        MapUtil::setStringArray(hash_, kAchievementsKey, earned);
        ++internalGeneration_;
        queSave();
        if (std::ranges::count(pendingAchievementIds_, achievementId) == 0)
            pendingAchievementIds_.push_back(achievementId);
    }
    // The service may have missed the first award.
    platformSocial_->awardAchievement(achievementId);
}

std::vector<std::string> AlltimeStats::achievementIds() const {
    return MapUtil::getStringArray(hash_, kAchievementsKey);
}

void AlltimeStats::clearAchievements() {
    platformSocial_->clearAchievements();
    pendingAchievementIds_.clear();
    MapUtil::setString(hash_, kAchievementsKey, "");
}

// Starts the delay afresh, so each further change puts the write off again.
void AlltimeStats::queSave() {
    saveCountdown_ = kSaveDelay;
}

// Does nothing when no change is waiting. Call it before the object goes away, since a pending
// change is otherwise written only by a later update.
void AlltimeStats::flush() {
    if (saveCountdown_) save();
}

void AlltimeStats::load() {
    const auto text = encryptedStore_.get(kStoreName);
    if (!text) return;
    try {
        // The map is assigned only once parsing has succeeded. On a failure it stays empty, and
        // the stored text is set aside before a later save can write under the same name.
        hash_ = MapUtil::fromXml(Xml::parse(*text, kStoreName).child("members"));
        Trace::info("AlltimeStats", "Stats loaded");
    } catch (const Failure& failure) {
        Trace::error("AlltimeStats", "Failed to load stats + ({})", failure.what());
        encryptedStore_.setAside(kStoreName);
    }
}

void AlltimeStats::save() {
    // Ends the countdown, so neither update nor flush writes the same change again.
    saveCountdown_.reset();
    encryptedStore_.set(kStoreName, MapUtil::toXml(hash_, "members").toString());
}

}  // namespace kestrova
