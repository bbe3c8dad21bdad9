#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <gtest/gtest.h>

#include "host/EnginePlatformSys.h"
#include "host/ScreenDetails.h"
#include "host/Window.h"

namespace kestrova {
namespace {

TEST(ScreenDetails, ChoosesTheLayoutByTypeModelShapeAndSize) {
    using enum PlatformKind;
    using enum ScreenDetails::DeviceType;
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

TEST(EnginePlatformSys, NamesTheLocalesLanguage) {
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
    std::ranges::transform(system, system.begin(), [](unsigned char c) { return std::tolower(c); });
    // It goes into the link that looks for updates.
    EXPECT_EQ(EnginePlatformSys(window).osName(), system);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace kestrova
