#pragma once

#include <memory>

#include "app/plat/PlatformSocial.h"
#include "host/social/GameStore.h"

namespace kestrova::SocialWrapper {

/// The game's door to the given store, with every achievement and leaderboard registered under its game id.
std::shared_ptr<PlatformSocial> makePlatformSocial(std::unique_ptr<GameStore> store);

}  // namespace kestrova::SocialWrapper
