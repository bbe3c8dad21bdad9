#pragma once

#include <utility>

#include "app/Clock.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "support/test/Stage.h"

namespace kestrova {

/// Touches that a test places and lifts frame by frame, for what a finished gesture cannot show: a finger that rests,
/// two at once, or taps in quick succession.
class Fingers {
public:
    static constexpr int kHandheldFps = 60;

    /// The rate holds for the frames that the fingers run.
    explicit Fingers(Stage& stage, int framesPerSecond = AutoInput::kFixedFps)
        : stage_(stage),
          frameDelta_(1.0 / framesPerSecond),
          input_(Rect(0, 0, stage.env().layout.kPixelWidth, stage.env().layout.kPixelHeight)) {
        for (HostPointer& pointer : state_.hostPointers) pointer.fromTouch = true;
        hold(1);
    }

    /// Puts the finger down, or moves it, and runs a frame.
    void touch(Point worldPos, int id = 0) {
        state_.hostPointers[id].down = true;
        state_.hostPointers[id].worldPos = worldPos;
        hold(1);
    }

    void lift(int id = 0) {
        state_.hostPointers[id].down = false;
        hold(1);
    }

    /// In even steps, and without a rest at the end.
    void move(Point by, int frameCount = 8, int id = 0) {
        const Point from = state_.hostPointers[id].worldPos;
        for (int i = 1; i <= frameCount; ++i) touch(from + by * (static_cast<double>(i) / frameCount), id);
    }

    void tap(Point worldPos) {
        touch(worldPos);
        hold(2);
        lift();
    }

    /// Rests before it lets go, so that it is no swipe and flings nothing.
    void drag(Point from, Point by) {
        touch(from);
        move(by);
        hold(20);
        lift();
    }

    void hold(int frameCount = 1) {
        const double usualDelta = std::exchange(Clock::fixedFrameDelta, frameDelta_);
        for (int i = 0; i < frameCount; ++i) {
            input_.update(state_);
            stage_.update(input_);
        }
        Clock::fixedFrameDelta = usualDelta;
    }

private:
    Stage& stage_;
    double frameDelta_;
    HostState state_;
    Input input_;
};

}  // namespace kestrova
