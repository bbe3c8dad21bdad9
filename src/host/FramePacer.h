#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace kestrova {

/// Keeps a loop from running faster than a given rate. Time lost in a slow frame is not made up.
class FramePacer {
public:
    void setRate(int framesPerSecond) { period_ = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond; }

    /// Sleeps until the next frame is due.
    void wait() {
        due_ = std::max(due_ + period_, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    std::chrono::steady_clock::duration period_{};
    std::chrono::steady_clock::time_point due_;
};

}  // namespace kestrova
