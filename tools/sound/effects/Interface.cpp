/*
 * Makes the sounds of buttons, links, text, the inspection mode and the moving parts of the
 * interface. Most are a click with a short pitched body, and paired actions mirror each other in
 * pitch, rising for on or up and falling for off or down. blip and arpeggio supply the musical
 * notes and servo the motors. These three take no Foley, so they draw nothing random from one.
 */
#include "sound/Effect.h"

namespace kestrova::sound {
namespace {

/// A soft bar of a xylophone.
Signal blip(double pitch, double decayTime) {
    // The partials are fixed, so callers choose only the pitch and how long the note rings.
    return ring(pitch, decayTime, {{1, 1, 1}, {2, 0.2, 0.6}, {4, 0.15, 0.25}});
}

Signal arpeggio(std::initializer_list<double> pitches, double gap, double decayTime) {
    Signal signal;
    int count = 0;
    // The note's index sets its start: a gap of 0.12 puts two notes at 0 and 0.12 s. Notes ring
    // over one another when decayTime is long against the gap. An empty list gives an empty
    // signal.
    for (double pitch : pitches) signal.add(gap * count++, blip(pitch, decayTime));
    return signal;
}

Signal servo(double seconds, const Curve& pitch) {
    // The fades take 0.03 and 0.05 s, which just fit the shortest motor here, 0.08 s. Normalising
    // last lets callers set the level without regard to what the filter removed.
    return tone(seconds, pitch, Wave::Saw).bandPass(1100, 1.5).tremolo(55, 0.5).fade(0.03, 0.05).normalise();
}

}  // namespace

std::vector<Effect> interfaceEffects() {
    using enum Level;
    return {
        {"button-down", Quiet, 1, [](Foley& f) -> Signal { return f.click(1900).add(0, f.knock(380), 0.7); }},
        {"button-up", Quiet, 1, [](Foley& f) -> Signal { return f.click(2800).add(0, f.knock(560), 0.5); }},
        {"button-drop", Normal, 1,
         [](Foley& f) -> Signal { return f.click(2200).add(0.035, f.knock(290)).add(0.035, f.thud(140, 0.02), 0.6); }},
        {"hover-down", Quiet, 1,
         [](Foley& f) -> Signal {
             // The tone falls here and rises in the opposite effect, which is how the two are told
             // apart.
             return f.click(1500).add(0, tone(0.07, {520, 390}).decay(0.02), 0.6);
         }},
        {"hover-up", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.click(2100).add(0, tone(0.07, {480, 680}).decay(0.02), 0.6);
         }},
        {"link-tap", Quiet, 1, [](Foley& f) -> Signal { return blip(1175, 0.015).add(0, f.click(3000), 0.5); }},
        {"text-reveal", Faint, 4,
         [](Foley& f) -> Signal {
             // Offsets this small are not heard as separate hits; they only thicken the click.
             return f.click(2700).add(0.004, f.knock(430), 0.6).add(0, f.clank(1900, 0.005), 0.3);
         }},
        {"tutorial", Quiet, 1,
         [](Foley&) -> Signal {
             return arpeggio({784, 1175}, 0.12, 0.1).reverb(0.5, 0.15);
         }},
        {"ui-achievement", Normal, 1,
         [](Foley&) -> Signal {
             return arpeggio({587, 880, 784, 1175, 1480}, 0.1, 0.2).reverb(1, 0.25);
         }},

        {"inspect-open", Quiet, 1,
         [](Foley& f) -> Signal {
             // Pitch and filter open together, and closing runs both the other way. The fade-out
             // of 0.12 s takes up over half of the tone, so it leaves gently.
             return f.click(2000).add(
                 0.01, tone(0.22, {110, 220, 247}, Wave::Saw).lowPass({300, 1800}, 2).fade(0.03, 0.12), 0.25);
         }},
        {"inspect-close", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.click(1600).add(
                 0.01, tone(0.2, {247, 200, 100}, Wave::Saw).lowPass({1800, 300}, 2).fade(0.01, 0.12), 0.25);
         }},
        {"inspect-highlight", Quiet, 1, [](Foley& f) -> Signal { return blip(880, 0.025).add(0, f.click(3200), 0.4); }},
        {"inspect-unhighlight", Quiet, 1,
         [](Foley& f) -> Signal { return blip(587, 0.02).add(0, f.click(2200), 0.4); }},
        {"inspect-diagramon", Quiet, 1,
         [](Foley& f) -> Signal {
             // One repeated note makes a ticking instead of a tune. Six gaps of 0.055 s make 0.33
             // s, the length of the hiss beneath.
             return arpeggio({660, 660, 660, 660, 660, 660}, 0.055, 0.01)
                 .add(0, f.hiss(0.33, 4500, 2, {0, 1, 1, 0}), 0.1);
         }},
        {"inspect-interrogateon", Normal, 1,
         [](Foley&) -> Signal {
             return arpeggio({659, 932}, 0.09, 0.06);
         }},

        {"carousel-swish1", Faint, 3,
         [](Foley& f) -> Signal {
             return f.hiss(0.16, {900, 2400, 1600}, 1.2, {0, 1, 0.4, 0});
         }},
        {"carousel-swish3", Quiet, 3,
         [](Foley& f) -> Signal {
             // A tremolo of 8 over 0.38 s gives about three pulses in the one sweep.
             return f.hiss(0.38, {700, 2600, 1800, 1000}, 1.2, {0, 1, 0.7, 0.3, 0}).tremolo(8, 0.7);
         }},
        {"pincher-idle", Quiet, 1,
         [](Foley&) -> Signal {
             return servo(0.35, {150, 240, 220, 130});
         }},
        {"pincher-grab", Quiet, 1,
         [](Foley& f) -> Signal {
             // The jaws close at 0.06 s, while the motor is still running. On release the order is
             // reversed: the clank leads and the motor follows.
             return servo(0.08, {200, 300}).gain(0.3).add(0.06, f.clank(1300, 0.015));
         }},
        {"pincher-release", Quiet, 1,
         [](Foley& f) -> Signal {
             return f.clank(1700, 0.012).add(0.02, servo(0.1, {300, 180}), 0.3);
         }},
    };
}

}  // namespace kestrova::sound
