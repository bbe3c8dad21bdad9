#include "app/plat/PlatformSocialService.h"

#include <chrono>

namespace kestrova {

double PlatformSocialService::time() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace kestrova
