/*
 * Builds the achievement and leaderboard caches on one template that times pulls and queues
 * pushes. A read returns what is cached and at most schedules a pull; processRetries later calls
 * the subclass's pull or push, which passes the request to the service. Results enter through
 * setFromPull, setFromPush or setEmptyFromPull, and one that lags behind the cache schedules
 * another pull. All ids of a cache share one pull time, reason and count, so requests for
 * different ids merge into one pull.
 */
#include "app/plat/PlatformSocialLocal.h"

#include <algorithm>
#include <utility>

#include "app/Trace.h"
#include "app/plat/PlatformSocialService.h"

namespace kestrova {
namespace {

constexpr double kRefreshInterval = 30;
constexpr int kSameReasonRetryCountMax = 3;

}  // namespace

template <class Value>
PlatformSocialLocal<Value>::PlatformSocialLocal(std::string name, std::vector<std::string> ids,
                                                PlatformSocialService& service)
    : service_(service), name_(std::move(name)), ids_(std::move(ids)) {
    // The widest id sets the column width in the log: ids of 4 and 9 characters are both padded to
    // 9.
    for (const std::string& id : ids_) idWidthMax_ = std::max(idWidthMax_, id.size());
}

template <class Value>
std::optional<Value> PlatformSocialLocal<Value>::get(std::string_view id) {
    const double now = service_.time();
    // The first read always asks. After a refresh at second 100, a read at 130 does not ask again,
    // but one at 131 does. The pull runs in processRetries, so this call still returns the old
    // value.
    if (!lastPullRefreshTime_ || now > *lastPullRefreshTime_ + kRefreshInterval) {
        lastPullRefreshTime_ = now;
        retryPull("Refreshing", std::nullopt, 0);
    }
    const Value* value = peek(id);
    return value ? std::optional(*value) : std::nullopt;
}

template <class Value>
const Value* PlatformSocialLocal<Value>::peek(std::string_view id) const {
    const auto found = values_.find(id);
    return found == values_.end() ? nullptr : &found->second;
}

template <class Value>
void PlatformSocialLocal<Value>::set(const std::string& id, const Value& value, bool fromPush) {
    const Value* old = peek(id);
    // The comparison must come before the write, as old points into the map. A leaderboard entry
    // that differs only in time is stored without raising the generation.
    if (!old || !matches(*old, value)) ++generation_;
    values_[id] = value;
    log(fromPush ? "PUSH" : "PULL", id, {describe(value)});
}

template <class Value>
void PlatformSocialLocal<Value>::setEmptyFromPull(std::string_view id) {
    if (has(id)) retryPull("Local value exists but remote value empty", id, kSocialRetryDelay);
}

template <class Value>
void PlatformSocialLocal<Value>::retryPush(std::string_view reason, const std::string& id, const Value& value) {
    log("PUSH RETRY", id, {describe(value), reason});
    retryPushQueue_.push_back({id, value});
}

template <class Value>
void PlatformSocialLocal<Value>::retryPull(std::string_view reason, std::optional<std::string_view> id, double delay) {
    const double now = service_.time();
    // A pending pull absorbs this request, whatever its reason or delay, and the attempt count
    // stays as it is.
    if (retryPullTime_ && now < *retryPullTime_) return;

    if (retryPullReason_ != reason) {
        retryPullReason_ = reason;
        retryPullCount_ = 0;
    }
    // Three requests in a row with the same reason are scheduled and the fourth is dropped.
    // Dropping it also forgets the reason, so a fifth starts counting from 0 again.
    if (retryPullCount_ >= kSameReasonRetryCountMax) {
        log("ABORT", id.value_or("-"),
            {fmt::format("Aborting same retryPull after {} attempts ({})", retryPullCount_, reason)});
        retryPullReason_.reset();
        return;
    }
    ++retryPullCount_;
    log("RETRY", id.value_or("-"), {fmt::format("Retrying pull in {} seconds ({})", delay, reason)});
    retryPullTime_ = now + delay;
}

template <class Value>
void PlatformSocialLocal<Value>::processRetries() {
    if (retryPullTime_ && service_.time() >= *retryPullTime_) {
        // Cleared before pull(), so that a retry scheduled during the pull keeps its new time.
        retryPullTime_.reset();
        // Any pull counts as a refresh, so reads wait a full interval from here before asking for
        // another.
        lastPullRefreshTime_ = service_.time();
        pull();
    }
    // A push that fails again queues itself again, and has to wait for the next frame.
    for (const Retry& retry : std::exchange(retryPushQueue_, {})) push(retry.id, retry.value);
}

template <class Value>
void PlatformSocialLocal<Value>::log(std::string_view category, std::string_view id,
                                     std::initializer_list<std::string_view> messages) const {
    Trace::info("PlatformSocialLocal", "{} | {:<5} | {:<{}} | {}", name_, category, id, idWidthMax_,
                fmt::join(messages, " | "));
}

// The header declares these two instantiations extern, so they must be defined here; a cache of
// another value type needs its own pair of lines.
template class PlatformSocialLocal<bool>;
template class PlatformSocialLocal<PlatformSocialLeaderboardScore>;

PlatformSocialLocalAchievements::PlatformSocialLocalAchievements(std::vector<std::string> ids,
                                                                 PlatformSocialService& service)
    : PlatformSocialLocal("ACH", std::move(ids), service) {}

// Reads through peek, so unlike get it never schedules a refresh.
bool PlatformSocialLocalAchievements::hasValueTrue(std::string_view id) const {
    const bool* value = peek(id);
    return value && *value;
}

void PlatformSocialLocalAchievements::pull() {
    service_.pullAchievements();
}

void PlatformSocialLocalAchievements::push(const std::string& id, const bool&) {
    service_.pushAchievement(id);
}

PlatformSocialLocalLeaderboards::PlatformSocialLocalLeaderboards(std::vector<std::string> ids,
                                                                 PlatformSocialService& service)
    : PlatformSocialLocal("LEA", std::move(ids), service) {}

void PlatformSocialLocalLeaderboards::set(const std::string& id, const Score& value, bool fromPush) {
    const Score* cached = peek(id);
    // Equal scores pass, which lets a pull add the rank to a score pushed earlier with rank 0.
    if (!cached || value.score >= cached->score) {
        PlatformSocialLocal::set(id, value, fromPush);
        if (fromPush && value.rank == 0) retryPull("Need rank", id, kSocialRetryDelay);
    } else if (fromPush) {
        log("PUSH", id, {describe(value), fmt::format("Ignoring worse score. (cur: {})", cached->score)});
    } else {
        // With 500 cached and 450 pulled, 500 stays and another pull is scheduled. Both scores are
        // part of the reason, so a change in either one starts a new count of attempts.
        retryPull(fmt::format("Remote not updated yet. Local score: {}, Remote score: {}", cached->score, value.score),
                  id, kSocialRetryDelay);
    }
}

void PlatformSocialLocalLeaderboards::pull() {
    service_.pullLeaderboards();
}

void PlatformSocialLocalLeaderboards::push(const std::string& id, const Score& value) {
    service_.pushLeaderboard(id, value.score, value.time);
}

}  // namespace kestrova
