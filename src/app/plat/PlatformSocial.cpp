/*
 * Routes commands to the service, and queries about scores and achievements to two local caches.
 * The caches exist only after registerIds, which builds both and hands them to the service; until
 * then those queries answer none or false even with a service. Reports and awards go to the
 * service without changing the caches here. Scheduled pulls and repeated pushes run from
 * processFrame, so they wait until it is called.
 */
#include "app/plat/PlatformSocial.h"

#include <fmt/format.h>

#include "app/plat/PlatformSocialLocal.h"
#include "app/plat/PlatformSocialService.h"

namespace kestrova {

std::string PlatformSocialLeaderboardScore::toString() const {
    return fmt::format("score:{} time:{} rank:{}", score, time, rank);
}

PlatformSocial::PlatformSocial(std::shared_ptr<PlatformSocialService> service) : service_(std::move(service)) {}

void PlatformSocial::registerIds(std::vector<std::string> achievementIds, std::vector<std::string> leaderboardIds) {
    if (!service_) return;
    // Both caches keep a plain reference to the service, which service_ holds alive. They are
    // created together, so getGeneration needs to test only one of them.
    localAchievements_ = std::make_shared<PlatformSocialLocalAchievements>(std::move(achievementIds), *service_);
    localLeaderboards_ = std::make_shared<PlatformSocialLocalLeaderboards>(std::move(leaderboardIds), *service_);
    service_->connect(localAchievements_, localLeaderboards_);
}

bool PlatformSocial::isConnected() const {
    return service_ && service_->isConnected();
}

void PlatformSocial::attemptManualConnectIfNotConnected() {
    if (service_) service_->attemptManualConnectIfNotConnected();
}

// Compare this for a difference, not for growth: registerIds starts both counts at 0 again.
int PlatformSocial::getGeneration() const {
    return localAchievements_ ? localAchievements_->generation() + localLeaderboards_->generation() : 0;
}

std::string PlatformSocial::versionCode() const {
    return service_ ? service_->versionCode() : std::string();
}

bool PlatformSocial::hasLeaderboards() const {
    return service_ && service_->hasLeaderboards();
}

void PlatformSocial::showLeaderboard(const std::string& leaderboardId) {
    if (service_) service_->showLeaderboard(leaderboardId);
}

void PlatformSocial::reportLeaderboardScore(const std::string& leaderboardId, int score, int time) {
    if (service_) service_->pushLeaderboard(leaderboardId, score, time);
}

std::optional<PlatformSocialLeaderboardScore> PlatformSocial::getLeaderboardScore(const std::string& leaderboardId) {
    return localLeaderboards_ ? localLeaderboards_->get(leaderboardId) : std::nullopt;
}

void PlatformSocial::awardAchievement(const std::string& achievementId) {
    if (service_) service_->pushAchievement(achievementId);
}

// An achievement that is not cached reads as not awarded. Asking goes through get, so it may also
// schedule a refresh.
bool PlatformSocial::getAchievementAwarded(const std::string& achievementId) {
    return localAchievements_ && localAchievements_->get(achievementId).value_or(false);
}

void PlatformSocial::clearAchievements() {
    if (service_) service_->clearAchievements();
    // The cached awards stay until a later pull brings other values. The delay gives the service
    // time to clear: called at second 10, this makes the pull due at second 12, unless one is
    // already pending.
    if (localAchievements_) localAchievements_->retryPull("After clear", "", kSocialRetryDelay);
}

void PlatformSocial::reportStat(const std::string& name, int value) {
    if (service_) service_->reportStat(name, value);
}

void PlatformSocial::processFrame() {
    // The service goes first, so that a push it queues for retry in this call is repeated in the
    // same frame.
    if (service_) service_->processFrame();
    if (localAchievements_) localAchievements_->processRetries();
    if (localLeaderboards_) localLeaderboards_->processRetries();
}

}  // namespace kestrova
