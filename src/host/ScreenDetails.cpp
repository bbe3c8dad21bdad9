/*
 * Picks the layout kind that suits a device and the screen size that a game of that kind is told
 * of. The device type and the model decide first, and the shape and width of the screen settle
 * what they leave open. Each answer is worked out afresh from the fields, so changing one needs no
 * further call.
 */
#include "host/ScreenDetails.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/plat/Layout.h"

namespace kestrova {
namespace {

constexpr double kMinTabletInches = 4.5;
constexpr std::pair kTypicalPhoneScreen(1080, 1920);
constexpr std::pair kTypicalTabletScreen(1536, 2048);

}  // namespace

PlatformKind ScreenDetails::detectPlatformKind() const {
    switch (deviceType) {
        case DeviceType::Desktop: return PlatformKind::DESKTOP;
        case DeviceType::Handheld:
            if (model.starts_with("iPhone")) return PlatformKind::PHONE;
            if (isIpad()) return PlatformKind::TABLET;
            break;
        case DeviceType::Other:
            if (aspect() > 1) return PlatformKind::DESKTOP;
            break;
    }
    return getSuggestedHandheldPlatformKind();
}

PlatformKind ScreenDetails::getSuggestedHandheldPlatformKind() const {
    // Either test makes it a phone: 1080 pixels at 400 dpi are 2.7 inches across, which is enough
    // whatever the aspect.
    const bool isPhone = aspect() <= Layout::kPhoneTabletAspectThresh || deviceWidthInInches() < kMinTabletInches;
    return isPhone ? PlatformKind::PHONE : PlatformKind::TABLET;
}

bool ScreenDetails::allowsPhoneTabletPlatformChange() const {
    return isAndroid || isIpad();
}

bool ScreenDetails::isIpad() const {
    return deviceType == DeviceType::Handheld && model.starts_with("iPad");
}

std::pair<int, int> ScreenDetails::screenSizeFor(PlatformKind kind) const {
    if (deviceType != DeviceType::Desktop) return {width, height};
    if (kind == PlatformKind::DESKTOP) {
        return {std::max(width, Layout::kDesktopPixelWidth), std::max(height, Layout::kDesktopPixelHeight)};
    }
    // A monitor of 1920x1080 fails this and becomes 1080x1920 for a phone; a square one is
    // replaced too.
    if (height > width) return {width, height};
    return kind == PlatformKind::PHONE ? kTypicalPhoneScreen : kTypicalTabletScreen;
}

std::string ScreenDetails::toString() const {
    const Aspect reduced = Aspect::portrait(width, height);
    return fmt::format("{}x{} {:g} ppi  {}/{} aspect {:g} inches across", width, height, dpi, reduced.num, reduced.den,
                       deviceWidthInInches());
}

}  // namespace kestrova
