#include "app/Clock.h"

#include <algorithm>
#include <chrono>

#include "app/Num.h"

namespace kestrova {
namespace {

double systemTime() {
    if (Clock::timeSource) return Clock::timeSource() * Clock::globalSpeed;
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    return now.count() * Clock::globalSpeed;
}

}  // namespace

void Clock::start() {
    setTime(0);
    frameCount_ = 0;
}

void Clock::update(double forceDeltaTime) {
    if (frameCount_ == 0) {
        setTime(0);
        return;
    }
    const double given = forceDeltaTime != 0 ? forceDeltaTime : fixedFrameDelta;
    dt_ = given != 0 ? given : measureStep();
    prevTime_ = time_;
    time_ += dt_;
    frameCount_ = std::max(Num::wrappingAdd(frameCount_, 1), 1);
}

void Clock::setTime(double time) {
    time_ = prevTime_ = time;
    dt_ = 0;
    lastReading_ = systemTime();
    frameCount_ = std::max(frameCount_, 1);
}

void Clock::pauseForOneFrame() {
    time_ = prevTime_;
    dt_ = 0;
}

double Clock::measureStep() {
    const double reading = systemTime();
    const double step = Num::clamp(reading - lastReading_, 0, maxDeltaTime);
    lastReading_ = reading;
    return step;
}

}  // namespace kestrova
