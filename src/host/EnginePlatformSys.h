#pragma once

#include "app/plat/PlatformSys.h"

namespace kestrova {

class Window;

/// The real operating system. The window must outlast every call.
class EnginePlatformSys : public PlatformSys {
public:
    explicit EnginePlatformSys(Window& window) : window_(window) {}

    /// The code for a locale's language and country, such as "pt" and "BR"; "en" for a language that is not known.
    static std::string toLanguageCode(std::string_view language, std::string_view country);

    std::string osName() const override;
    /// To the standard output.
    void log(std::string_view line) override;
    double memUsage() const override;
    void memFlush() override;
    void openUrl(std::string_view url) override;
    void setFullscreen(bool fullscreen) override;
    bool getFullscreen() const override;
    std::string defaultLanguageISO639_1() const override;

private:
    Window& window_;
};

}  // namespace kestrova
