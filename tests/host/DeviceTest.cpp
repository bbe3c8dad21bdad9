/*
 * Checks, without a real device, how a screen description leads to a layout and how the system and
 * language are named. The ScreenDetails tests are tables of plain values: detectPlatformKind picks
 * the layout, screenSizeFor gives the size to build it with, and Layout settles the final pixel
 * size. The EnginePlatformSys tests cover the language codes and the system name, the latter with
 * SDL's dummy video driver.
 */
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/plat/Layout.h"
#include "app/plat/Platform.h"
#include "host/EnginePlatformSys.h"
#include "host/ScreenDetails.h"
#include "host/Window.h"

namespace kestrova {
namespace {

TEST(ScreenDetails, ChoosesTheLayoutByTypeModelShapeAndSize) {
    using enum PlatformKind;
    using enum ScreenDetails::DeviceType;
    // Neighbouring rows pin the limits. At 1536 by 2048, raising the third number from 326 to 384
    // turns a tablet into a phone. At 720 wide, a height of 1188 gives the ratio 1.65 and a phone,
    // while 1187 falls just below it and gives a tablet. The last two rows show that a model name
    // outweighs the measurements.
    const std::pair<ScreenDetails, PlatformKind> cases[] = {
        {{1080, 1920, 96, Desktop}, DESKTOP},
        {{1920, 1080, 96, Other}, DESKTOP},
        {{1080, 1920, 96, Other}, PHONE},
        {{1536, 2048, 326, Handheld}, TABLET},
        {{1536, 2048, 384, Handheld}, PHONE},
        {{720, 1188, 144, Handheld}, PHONE},
        {{720, 1187, 144, Handheld}, TABLET},
        {{1536, 2048, 326, Handheld, "iPhone9"}, PHONE},
        {{1080, 2340, 400, Handheld, "iPad5"}, TABLET},
    };
    for (const auto& [screen, kind] : cases) EXPECT_EQ(screen.detectPlatformKind(), kind) << screen.toString();
}

TEST(ScreenDetails, OffersTheChoiceBetweenHandheldLayoutsOnlyOnAndroidAndAnIpad) {
    using enum ScreenDetails::DeviceType;
    // An iPad model on a Desktop screen is still refused, so the device type counts as well as the
    // model.
    const std::pair<ScreenDetails, bool> cases[] = {
        {{1200, 1920, 96, Desktop, "x86_64"}, false},    {{1200, 1920, 96, Desktop, "iPad13,1"}, false},
        {{1080, 1920, 96, Other, "aarch64"}, false},     {{1080, 2340, 400, Handheld, "aarch64", true}, true},
        {{1536, 2048, 326, Handheld, "iPad13,1"}, true}, {{1170, 2532, 460, Handheld, "iPhone14,2"}, false},
    };
    for (const auto& [screen, allowed] : cases) {
        EXPECT_EQ(screen.allowsPhoneTabletPlatformChange(), allowed) << screen.model << " " << screen.isAndroid;
    }
}

TEST(ScreenDetails, AHandheldLayoutOnTheDesktopFollowsAnUprightMonitorOnly) {
    using enum PlatformKind;
    using enum ScreenDetails::DeviceType;
    // An upright monitor lends its shape: 384 * 1920 / 1200 = 614.4 gives the tablet height 614. A
    // wide or square monitor leaves the fixed shapes, 384 by 512 and 252 by 450. A handheld uses
    // its own screen, as in 450 * 1080 / 2340 = 207.7, which becomes 208.
    const struct {
        ScreenDetails screen;
        PlatformKind kind;
        int width, height;
    } cases[] = {
        {{1200, 1920, 96, Desktop}, TABLET, 384, 614},   {{1200, 1920, 96, Desktop}, PHONE, 280, 450},
        {{1080, 1920, 96, Desktop}, DESKTOP, 570, 320},  {{1920, 1080, 96, Desktop}, TABLET, 384, 512},
        {{1920, 1080, 96, Desktop}, PHONE, 252, 450},    {{1200, 1200, 96, Desktop}, PHONE, 252, 450},
        {{2048, 1536, 264, Handheld}, TABLET, 400, 512}, {{1080, 2340, 400, Handheld}, PHONE, 208, 450},
    };
    for (const auto& c : cases) {
        const auto [width, height] = c.screen.screenSizeFor(c.kind);
        const Layout layout(Platform(c.kind, width, height));
        EXPECT_EQ(std::pair(layout.kPixelWidth, layout.kPixelHeight), std::pair(c.width, c.height))
            << toString(c.kind) << " on " << c.screen.toString();
    }
}

TEST(EnginePlatformSys, NamesTheLocalesLanguage) {
    // Chinese is the one language here whose code depends on the country; the C locale and an
    // empty one fall back to English.
    const char* cases[][3] = {{"de", "AT", "de"}, {"zh", "TW", "zh-t"}, {"zh", "CN", "zh-s"},
                              {"nb", "NO", "no"}, {"C", "", "en"},      {"", "", "en"}};
    for (const auto& [language, country, code] : cases) {
        EXPECT_EQ(EnginePlatformSys::toLanguageCode(language, country), code) << language;
    }
}

TEST(EnginePlatformSys, NamesTheSystemItRunsOn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window;
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    std::string system = names.sysname;
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(system, system.begin(), [](unsigned char c) { return std::tolower(c); });
    // It goes into the link that looks for updates.
    EXPECT_EQ(EnginePlatformSys(window).osName(), system);
    // The variable belongs to the whole process and would otherwise reach windows opened by later
    // tests.
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace kestrova
