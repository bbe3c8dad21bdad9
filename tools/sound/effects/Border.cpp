/*
 * Makes the sounds of the border outside the booth: the looping ambience, crowd, shouts, weapons
 * and vehicles. Helpers build what several effects share, such as gunshot for two rifles, shout
 * for three voices and pass for the engines, and borderEffects binds them to names with a level
 * and a variant count. Random draws from the Foley vary the crowd and the tyres, while the foghorn
 * and siren take nothing from it. Echo and reverb mostly come at the end of a chain, so that they
 * carry the finished sound.
 */
#include "sound/Effect.h"

namespace kestrova::sound {
namespace {

/// Wind along the dam, the spillway, and the queue murmuring.
Signal borderAmbience(Foley& f) {
    constexpr double kSeconds = 16;
    constexpr double kOverlap = 2;
    // Both beds run for 18 s, so that 2 s of overlap are there for the crossfade to use up.
    Signal outside = f.wind(kSeconds + kOverlap, 480).add(0, f.water(kSeconds + kOverlap).lowPass(1400), 0.45);
    // The gap is drawn anew on each pass, so the murmurs keep no rhythm; there are between 27 and
    // 160 of them. The last ends by 16.3 s, within the 18 s already laid down.
    for (double at = 0; at < kSeconds; at += f.between(0.1, 0.6)) {
        const double pitch = f.between(100, 210);
        // Lower voices get darker vowels, and the low-pass with a level of 0.07 keeps the words
        // from standing out.
        outside.add(at, f.voice(0.3, {pitch, pitch * 0.88}, pitch < 150 ? "oau" : "eao").lowPass(800), 0.07);
    }
    return outside.crossfadeLoop(kOverlap);
}

/// Two reeds a fifth apart that come up to pitch as the pressure builds.
Signal foghorn(Foley&) {
    Signal horn;
    // 98 and 98.6 form one reed that beats against itself about once in 1.7 s, the length of the
    // blast. 147 is 1.5 times 98, the fifth.
    for (double pitch : {98.0, 98.6, 147.0}) {
        // The repeated points hold the note, so the glide is confined to its edges: the 98 reed
        // starts at about 91 and sags to about 93.
        horn.add(0, tone(1.7, {pitch * 0.93, pitch, pitch, pitch, pitch, pitch, pitch, pitch * 0.95}, Wave::Saw));
    }
    return horn.lowPass({400, 950, 950, 600}, 1.5).drive(2).fade(0.12, 0.35).echo(0.42, 0.3).reverb(1.4, 0.25);
}

/// Short enough to be repeated every 1.8 s.
Signal siren(Foley&) {
    // The second voice is 1.2 times the first at each point (390 and 468, 750 and 900), so the
    // interval holds through the sweep. Change both curves together. The 1.55 s tone leaves 0.25 s
    // before a repeat for the reverb to thin out.
    return tone(1.55, {390, 640, 740, 750, 620, 430}, Wave::Square)
        .add(0, tone(1.55, {468, 768, 888, 900, 744, 516}, Wave::Saw), 0.7)
        .bandPass(1100, 1)
        .fade(0.15, 0.35)
        .reverb(0.7, 0.25);
}

Signal panic(Foley& f) {
    constexpr int kPeople = 26;
    Signal crowd;
    for (int person = 0; person < kPeople; ++person) {
        const double pitch = f.between(190, 520);
        const double seconds = f.between(0.35, 0.9);
        // Each cry jumps up by 30% and then falls below its start: 200 goes to 260, 240 and 160.
        // Alternating vowels keep the 26 voices from blending into one.
        const Signal cry = f.voice(seconds, {pitch, pitch * 1.3, pitch * 1.2, pitch * 0.8}, person % 2 ? "aao" : "eai");
        crowd.add(f.between(0, 2.2), cry);
    }
    // Three unequal strides, each delayed by its own length, so the runners do not fall into step.
    for (double stride : {0.19, 0.23, 0.29}) crowd.add(stride, f.steps(3, stride), 0.5);
    return crowd.lowPass(2800).fade(0.1, 1.4).reverb(0.9, 0.4);
}

Signal gunshot(Foley& f, double brightness) {
    // brightness is where the low-pass starts; it falls to a quarter and then to 500, so 9000
    // passes 2250. Keep brightness above 2000, or the filter would open again at the end. The thud
    // joins after the decay and keeps its own, and the drive then welds both together.
    return f.noise(0.35)
        .lowPass({brightness, brightness / 4, 500})
        .decay(0.035)
        .add(0, f.thud(110, 0.035), 0.6)
        .drive(4)
        .echo(0.27, 0.28)
        .reverb(0.9, 0.2);
}

Signal skid(Foley& f, double seconds) {
    // The wandering pitch makes the squeal unsteady. Normalising before the hiss joins fixes the
    // balance between the two whatever the filter took away.
    return tone(seconds, f.wander(30, 980, 1180), Wave::Saw)
        .bandPass({2000, 1200}, 2)
        .normalise()
        .add(0, f.hiss(seconds, 1200, 1, 1), 0.6)
        .fade(0.06, seconds / 3);
}

Signal wreck(Foley& f) {
    // Blast and clank hit together, then heavy parts rattle at 0.05 s, lighter ones at 0.1 s, and
    // steam escapes from 0.7 s. Each debris layer is shaped inside its own argument, so the blast
    // is untouched.
    return f.blast(0.9, 2200)
        .add(0, f.clank(140, 0.2), 0.9)
        .add(0.05, f.rattle(0.7, {40, 8}, 380, 0.06).shape({1, 0.2}), 0.8)
        .add(0.1, f.rattle(0.9, {60, 10}, 3800, 0.03).shape({1, 0}), 0.35)
        .add(0.7, f.hiss(1.4, 4500, 1, {0, 1, 0.5, 0}), 0.1)
        .reverb(0.8, 0.2);
}

/// A vehicle comes near and goes on.
Signal pass(Signal engine) {
    // The envelope starts and ends at zero, so the engine cuts neither in nor out. Reverb follows
    // it, so the tail is not cut to zero with the engine.
    return engine.shape({0, 0.5, 1, 1, 0.45, 0}).reverb(0.5, 0.15);
}

Signal shout(Foley& f, const Curve& pitch, std::string_view vowels) {
    // The drive roughens the voice as if strained, and the low-pass then takes off the harsh top
    // it adds.
    return f.voice(0.4, pitch, vowels).drive(2.5).lowPass(3200).echo(0.25, 0.25).reverb(0.6, 0.2);
}

Signal grenadeRoll(Foley& f) {
    Signal roll;
    double at = 0;
    // Each bounce comes sooner and softer: at moves on by the current gap before the gap shrinks.
    // Gaps of 0.24, 0.163, 0.111, 0.075, 0.051 and 0.035 s give six strikes, with levels from 0.96
    // down to 0.14. The next gap, 0.024, ends the loop.
    for (double gap = 0.24; gap > 0.03; at += gap, gap *= 0.68) {
        roll.add(at, f.clank(880, 0.025).add(0, f.knock(300), 0.7), gap * 4);
    }
    // at now stands one gap past the last strike, about 0.68 s, where the roll takes over. Its
    // tremolo slows from 16 to 5 as the grenade loses speed.
    return roll.add(at, f.hiss(0.8, {700, 450}, 6, {1, 0.6, 0}).tremolo({16, 5}, 0.9), 0.25);
}

}  // namespace

std::vector<Effect> borderEffects() {
    using enum Level;
    return {
        {"border-ambient", Quiet, 1, borderAmbience, true},
        {"border-foghorn", Loud, 1, foghorn},
        {"border-alarm", Normal, 1, siren},
        {"border-pan", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.click(1700).add(0.02, tone(0.45, {90, 150, 150, 80}, Wave::Saw).bandPass(700, 2).fade(0.05, 0.15),
                                      0.8);
         }},
        {"crowd-panic", Normal, 1, panic},
        {"speech-out", Normal, 3,
         [](Foley& f) -> Signal {
             return shout(f, {150, 185, 130}, "oae");
         }},
        {"shout-guard", Normal, 2,
         [](Foley& f) -> Signal {
             return shout(f, {170, 215, 200, 140}, "aaou");
         }},
        {"shout-runner", Normal, 2,
         [](Foley& f) -> Signal {
             return shout(f, {240, 330, 310, 220}, "eaai");
         }},
        {"body-fall", Normal, 2,
         [](Foley& f) -> Signal {
             return f.thud(80, 0.05)
                 .add(0.13, f.thud(105, 0.035), 0.6)
                 .add(0, f.rustle(0.3, 1000, {1, 0.3, 0.6, 0}), 0.3);
         }},
        {"wall-climb", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.rustle(1.2, 1300, {0, 1, 0.1, 0.9, 0.1, 1, 0}).add(0.1, f.rattle(0.9, 9, 1300, 0.03), 0.5);
         }},

