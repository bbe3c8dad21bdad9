/*
 * Moves the parent in a random direction on each update while a shake runs, by a distance that
 * shrinks to nothing over its duration. A start time that is set means that a shake is running.
 */
#include "play/screen/ScreenShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/ent/EntEnv.h"

namespace kestrova {
namespace {

constexpr int kSeed = 105906277;
constexpr double kFalloffPower = 1.5;
constexpr double kMinAmplitude = 0.001;

}  // namespace

ScreenShake::ScreenShake(Ent& parent) : Ent(parent), rand_(kSeed) {}

void ScreenShake::start(double duration, double magnitude) {
    startTime_ = env().clock.time();
    duration_ = duration;
    magnitude_ = magnitude;
}

void ScreenShake::update() {
    if (!startTime_) return;

    const double elapsed = std::max(0.0, env().clock.time() - *startTime_);
    // With a magnitude of 8 and a duration of 2, the distance after one second is 8 times 0.5 to
    // the power 1.5, or about 2.8.
    const double amplitude = elapsed < duration_ ? magnitude_ * std::pow(1 - elapsed / duration_, kFalloffPower) : 0;
    if (amplitude < kMinAmplitude) {
        clear();
        parent()->pos = Point::ZERO;
        return;
    }
    const double angle = rand_.random() * 2 * std::numbers::pi;
    parent()->pos = (Point(std::cos(angle), std::sin(angle)) * amplitude).floored();
}

}  // namespace kestrova
