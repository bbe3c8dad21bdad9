/*
 * Wraps a store in the service the game talks to and registers the ids it will use.
 */
#include "host/social/SocialWrapper.h"

#include "host/social/ApiSocialService.h"
#include "play/AlltimeStats.h"

namespace kestrova::SocialWrapper {

std::shared_ptr<PlatformSocial> makePlatformSocial(std::unique_ptr<GameStore> store) {
    auto service = std::make_shared<ApiSocialService>(std::move(store));
    // Each id maps to itself. An unregistered id would also pass through unchanged, but every
    // lookup would log it as not found.
    for (const std::string& id : AlltimeStats::kAllLeaderboardIds) service->addId(id, id);
    for (const std::string& id : AlltimeStats::kAllAchievementIds) service->addId(id, id);
    return std::make_shared<PlatformSocial>(std::move(service));
}

}  // namespace kestrova::SocialWrapper