        {"border-gunshot", Loud, 3, [](Foley& f) -> Signal { return gunshot(f, 9000); }},
        {"guard-gunshot", Normal, 3, [](Foley& f) -> Signal { return gunshot(f, 3500); }},
        {"border-tranqshot", Normal, 1,
         [](Foley& f) -> Signal {
             // A soft puff of gas in place of a bang: no drive, and only a faint falling tone for
             // the dart.
             return f.thud(210, 0.015)
                 .add(0, f.hiss(0.22, {4500, 1500}, 1.5, {1, 0.3, 0.1, 0}))
                 .add(0.03, tone(0.2, {2600, 1500}).decay(0.06), 0.12)
                 .reverb(0.4, 0.15);
         }},
        {"rifle-keyinsert", Quiet, 1,
         [](Foley& f) -> Signal { return f.rattle(0.16, 45, 3000, 0.006).gain(0.5).add(0.18, f.clank(1900, 0.015)); }},
        {"rifle-unlock", Normal, 1,
         [](Foley& f) -> Signal {
             // The key's turn swells into the first catch at 0.1 s; the heavier bolt falls at 0.19
             // s.
             return f.hiss(0.1, {1800, 2800}, 6, {0, 1})
                 .gain(0.25)
                 .add(0.1, f.clank(1100, 0.015), 0.7)
                 .add(0.19, f.clank(480, 0.04))
                 .add(0.19, f.thud(140, 0.02), 0.7);
         }},
        {"rifle-cock", Normal, 1,
         [](Foley& f) -> Signal {
             // The bolt slides back with a rising hiss and forward with a falling one, and a clank
             // ends each stroke. The last is the loudest, as it locks.
             return f.clank(1400, 0.012)
                 .add(0.03, f.hiss(0.12, {1900, 3200}, 4, {1, 0.6}), 0.3)
                 .add(0.15, f.clank(1050, 0.012), 0.7)
                 .add(0.2, f.hiss(0.1, {3200, 1900}, 4, {0.6, 1}), 0.3)
                 .add(0.3, f.clank(720, 0.025), 1.3);
         }},
        {"grenade-throw", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.clank(2800, 0.03).add(0.12, f.hiss(0.35, {400, 1300, 600}, 2, {0, 1, 0}), 0.6);
         }},
        {"grenade-roll", Normal, 1, grenadeRoll},
        {"border-boom", Loud, 1,
         [](Foley& f) -> Signal {
             return f.blast(2, 2600).add(0.35, f.crackle(1.3, {160, 10}, 1600), 0.2).echo(0.4, 0.25);
         }},

        {"bike-engine", Normal, 1,
         [](Foley& f) -> Signal {
             return pass(f.engine(4, {45, 75, 105, 72, 98, 118, 96, 88}, 1500));
         }},
        {"truck-engine", Normal, 1,
         [](Foley& f) -> Signal {
             // The rattle joins before pass, so it swells and fades with the engine.
             return pass(f.engine(4, {26, 36, 46, 34, 44, 50, 42}, 480).add(0, f.rattle(3.9, 14, 700, 0.01), 0.2));
         }},
        {"car-engine", Quiet, 1,
         [](Foley& f) -> Signal {
             return pass(f.engine(4, {55, 68, 74, 66, 52, 40}, 380).add(0, f.crackle(4, 500, 1500), 0.25));
         }},
        {"car-door", Normal, 1,
         [](Foley& f) -> Signal {
             return f.click(1900)
                 .gain(0.5)
                 .add(0.04, f.thud(95, 0.04))
                 .add(0.04, f.clank(330, 0.03), 0.5)
                 .reverb(0.4, 0.15);
         }},
        {"truck-skid", Normal, 1, [](Foley& f) -> Signal { return skid(f, 1.1).reverb(0.5, 0.2); }},
        {"border-truckwreck", Loud, 1, wreck},
    };
}

}  // namespace kestrova::sound
