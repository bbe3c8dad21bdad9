/*
 * Builds the booth's sounds by layering short synthetic noises and plain tones. boothEffects
 * returns a table that gives each name a level, a variant count and a recipe, and the recipe does
 * its work when it is called with a Foley. Order matters inside a recipe: a gain, filter or
 * envelope changes what has been mixed so far, while a layer added afterwards keeps its own level.
 * Small helpers for drawers, steel stops, speech and motors give related sounds one construction,
 * so a change to a helper is heard in several effects.
 */
#include "sound/Effect.h"

namespace kestrova::sound {
namespace {

/// A drawer runs on its rails and meets its stop.
Signal drawer(Foley& f, double seconds, const Curve& rails, const Signal& stop) {
    // The stop is added after the gain, so it keeps its full strength. It starts 0.01 s before the
    // hiss ends, which leaves no gap between run and impact: a 0.24 s drawer meets its stop at
    // 0.23 s. seconds must not be less than 0.01.
    return f.hiss(seconds, rails, 3, {0.2, 1, 0.8}).tremolo(45, 0.6).gain(0.35).add(seconds - 0.01, stop);
}

Signal steelStop(Foley& f, double pitch) {
    // pitch tunes the clank alone; the thud beneath stays the same for every caller.
    return f.clank(pitch, 0.035).add(0, f.thud(130, 0.025), 0.9);
}

/// Speech without words, its pitch falling towards the end.
Signal mutter(Foley& f, double pitch, int syllables, double syllableTime) {
    constexpr std::string_view kVowels = "uaoeaiouea";
    Signal speech;
    for (int i = 0; i < syllables; ++i) {
        // Each syllable loses another 5% of the base pitch before the random factor. At pitch 98
        // the second starts between about 88 and 107. The factor reaches zero at i = 20, so
        // syllables has to stay well below that; the callers use 2 to 4.
        const double start = pitch * f.between(0.95, 1.15) * (1 - 0.05 * i);
        // Truncation turns the draw into an index from 0 to 9, and two neighbouring letters are
        // taken. Index 9 is still valid, as substr then returns the one letter left.
        const std::string_view vowels = kVowels.substr(std::size_t(f.between(0, kVowels.size() - 1)), 2);
        // The voice fills 95% of its slot, so a short gap parts it from the next syllable.
        speech.add(i * syllableTime, f.voice(syllableTime * 0.95, {start, start * 0.9}, vowels));
    }
    return speech;
}

/// The lamp's hum, a clock on the wall, and the river through the boards.
Signal boothAmbience(Foley& f) {
    constexpr int kSeconds = 8;
    // One second more than the loop needs is made, as overlap for the crossfade.
    Signal room = f.noise(kSeconds + 1).lowPass(260).highPass(50).normalise().crossfadeLoop(1);
    // Added after the crossfade, so the hum is not blended with itself. 100, 200 and 300 Hz all
    // complete whole cycles in 8 s, so the end of the loop meets its start without a jump.
    room.add(0, tone(kSeconds, 100), 0.12).add(0, tone(kSeconds, 200), 0.05).add(0, tone(kSeconds, 300), 0.02);
    // Ticks fall at 0.5 to 7.5 s, which gives the last one half a second to die away before the
    // loop point. An even kSeconds keeps the two pitches alternating across the seam: second 7
    // uses 820 and second 0 uses 980.
    for (int second = 0; second < kSeconds; ++second) room.add(second + 0.5, f.knock(second % 2 ? 820 : 980), 0.3);
    return room;
}

Signal shutterDrop(Foley& f) {
    // The gain softens only the falling slats. The slam at 0.3 s comes as they end, and a weaker
    // rattle at 0.42 s is the rebound. Reverb comes last so that all the layers share one room.
    return f.rattle(0.3, {30, 70}, 520, 0.02)
        .gain(0.5)
        .add(0.3, f.clank(190, 0.11))
        .add(0.3, f.thud(80, 0.06))
        .add(0.42, f.rattle(0.12, 30, 420, 0.025), 0.25)
        .reverb(0.4, 0.2);
}

/// The shutter of the camera, the bulb, and the whine of its charge building up again.
Signal cameraFlash(Foley& f) {
    // The second click, at 0.08 s, closes the shutter. The whine starts at 0.15 s, once the burst
    // has mostly faded, and is mixed very low because a steady high tone stands out.
    return f.click(3000)
        .add(0.01, f.thud(200, 0.02), 0.7)
        .add(0.01, f.hiss(0.15, 5000, 0.7, {1, 0.2, 0.05, 0}), 0.7)
        .add(0.08, f.click(2100))
        .add(0.15, tone(0.7, {1800, 4200, 5600}).fade(0.1, 0.5), 0.04);
}

Signal motor(double seconds, const Curve& pitch) {
    // Normalising comes last because the band-pass changes the level by an amount that depends on
    // pitch. Callers can then set the motor's loudness with a plain gain.
    return tone(seconds, pitch, Wave::Square).bandPass(800, 1).fade(0.01, 0.03).normalise();
}

}  // namespace

std::vector<Effect> boothEffects() {
    using enum Level;
    // The number after the level is the variant count, and main renders that many clips of the
    // effect. Sounds heard often can so avoid repeating exactly.
    return {
        {"booth-ambient", Faint, 1, boothAmbience, true},
        {"booth-intro", Normal, 1,
         [](Foley& f) -> Signal { return f.thud(70, 0.09).add(0, f.clank(165, 0.12), 0.4).reverb(0.9, 0.3); }},
        {"time-up", Normal, 1,
         [](Foley& f) -> Signal { return f.bell(1046, 0.3).add(0.28, f.bell(1046, 0.45)).reverb(0.4, 0.15); }},

        {"stamp-down", Loud, 3,
         [](Foley& f) -> Signal {
             // The quiet click is the lever's release. Thud, knock and clank share the offset
             // 0.025 s so that they fuse into one blow; moving one of them would split it.
             return f.click(2400)
                 .gain(0.4)
                 .add(0.025, f.thud(105, 0.04))
                 .add(0.025, f.knock(240), 0.8)
                 .add(0.025, f.clank(760, 0.02), 0.25)
                 .reverb(0.2, 0.15);
         }},
        {"stamp-up", Quiet, 3,
         [](Foley& f) -> Signal {
             // The ink lets go first, then the spring sounds at 0.03 s: a tone that rises from 330
             // to 420, with a fast tremolo for its buzz.
             return f.crackle(0.04, 2500, 1800)
                 .gain(0.5)
                 .add(0.03, f.clank(980, 0.018))
                 .add(0.03, tone(0.12, {330, 420}).tremolo(60, 1).decay(0.03), 0.3);
         }},
        {"stampbar-open", Normal, 1,
         [](Foley& f) -> Signal {
             // Opening sweeps the rails upwards and closing sweeps them down, with a lower stop.
             // The other drawers follow the same pattern.
             return drawer(f, 0.24, {900, 1900}, steelStop(f, 620));
         }},
        {"stampbar-close", Normal, 1,
         [](Foley& f) -> Signal {
             return drawer(f, 0.22, {1800, 800}, steelStop(f, 450));
         }},
        {"stampdesk-open", Normal, 1,
         [](Foley& f) -> Signal {
             return drawer(f, 0.25, {450, 900}, f.knock(250));
         }},
        {"stampdesk-close", Normal, 1,
         [](Foley& f) -> Signal {
             return drawer(f, 0.22, {850, 420}, f.knock(190));
         }},
        {"filer-open", Normal, 1,
         [](Foley& f) -> Signal {
             // The latch gives way first. The drawer is then placed whole at 0.03 s, so its own
             // stop at 0.29 s is heard at 0.32 s.
             return f.click(2000).add(0.03, drawer(f, 0.3, {600, 1200}, steelStop(f, 340)));
         }},
        {"filer-close", Normal, 1,
         [](Foley& f) -> Signal {
             // The stop comes at 0.25 s and the latch catches just after it, at 0.3 s.
             return drawer(f, 0.26, {1200, 550}, steelStop(f, 260)).add(0.3, f.click(2300), 0.5);
         }},
        {"dropremote-open", Quiet, 1,
         [](Foley& f) -> Signal {
             return drawer(f, 0.14, {1500, 2600}, f.knock(640));
         }},
        {"dropremote-close", Quiet, 1,
         [](Foley& f) -> Signal {
             return drawer(f, 0.13, {2500, 1400}, f.knock(470));
         }},
        {"givetake-swish", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.hiss(0.26, {1100, 2600, 1700}, 0.9, {0, 1, 0.6, 0});
         }},
        {"givetake-close", Quiet, 1, [](Foley& f) -> Signal { return f.knock(320).add(0.04, f.knock(280), 0.4); }},

        {"shutter-drop", Loud, 1, shutterDrop},
        {"shutter-rise", Normal, 1,
         [](Foley& f) -> Signal {
             // Rattle and hiss both last 0.9 s, and the stop is placed where they end. Change the
             // three times together.
             return f.rattle(0.9, {14, 34, 34, 16}, 600, 0.018)
                 .add(0, f.hiss(0.9, {400, 900}, 2, {0, 1, 1, 0}), 0.25)
                 .add(0.9, steelStop(f, 380), 0.6)
                 .reverb(0.3, 0.15);
         }},
        {"chain-jingle", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.rattle(0.22, {70, 25}, 3600, 0.018).shape({1, 0.7, 0.2});
         }},
        {"chain-click", Quiet, 3, [](Foley& f) -> Signal { return f.clank(2700, 0.006); }},
        {"curtain-open", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.hiss(0.55, {700, 1800, 900}, 0.8, {0, 1, 0.6, 0})
                 .add(0.02, f.rattle(0.4, {25, 50, 20}, 2900, 0.01), 0.6);
         }},
        {"clothes-shuffle", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.rustle(1.1, 900, {0, 1, 0.2, 0.8, 0.1, 0.9, 0.4, 0})
                 .lowPass(2500)
                 .add(0.55, f.clank(2600, 0.015), 0.15);
         }},
        {"camera-flash", Normal, 1, cameraFlash},

        {"photo-print", Quiet, 1,
         [](Foley& f) -> Signal {
             // The pitch climbs, wavers around 120 while the print feeds, and drops as the motor
             // halts. The click at 2.4 s marks that end and is doubled in level to stand out.
             return motor(2.4, {90, 120, 118, 121, 119, 120, 100})
                 .tremolo(7, 0.4)
                 .add(0, f.rustle(2.4, 3000, {0, 1, 1, 0}), 0.4)
                 .add(2.4, f.click(1800), 2);
         }},
        {"printer-feed", Quiet, 1,
         [](Foley& f) -> Signal {
             return motor(0.13, {140, 190}).gain(0.4).add(0, f.rattle(0.12, 45, 1100, 0.005));
         }},
        {"printer-line", Quiet, 3,
         [](Foley& f) -> Signal {
             // A curve that wanders between 0 and 1 serves as the loudness, which breaks the
             // steady tone into irregular bursts like a print head's. The high-pass removes the
             // body of the tone first.
             return tone(0.24, 520, Wave::Saw)
                 .highPass(1200)
                 .shape(f.wander(26, 0, 1))
                 .add(0, f.crackle(0.24, 900, 3200), 0.8)
                 .fade(0.005, 0.01);
         }},
        {"printer-tear", Normal, 1,
         [](Foley& f) -> Signal {
             // shape follows both layers, so they swell together until the paper parts and then
             // stop short.
             return f.crackle(0.24, {900, 5000, 3000}, 2800)
                 .add(0, f.hiss(0.24, {1500, 4500}, 1.5, 1), 0.4)
                 .shape({0.3, 0.7, 1, 0});
         }},
        {"paper-spit", Normal, 1,
         [](Foley& f) -> Signal {
             // The motor is turned down before the click and the paper join it, so those two stay
             // in front.
             return motor(0.2, {160, 260})
                 .gain(0.3)
                 .add(0, f.click(1500))
                 .add(0.08, f.rustle(0.25, 3000, {0.2, 1, 0.4, 0}));
         }},
        {"criminalposter-hang", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.rustle(0.22, 2400, {0, 1, 0.4, 0.7, 0}).add(0.18, f.knock(270), 0.6);
         }},
        {"criminalposter-pin", Quiet, 1,
         [](Foley& f) -> Signal { return f.crackle(0.03, 3000, 2500).gain(0.4).add(0.025, f.knock(420)); }},
        {"criminalposter-pop", Quiet, 1,
         [](Foley& f) -> Signal {
             return tone(0.07, {280, 760}).decay(0.018).add(0.02, f.rustle(0.09, 3000, {1, 0}), 0.4);
         }},

        {"speech-inspector", Normal, 4, [](Foley& f) -> Signal { return mutter(f, 98, 2, 0.11).lowPass(2600); }},
        {"speech-entrant", Normal, 4, [](Foley& f) -> Signal { return mutter(f, 165, 3, 0.085).lowPass(2000); }},
        {"speech-announce", Normal, 3,
         [](Foley& f) -> Signal {
             // The order makes the loudspeaker: bass is cut before the drive so that it does not
             // dominate the distortion, the band-pass then trims the harmonics the drive created,
             // and the echo repeats the finished sound.
             return f.click(1200)
                 .gain(0.4)
                 .add(0.06, mutter(f, 125, 4, 0.15))
                 .highPass(450)
                 .drive(5)
                 .bandPass(1300, 0.9)
                 .echo(0.23, 0.3);
         }},
        {"traveler-walkin", Quiet, 2,
         [](Foley& f) -> Signal {
             // The envelope grows as the steps come nearer; the walk out uses the same steps with
             // a falling one.
             return f.steps(1.5, 0.38).shape({0.35, 0.8, 1});
         }},
        {"traveler-walkout", Quiet, 2,
         [](Foley& f) -> Signal {
             return f.steps(1.5, 0.38).shape({1, 0.7, 0.2});
         }},
        {"traveler-riflehit", Loud, 1,
         [](Foley& f) -> Signal {
             // The swing swells to its peak at 0.12 s and the blow lands at 0.11 s, just inside
             // it. The groan follows at 0.15 s and the body reaches the floor at 0.75 s.
             return f.hiss(0.12, {500, 1500}, 1, {0, 1})
                 .gain(0.25)
                 .add(0.11, f.thud(120, 0.035))
                 .add(0.11, f.knock(210), 0.7)
                 .add(0.15, f.voice(0.16, {150, 100}, "ou"), 0.35)
                 .add(0.75, f.thud(70, 0.07), 0.8);
         }},
        {"traveler-breathein", Faint, 2,
         [](Foley& f) -> Signal {
             return f.hiss(1.2, {1000, 1500}, 2, {0, 0.5, 1, 0}).lowPass(2500);
         }},
        {"traveler-breatheout", Faint, 2,
         [](Foley& f) -> Signal {
             return f.hiss(1.5, {850, 550}, 2, {0, 1, 0.6, 0.3, 0}).lowPass(1800);
         }},

        {"poison-apply", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.hiss(0.6, {6000, 4200}, 1.2, {0, 1, 0.5, 0.2, 0}).add(0, f.crackle(0.5, {500, 50}, 6000), 0.5);
         }},
        {"timebomb-beep", Normal, 1,
         [](Foley&) -> Signal { return tone(0.09, 1976, Wave::Square).lowPass(7000).fade(0.003, 0.015); }},
        {"timebomb-wirecut", Normal, 1,
         [](Foley& f) -> Signal {
             return f.crackle(0.03, 3000, 3500).gain(0.4).add(0.03, f.clank(2900, 0.012)).add(0.03, f.click(1700));
         }},
        {"booth-boom", Loud, 1,
         [](Foley& f) -> Signal {
             // shape sits inside the argument, so it fades only the falling debris and leaves the
             // blast alone.
             return f.blast(2.6, 5000).add(0.08, f.rattle(0.9, {60, 8}, 3400, 0.04).shape({1, 0}), 0.3);
         }},
    };
}

}  // namespace kestrova::sound
