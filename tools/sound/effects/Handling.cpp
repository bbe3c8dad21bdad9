/*
 * Makes the sounds of things moved by hand on the desk. Paper, books, cards and metal objects each
 * have a sound for being picked up, put down, dropped and brought to the top, and paper and books
 * also turn pages. The material is told by the source: rustle for paper, rustle over a thud for
 * books, click and knock for cards, clank for metal. turnPage and bounce hold the timing that two
 * materials share.
 */
#include "sound/Effect.h"

namespace kestrova::sound {
namespace {

/// A leaf lifts, swings over and settles.
Signal turnPage(Foley& f, double centre) {
    // centre scales all three parts, so one number sets how heavy the leaf is: 3400 lifts at 4420
    // and settles at 2380, while 2300 gives 2990 and 1610. The swing runs from 0.06 to 0.26 s and
    // overlaps both neighbours, which makes one movement of them.
    return f.rustle(0.12, centre * 1.3, {0, 1, 0.4})
        .add(0.06, f.hiss(0.2, {centre / 3, centre}, 0.8, {0, 0.5, 1, 0}), 0.5)
        .add(0.22, f.rustle(0.07, centre * 0.7, {1, 0.3, 0}), 0.9);
}

/// Something small and hard lands and bounces twice.
Signal bounce(const Signal& strike, double gap) {
    // add changes the signal it is called on, so it works on a copy and the repeats stay single
    // strikes. The second gap is 0.6 of the first: with 0.05 the strikes fall at 0, 0.05 and 0.08
    // s.
    return Signal(strike).add(gap, strike, 0.45).add(gap * 1.6, strike, 0.2);
}

}  // namespace

std::vector<Effect> handlingEffects() {
    using enum Level;
    return {
        {"paper-dragstart", Quiet, 4,
         [](Foley& f) -> Signal {
             return f.rustle(0.16, 3600, {0.2, 1, 0.5, 0.2, 0});
         }},
        {"paper-dragstop", Quiet, 4,
         [](Foley& f) -> Signal {
             return f.rustle(0.12, 2200, {1, 0.4, 0.15, 0}).add(0.01, f.thud(170, 0.012), 0.3);
         }},
        {"paper-drop", Quiet, 3,
         [](Foley& f) -> Signal {
             // Air swells under the falling sheet, and the sheet lands at 0.12 s, just before the
             // hiss ends.
             return f.hiss(0.14, {2800, 1500}, 0.8, {0, 0.4})
                 .gain(0.3)
                 .add(0.12, f.rustle(0.12, 1900, {1, 0.3, 0.1, 0}));
         }},
        {"paper-totop", Faint, 3,
         [](Foley& f) -> Signal {
             return f.rustle(0.1, 4200, {0, 1, 0.3, 0});
         }},
        {"paper-turnpage", Quiet, 4, [](Foley& f) -> Signal { return turnPage(f, 3400); }},

        {"book-dragstart", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.rustle(0.15, 1400, {0.3, 1, 0.3, 0}).add(0, f.thud(190, 0.012), 0.35);
         }},
        {"book-dragstop", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.thud(135, 0.022).add(0, f.rustle(0.07, 1600, {1, 0.2, 0}), 0.5);
         }},
        {"book-drop", Normal, 3,
         [](Foley& f) -> Signal {
             return f.thud(105, 0.035).add(0, f.knock(230), 0.4).add(0, f.rustle(0.1, 1500, {1, 0.2, 0}), 0.6);
         }},
        {"book-totop", Faint, 3,
         [](Foley& f) -> Signal {
             // The slide is still sounding when the book settles at 0.07 s.
             return f.hiss(0.1, {900, 1500}, 1, {0, 1, 0}).add(0.07, f.thud(160, 0.012), 0.6);
         }},
        {"book-turnpage", Quiet, 4,
         [](Foley& f) -> Signal { return turnPage(f, 2300).add(0.23, f.thud(180, 0.012), 0.3); }},

        {"card-dragstart", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.click(2600).add(0.01, f.hiss(0.08, {2500, 4500}, 1.5, {1, 0.4, 0}), 0.4);
         }},
        {"card-dragstop", Quiet, 3,
         [](Foley& f) -> Signal {
             return f.click(1700).add(0, f.knock(520), 0.5).add(0, f.rustle(0.04, 2800, {1, 0}), 0.4);
         }},
        {"card-drop", Quiet, 3, [](Foley& f) -> Signal { return bounce(f.knock(610).add(0, f.click(2200)), 0.05); }},
        {"card-totop", Faint, 3,
         [](Foley& f) -> Signal {
             return f.hiss(0.06, {3000, 4200}, 1.5, {0, 1, 0}).add(0.05, f.click(2400));
         }},

        {"metal-dragstart", Quiet, 3,
         [](Foley& f) -> Signal {
             // The gain quietens the scrape alone, as the clank is added after it.
             return f.hiss(0.1, {3800, 5200}, 9, {1, 0.5, 0}).gain(0.5).add(0, f.clank(2100, 0.025));
         }},
        {"metal-dragstop", Quiet, 3, [](Foley& f) -> Signal { return f.clank(1500, 0.04).add(0, f.knock(300), 0.8); }},
        {"metal-drop", Normal, 3,
         [](Foley& f) -> Signal { return bounce(f.clank(1650, 0.06), 0.09).add(0, f.knock(260), 0.8); }},
        {"metal-totop", Faint, 3, [](Foley& f) -> Signal { return f.clank(2500, 0.025); }},
    };
}

}  // namespace kestrova::sound
