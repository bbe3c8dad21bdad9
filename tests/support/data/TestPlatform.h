#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/aud/Speaker.h"
#include "app/plat/Layout.h"
#include "app/plat/Platform.h"
#include "app/plat/PlatformDiskMemWrapper.h"
#include "data/Res.h"
#include "support/app/RecordingAudio.h"

namespace kestrova {

/// The build folder, which holds assets/, loc/ and audio/.
std::filesystem::path builtDataDir();

inline constexpr PlatformKind kAllPlatformKinds[] = {PlatformKind::DESKTOP, PlatformKind::TABLET, PlatformKind::PHONE};

/// A system service that remembers what was asked of it.
class RecordingSys : public PlatformSys {
public:
    std::string osName() const override { return "test"; }
    void log(std::string_view line) override { lines.emplace_back(line); }
    void openUrl(std::string_view url) override { urls.emplace_back(url); }
    void setFullscreen(bool value) override { fullscreen = value; }
    bool getFullscreen() const override { return fullscreen; }
    std::string defaultLanguageISO639_1() const override { return language; }

    std::vector<std::string> lines;
    std::vector<std::string> urls;
    bool fullscreen = false;
    std::string language = "en";
};

/// A device for a whole game to run on: the built content, saves in memory, recorded sound. Cheap to make.
struct TestDevice {
    /// Without a size the canvas is 570x320, 384x512 or 252x450.
    explicit TestDevice(PlatformKind kind = PlatformKind::DESKTOP, int screenWidth = 0, int screenHeight = 0);

    std::shared_ptr<RecordingSys> sys;
    std::shared_ptr<PlatformDiskMemWrapper> disk;
    std::shared_ptr<RecordingAudio> audio;
    std::shared_ptr<Platform> platform;
};

/// A device with what start-up builds on it, for tests of anything less than a whole game. `res` holds the real
/// archive with English loaded.
struct TestPlatform : TestDevice {
    explicit TestPlatform(PlatformKind kind = PlatformKind::DESKTOP, int screenWidth = 0, int screenHeight = 0);

    const Layout layout;
    Res res;
    Speaker speaker;
};

}  // namespace kestrova
