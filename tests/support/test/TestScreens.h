#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/test/BoothStage.h"

namespace kestrova {

/// A device and its screen, for suites that run at the extremes of a layout. Instantiate them with `screenName`.
struct TestScreen {
    const char* name;
    PlatformKind kind;
    int width = 0;
    int height = 0;

    BoothStage::Setup setup(int day, std::vector<std::string> travelers = {"CITIZEN"}) const {
        return {
            .kind = kind, .day = day, .travelers = std::move(travelers), .screenWidth = width, .screenHeight = height};
    }
    /// The name for a picture taken on this screen.
    std::string operator/(const std::string& subject) const { return subject + "-" + name; }
    friend void PrintTo(const TestScreen& screen, std::ostream* out) { *out << screen.name; }
};

inline constexpr TestScreen kDesktopScreen{"desktop", PlatformKind::DESKTOP};
inline constexpr TestScreen kTabletScreen{"tablet", PlatformKind::TABLET};
inline constexpr TestScreen kNarrowPhoneScreen{"narrow", PlatformKind::PHONE, 208, 450};
inline constexpr TestScreen kWidePhoneScreen{"wide", PlatformKind::PHONE, 380, 450};
inline constexpr TestScreen kTallPhoneScreen{"tall", PlatformKind::PHONE, 208, 600};

inline constexpr auto screenName = [](const auto& info) -> std::string { return info.param.name; };

}  // namespace kestrova
