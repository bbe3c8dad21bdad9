#include "host/ScreenDetails.h"

#include <fmt/format.h>

#include "app/plat/Layout.h"

namespace kestrova {
namespace {

constexpr double kMinTabletInches = 4.5;

}  // namespace

PlatformKind ScreenDetails::detectPlatformKind() const {
    switch (deviceType) {
        case DeviceType::Desktop: return PlatformKind::DESKTOP;
        case DeviceType::Handheld:
            if (model.starts_with("iPhone")) return PlatformKind::PHONE;
            if (model.starts_with("iPad")) return PlatformKind::TABLET;
            break;
        case DeviceType::Other:
            if (aspect() > 1) return PlatformKind::DESKTOP;
            break;
    }
    return getSuggestedHandheldPlatformKind();
}

PlatformKind ScreenDetails::getSuggestedHandheldPlatformKind() const {
    const bool isPhone = aspect() <= Layout::kPhoneTabletAspectThresh || deviceWidthInInches() < kMinTabletInches;
    return isPhone ? PlatformKind::PHONE : PlatformKind::TABLET;
}

bool ScreenDetails::suitsBothHandheldKinds() const {
    return !model.starts_with("iPhone");
}

std::string ScreenDetails::toString() const {
    const Aspect reduced = Aspect::portrait(width, height);
    return fmt::format("{}x{} {:g} ppi  {}/{} aspect {:g} inches across", width, height, dpi, reduced.num, reduced.den,
                       deviceWidthInInches());
}

}  // namespace kestrova
