/*
 * Makes the sounds of the story scenes, each a small scene in itself and longer than a plain
 * effect. The larger ones have their own functions, which place events along a timeline in seconds
 * and put one reverb over the whole.
 */
#include "sound/Effect.h"

namespace kestrova::sound {
namespace {

Signal door(Foley& f) {
    // The latch opens, the hinge creaks from 0.15 to 0.95 s, and the door shuts at 1.05 s with the
    // latch catching just after.
    return f.clank(1200, 0.015)
        .gain(0.5)
        .add(0.15, f.creak(0.8, {45, 110, 85, 160}, 750), 0.6)
        .add(1.05, f.thud(85, 0.06))
        .add(1.05, f.knock(160), 0.7)
        .add(1.1, f.clank(1000, 0.015), 0.4)
        .reverb(0.6, 0.25);
}

Signal knocking(Foley& f) {
    Signal knocks;
    for (double at : {0.0, 0.24, 0.47}) knocks.add(at, f.knock(175)).add(at, f.thud(110, 0.025), 0.7);
    return knocks.reverb(0.5, 0.25);
}

/// Two axles over each joint of the rails, and a whistle.
Signal train(Foley& f) {
    constexpr double kSeconds = 5;
    Signal train = f.noise(kSeconds).lowPass(280).normalise().gain(0.6);
    // Joints come every 0.62 s from 0 to 4.34 s, eight in all, and stop early so that the last
    // strikes end inside the 5 s.
    for (double at = 0; at < kSeconds - 0.5; at += 0.62) {
        for (double axle : {0.0, 0.13}) train.add(at + axle, f.clank(240, 0.03).add(0, f.thud(90, 0.03)), 0.35);
    }
    for (double pitch : {523.0, 622.0, 784.0}) {
        // Narrow hiss gives each pipe its breath and the tone its pitch.
        train.add(1.1, f.hiss(1.3, pitch, 40, {0, 1, 1, 1, 0}).add(0, tone(1.3, pitch).fade(0.2, 0.4)), 0.14);
    }
    return train.fade(0.8, 2).reverb(0.9, 0.25);
}

Signal cellDoor(Foley& f) {
    return f.rattle(0.7, 26, 420, 0.02)
        .gain(0.35)
        .add(0.7, f.clank(150, 0.22))
        .add(0.7, f.thud(70, 0.07))
        .add(1.4, f.clank(820, 0.025), 0.5)
        .reverb(1.8, 0.45);
}

}  // namespace

std::vector<Effect> storyEffects() {
    using enum Level;
    return {
        {"story-water", Normal, 1, [](Foley& f) -> Signal { return f.water(4.5).fade(0.8, 1.8); }},
        {"story-wind", Quiet, 1, [](Foley& f) -> Signal { return f.wind(4.5, 620).fade(1, 1.8); }},
        {"story-bell", Normal, 1,
         [](Foley& f) -> Signal { return f.bell(294, 0.8).add(1.7, f.bell(294, 0.8), 0.9).reverb(1.5, 0.3); }},
        {"story-door", Normal, 1, door},
        {"story-knock", Normal, 1, knocking},
        {"story-celldoor", Normal, 1, cellDoor},
        {"story-train", Normal, 1, train},
    };
}

}  // namespace kestrova::sound
