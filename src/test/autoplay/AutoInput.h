#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/Geometry.h"
#include "app/ent/HostState.h"
#include "app/ent/Input.h"
#include "app/ent/InputAction.h"

namespace kestrova {

class Atlas;
class Chip;
class Drawer;

/// A synthetic hand. It plays one gesture at a time, frame by frame, into an `Input` that the game takes in place of
/// the host's, so that every gesture passes through the game's own handling of presses, drags and swipes.
///
///     autoInput.run(gesture::Click{0, {120, 40}});
///     while (autoInput.running()) game.update(autoInput.stepAndGetInput());
class AutoInput {
public:
    static constexpr int kFixedFps = 20;

    /// Pointers are clamped into `limitRect`. From now on every clock of the process advances by 1 / `kFixedFps` in
    /// each update, whatever the real time.
    explicit AutoInput(const Rect& limitRect);

    /// Throws while another action is running. A press that would count as a double click waits until it does not.
    void run(const InputAction& action);
    bool running() const { return curAction_.has_value(); }

    /// Once for each update of the game. Between gestures the pointers rest, released, where they were left.
    Input& stepAndGetInput();
    Input& input() { return input_; }
    bool hasAnyPointerJustUpOrJustDown() const;

    /// Adds this frame to the trail that `draw` shows behind the first pointer, in red where it was down.
    void updateHistory();
    void draw(Drawer& drawer);

private:
    /// In frames counted from 0: the last in which the button is held, and the last before the one that ends it.
    struct Timing {
        int lastDownFrame = 0;
        int duration = 0;
    };

    static Timing timingOf(const InputAction& action);
    bool risksDoubleClick(const InputAction& action) const;
    void perform(const InputAction& action);
    void movePointer(int pointerId, Point from, Point to, int travelFrames);
    bool holding() const { return curFrame_ <= curTiming_.lastDownFrame; }

    Input input_;
    HostState hostState_;
    std::optional<InputAction> curAction_;
    std::optional<InputAction> nextAction_;
    Timing curTiming_;
    int curFrame_ = 0;

    std::shared_ptr<Atlas> historyAtlas_;
    std::vector<std::shared_ptr<Chip>> historyChips_;
    std::deque<HostPointer> history_;
};

}  // namespace kestrova
