/*
 * Plays a short burst of falling streaks, with a sound, at each point passed to add(). The bursts
 * and their fills are made once and reused: add() restarts the first burst whose time is up,
 * update() ages those still running, and draw() shows them until they reach kDuration.
 */
#include "play/day/booth/carousel/TakeBursts.h"

#include <algorithm>
#include <cmath>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/vis/Fill.h"

namespace kestrova {
namespace {

constexpr int kSeed = 808;

}  // namespace

TakeBursts::TakeBursts(Ent& parent) : Ent(parent), rand_(kSeed) {}

void TakeBursts::add(Point worldCenter) {
    env().speaker.play("givetake-swish");
    const auto idle = std::ranges::find_if_not(bursts_, &Burst::isAlive);
    if (idle != bursts_.end()) idle->spawn(worldCenter, rand_);
}

void TakeBursts::update() {
    for (Burst& burst : bursts_) {
        if (burst.isAlive()) burst.update(env().clock.dt());
    }
}

void TakeBursts::draw(Drawer& drawer) {
    for (const Burst& burst : bursts_) {
        if (!burst.isAlive()) continue;
        // The fill's rectangle is already in world coordinates, hence the zero offset.
        for (const Streak& streak : burst.streaks) drawer.add(Point::ZERO, streak.fill);
    }
}

TakeBursts::Streak::Streak() : fill(std::make_shared<Fill>(Color::WHITE, 1, 0)) {}

void TakeBursts::Streak::set(double newX, double length, double centerY) {
    x = newX;
    h = std::floor(length);
    // The band is as long as the streak: a length of 31 around y = 120 gives 104 to 135.
    bandTop = std::floor(centerY - h / 2);
    bandBottom = std::floor(centerY + h / 2);
}

// Each column gets one streak; those left over thicken a column at random.
void TakeBursts::Burst::spawn(Point center, Rand& rand) {
    constexpr int kColumns = 5;
    constexpr double kSpread = 32;
    constexpr double kMinLength = 10;
    constexpr double kMaxLength = 50;
    constexpr double kBelowCenter = 20;
    age = 0;
    for (int i = 0; i < std::ssize(streaks); ++i) {
        const bool extra = i >= kColumns;
        const int column = extra ? rand.below(kColumns) : i;
        // Around x = 100 the columns are at 84, 90, 96, 103 and 109. An extra streak stands one
        // pixel to the right of its column's first.
        const double x = std::floor(center.x - kSpread / 2 + kSpread * column / kColumns) + (extra ? 1 : 0);
        streaks[i].set(x, Num::lerp(kMinLength, kMaxLength, rand.random()), center.y + kBelowCenter);
    }
    // Places the fills at once, so that a draw before the next update does not show the previous
    // burst's positions.
    update(0);
}

void TakeBursts::Burst::update(double dt) {
    age += dt;
    if (!isAlive()) return;
    for (const Streak& streak : streaks) {
        // For a band from 104 to 135 the top edge runs from 73 to 135, so the streak starts right
        // above the band, fills it at half time and ends right below.
        const double top = Num::lerp(streak.bandTop - streak.h, streak.bandBottom, age / kDuration);
        streak.fill->setRect({streak.x, top, 1, streak.h});
    }
}

}  // namespace kestrova
