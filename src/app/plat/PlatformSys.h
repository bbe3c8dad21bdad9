#pragma once

#include <string>
#include <string_view>

namespace kestrova {

/// The operating system as the game sees it. This base does nothing, and serves where there is no window.
class PlatformSys {
public:
    virtual ~PlatformSys() = default;

    virtual std::string osName() const { return {}; }
    virtual void log(std::string_view /*line*/) {}

    /// Bytes of memory in use.
    virtual double memUsage() const { return 0; }
    /// Hands unused memory back to the system.
    virtual void memFlush() {}

    virtual bool canExit() const { return true; }
    /// The host quits once the current frame is drawn.
    void requestExit() { wantExit = true; }

    virtual void openUrl(std::string_view /*url*/) {}
    virtual void setFullscreen(bool /*fullscreen*/) {}
    virtual bool getFullscreen() const { return false; }

    /// The user's language, such as "de"; Chinese may be "zh-s" or "zh-t".
    virtual std::string defaultLanguageISO639_1() const { return "en"; }

    bool wantExit = false;
};

}  // namespace kestrova
