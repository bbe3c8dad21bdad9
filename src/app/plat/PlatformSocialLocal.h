#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Maps.h"
#include "app/plat/PlatformSocial.h"

namespace kestrova {

/// What the game knows of the values that a game service holds, by id. It answers at once, refreshes itself when it is
/// read, and repeats the pulls and pushes that failed. The service must outlive it.
template <class Value>
class PlatformSocialLocal {
public:
    PlatformSocialLocal(std::string name, std::vector<std::string> ids, PlatformSocialService& service);
    virtual ~PlatformSocialLocal() = default;

    const std::vector<std::string>& ids() const { return ids_; }
    /// Rises whenever a value is new or has changed.
    int generation() const { return generation_; }
    bool has(std::string_view id) const { return peek(id) != nullptr; }

    /// The cached value. Asks for fresh ones, to come later, if none were asked for lately.
    std::optional<Value> get(std::string_view id);

    void setFromPull(const std::string& id, const Value& value) { set(id, value, false); }
    void setFromPush(const std::string& id, const Value& value) { set(id, value, true); }
    /// The service has no value for the id.
    void setEmptyFromPull(std::string_view id);

    /// Repeats a push on the next frame.
    void retryPush(std::string_view reason, const std::string& id, const Value& value);

    /// Schedules a pull, unless one is pending or the same reason has asked too often in a row.
    void retryPull(std::string_view reason, std::optional<std::string_view> id, double delay);

    /// Once per frame: runs the pull that is due and the pushes queued before this call.
    void processRetries();

    void error(std::string_view id, std::string_view message) const { log("ERROR", id, {message}); }

protected:
    virtual void set(const std::string& id, const Value& value, bool fromPush);
    virtual void pull() = 0;
    virtual void push(const std::string& id, const Value& value) = 0;
    virtual bool matches(const Value& a, const Value& b) const = 0;
    virtual std::string describe(const Value& value) const = 0;

    /// The cached value without any refresh; null when there is none.
    const Value* peek(std::string_view id) const;
    void log(std::string_view category, std::string_view id, std::initializer_list<std::string_view> messages) const;

    PlatformSocialService& service_;

private:
    struct Retry {
        std::string id;
        Value value;
    };

    std::string name_;
    std::vector<std::string> ids_;
    std::size_t idWidthMax_ = 0;
    NameMap<Value> values_;
    int generation_ = 0;
    std::optional<double> retryPullTime_;
    std::optional<std::string> retryPullReason_;
    int retryPullCount_ = 0;
    std::optional<double> lastPullRefreshTime_;
    std::vector<Retry> retryPushQueue_;
};

extern template class PlatformSocialLocal<bool>;
extern template class PlatformSocialLocal<PlatformSocialLeaderboardScore>;

/// Which achievements are unlocked.
class PlatformSocialLocalAchievements : public PlatformSocialLocal<bool> {
public:
    PlatformSocialLocalAchievements(std::vector<std::string> ids, PlatformSocialService& service);

    bool hasValueTrue(std::string_view id) const;

private:
    void pull() override;
    void push(const std::string& id, const bool& value) override;
    bool matches(const bool& a, const bool& b) const override { return a == b; }
    std::string describe(const bool& value) const override { return value ? "true" : "false"; }
};

/// The player's best scores. A score never falls: a lower one from the service only means that it is lagging.
class PlatformSocialLocalLeaderboards : public PlatformSocialLocal<PlatformSocialLeaderboardScore> {
public:
    using Score = PlatformSocialLeaderboardScore;

    PlatformSocialLocalLeaderboards(std::vector<std::string> ids, PlatformSocialService& service);

private:
    void set(const std::string& id, const Score& value, bool fromPush) override;
    void pull() override;
    void push(const std::string& id, const Score& value) override;
    bool matches(const Score& a, const Score& b) const override { return a.matches(b); }
    std::string describe(const Score& value) const override { return value.toString(); }
};

/// The seconds to give a service to catch up before asking it again.
inline constexpr double kSocialRetryDelay = 2;

}  // namespace kestrova
