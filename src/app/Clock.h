#pragma once

#include <functional>

namespace kestrova {

/// Game time in seconds, advanced once per frame. A frame that took too long is cut short and never made up, so a
/// stall freezes the game instead of making it jump.
class Clock {
public:
    /// When not 0, every clock advances by exactly this much per update, whatever the real time.
    static inline double fixedFrameDelta = 0;
    /// The factor applied to the system time.
    static inline double globalSpeed = 1;
    /// Stands in for the system's monotonic clock when set, in seconds.
    static inline std::function<double()> timeSource;

    /// The longest step taken from the system time.
    double maxDeltaTime = 0.1;

    Clock() { start(); }

    /// Makes the next update begin again at time 0.
    void start();
    /// A forced step of 0 counts as none. The first update only starts the clock, with a step of 0.
    void update(double forceDeltaTime = 0);
    /// Carries on from the given time.
    void setTime(double time);
    /// Takes back the current step: `dt` reads 0 for the rest of the frame.
    void pauseForOneFrame();

    int frameCount() const { return frameCount_; }
    double time() const { return time_; }
    double prevTime() const { return prevTime_; }
    double dt() const { return dt_; }

private:
    double measureStep();

    int frameCount_ = 0;
    double time_ = 0;
    double prevTime_ = 0;
    double dt_ = 0;
    double lastReading_ = 0;
};

}  // namespace kestrova
