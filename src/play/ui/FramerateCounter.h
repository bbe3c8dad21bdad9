#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "app/ent/Ent.h"
#include "app/vis/Text.h"

namespace kestrova {

/// Shows the frame rate of the slowest of the last 60 frames, once there have been that many. It goes by real time,
/// because the game clock hides stalls.
class FramerateCounter : public Ent {
public:
    explicit FramerateCounter(Ent& parent);

    int displayFps() const { return displayFps_; }

    void update() override;
    void draw(Drawer& drawer) override;

private:
    std::shared_ptr<Text> text_;
    std::array<double, 60> history_{};
    std::size_t cur_ = 0;
    double time_;
    int displayFps_ = 0;
};

}  // namespace kestrova
