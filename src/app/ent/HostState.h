#pragma once

#include <array>
#include <string>

#include "app/Geometry.h"

namespace kestrova {

/// The logical keys. Which physical keys produce them is the host's business.
enum class Key {
    TAB,
    SPACE,
    ENTER,
    LEFT,
    RIGHT,
    ESCAPE,
    T,
    DEVMENU,
    AUTOPLAY_ABORT,
    AUTOPLAY_PAUSE,
    SCREENSHOT,
    COUNT
};

/// One flag for each key.
class KeySet {
public:
    static constexpr int kCount = static_cast<int>(Key::COUNT);

    bool& operator[](Key key) { return flags_[static_cast<size_t>(key)]; }
    bool operator[](Key key) const { return flags_[static_cast<size_t>(key)]; }
    bool operator==(const KeySet&) const = default;

private:
    std::array<bool, kCount> flags_{};
};

/// The mouse or a touch, as the host reports it.
struct HostPointer {
    int id = 0;
    bool down = false;
    bool fromTouch = false;
    /// In game pixels.
    Point worldPos;

    std::string toString() const;
};

/// What is held in one frame. The host or the automated player fills it, and `Input` works out the rest.
struct HostState {
    static constexpr int kPointerCount = 3;

    std::array<HostPointer, kPointerCount> hostPointers{{{0}, {1}, {2}}};
    KeySet keyDowns;
    bool wantVisibleCursor = false;

    /// Releases every key and pointer. The pointers stay where they are.
    void clear();
};

}  // namespace kestrova
