/*
 * Takes each step from the forced value, the fixed delta or the system time, in that order of
 * preference, and adds it to the game time. A frame count of 0 marks a clock that has yet to
 * begin.
 */
#include "app/Clock.h"

#include <algorithm>

#include "app/Num.h"
#include "app/SystemTime.h"

namespace kestrova {
namespace {

double readTime() {
    return systemTime() * Clock::globalSpeed;
}

}  // namespace

void Clock::start() {
    setTime(0);
    // Has to follow setTime, which lifts the count to at least 1.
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
    // After the largest int the count goes on at 1, because 0 would restart the clock.
    frameCount_ = std::max(Num::wrappingAdd(frameCount_, 1), 1);
}

void Clock::setTime(double time) {
    time_ = prevTime_ = time;
    dt_ = 0;
    lastReading_ = readTime();
    frameCount_ = std::max(frameCount_, 1);
}

void Clock::pauseForOneFrame() {
    time_ = prevTime_;
    dt_ = 0;
}

double Clock::measureStep() {
    const double reading = readTime();
    const double step = Num::clamp(reading - lastReading_, 0, maxDeltaTime);
    lastReading_ = reading;
    return step;
}

}  // namespace kestrova
