#pragma once

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "support/test/Stage.h"

namespace kestrova {

/// Touches that a test places and lifts frame by frame, for what a finished gesture cannot show: a finger that rests,
/// two at once, or taps in quick succession.
class Fingers {
public:
    explicit Fingers(Stage& stage)
        : stage_(stage), input_(Rect(0, 0, stage.env().layout.kPixelWidth, stage.env().layout.kPixelHeight)) {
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

    void hold(int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            input_.update(state_);
            stage_.update(input_);
        }
    }

private:
    Stage& stage_;
    HostState state_;
    Input input_;
};

}  // namespace kestrova
