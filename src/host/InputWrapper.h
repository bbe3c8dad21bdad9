#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "app/Geometry.h"
#include "app/ent/HostState.h"

namespace kestrova {

/// One pointer in one frame. Not valid when there is no such pointer.
struct PointerState {
    /// In pixels of the window.
    Point screenPosition;
    bool buttonDownL = false;
    bool valid = false;
    bool fromMouse = false;
};

/// Turns the events of the keyboard, the mouse and the touch screen into what is held in each frame.
///
/// No press is lost, however short: changes that come faster than the frames are handed out one to a frame. A finger
/// keeps its pointer from touching to lifting, and pointer 0 is the mouse until a finger takes over.
class InputWrapper {
public:
    void onKey(Key key, bool down);
    void onMouseMove(Point screenPosition);
    void onMouseButton(Point screenPosition, bool down);
    void onFingerDown(std::int64_t fingerId, Point screenPosition);
    void onFingerMove(std::int64_t fingerId, Point screenPosition);
    void onFingerUp(std::int64_t fingerId);

    /// For when the window loses focus: the releases will go elsewhere.
    void releaseAll();

    /// Once per frame, after its events and before the queries.
    void update();

    bool getKeyState(Key key) const { return keys_[static_cast<std::size_t>(key)].down; }
    PointerState getPointerState(int pointerId) const;

private:
    static constexpr int kFingerSlots = 5;

    /// A key or the mouse button, with the changes that no frame has seen yet.
    struct Button {
        void change(bool nowDown, Point where);
        /// Takes the next change, if any, and says where it happened.
        std::optional<Point> advance();

        bool down = false;
        std::deque<Point> changes;
    };

    struct Touch {
        std::int64_t fingerId = 0;
        Point screenPosition;
        std::optional<int> slot;
        bool seen = false;
        bool lifted = false;
    };

    Touch* findTouch(std::int64_t fingerId);
    const Touch* touchInSlot(int slot) const;
    void updateFingers();

    std::array<Button, KeySet::kCount> keys_;
    Button mouseButton_;
    Point latestMousePosition_;
    Point mousePosition_;
    bool mouseIsInUse_ = true;
    std::vector<Touch> touches_;
};

}  // namespace kestrova
