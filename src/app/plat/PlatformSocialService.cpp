/*
 * Takes a service's time from systemTime(); the caches schedule their pulls by it.
 */
#include "app/plat/PlatformSocialService.h"

#include "app/SystemTime.h"

namespace kestrova {

double PlatformSocialService::time() const {
    return systemTime();
}

}  // namespace kestrova
