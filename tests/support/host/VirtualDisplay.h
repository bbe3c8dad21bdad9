#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "app/Geometry.h"
#include "app/vis/Image.h"
#include "support/app/TempDir.h"

namespace kestrova {

/// An X server of the test's own, which is DISPLAY for as long as it lives. It has no window manager.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// Runs xdotool and gives what it printed. Throws when it fails.
    std::string xdotool(const std::string& arguments) const;

    /// The X id of the game's window, and where it is on the screen.
    std::string gameWindow() const;
    Rect gameWindowRect() const;

    /// What is on the screen.
    std::shared_ptr<Image> screenshot() const;

private:
    TempDir dir_;
    pid_t server_ = -1;
};

}  // namespace kestrova
