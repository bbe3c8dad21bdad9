#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/plat/PlatformAudio.h"
#include "app/plat/PlatformDisk.h"
#include "app/plat/PlatformKind.h"
#include "app/plat/PlatformSocial.h"
#include "app/plat/PlatformSys.h"

namespace kestrova {

/// The device, as far as the game ever sees it: its kind, its screen and four services. The services outlive any one
/// game, and a copy of a Platform shares them.
struct Platform {
    /// A service that is not given is replaced by its do-nothing base, so none is ever null.
    Platform(PlatformKind kind, int width, int height, std::shared_ptr<PlatformSys> sys = nullptr,
             std::shared_ptr<PlatformDisk> disk = nullptr, std::shared_ptr<PlatformAudio> audio = nullptr,
             std::shared_ptr<PlatformSocial> social = nullptr);

    static Platform makeDesktop(int width, int height, std::shared_ptr<PlatformSys> sys = nullptr,
                                std::shared_ptr<PlatformDisk> disk = nullptr,
                                std::shared_ptr<PlatformAudio> audio = nullptr,
                                std::shared_ptr<PlatformSocial> social = nullptr);
    static Platform makePhone(int width, int height, std::shared_ptr<PlatformSys> sys = nullptr,
                              std::shared_ptr<PlatformDisk> disk = nullptr,
                              std::shared_ptr<PlatformAudio> audio = nullptr,
                              std::shared_ptr<PlatformSocial> social = nullptr);

    /// The disk's language that comes closest to the system's ("pt" finds "pt-BR"), else "en".
    static std::string convertLangSysCodeToDiskCode(const PlatformDisk& disk, std::string_view sysCode);

    /// The folder of the archive whose files replace the default ones on this kind of device.
    std::optional<std::string> resOverrideDir() const;

    /// The version, followed by the game service's code when it has one.
    std::string decoratedVersion() const;

    std::string defaultLanguageCode() const;

    PlatformKind kind;
    /// The screen, in device pixels.
    int width;
    int height;
    std::shared_ptr<PlatformSys> sys;
    std::shared_ptr<PlatformDisk> disk;
    std::shared_ptr<PlatformAudio> audio;
    std::shared_ptr<PlatformSocial> social;
};

}  // namespace kestrova
