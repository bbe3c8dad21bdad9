// Phones cut each spread apart and keep only columns 3-9, 12-111, the spine, 133-233 and 236-242.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// The cover takes columns 3 to 242, leaving three empty ones at either side.
constexpr int kWidth = 246;
constexpr int kHeight = 160;
/// The phone darkens exactly this colour in the spine.
constexpr Argb kLeaf = 0xFFE4E6BD;
constexpr Argb kLeafShade = 0xFFC9CCA3;
// Also serves as a second, fainter ink on the frontispiece.
constexpr Argb kLeafEdge = 0xFF94967B;
constexpr Argb kPrint = 0xFF3D4436;
constexpr Argb kCloth = 0xFF5C3020;

Canvas drawSpread() {
    Canvas book(kWidth, kHeight);
    book.bevel(roundRect(3, 0, 240, kHeight, 3), kRust.mid, kCloth, kRust.deep);
    // Each rectangle covers most of the one before, and what remains makes the stacked leaves:
    // column 6 in the edge colour, 7 and 8 in the shade, then the page from 9 to 236. Swapping the
    // order would hide the rims.
    book.rect(6, 4, 234, 153, kLeafEdge).rect(7, 3, 232, 153, kLeafShade).rect(9, 3, 228, 152, kLeaf);
    book.fill(rect(9, 3, 228, 152).speckled(0.004, 21), kLeafShade);
    // The shadows deepen towards the spine from both sides. They fill columns 114 to 121 and 124
    // to 131, between the kept page ranges, so a cut page carries no piece of them.
    book.fill(rect(114, 3, 8, 152).fadedRight(0, 0.9) | rect(124, 3, 8, 152).fadedRight(0.9, 0), kLeafShade);
    // Drawn last so that no speck is left in the two middle columns. Column 123 has to be kLeaf
    // itself, the colour the phone looks for.
    return book.vline(122, 3, 152, kLeafEdge).vline(123, 3, 152, kLeaf);
}

Canvas drawFrontispiece() {
    Canvas book = drawSpread();
    // The frame covers columns 15 to 107, so its middle is column 61, where all the lettering on
    // this page is centred.
    book.frame(15, 10, 93, 138, kPrint).frame(17, 12, 89, 134, kLeafEdge);
    book.text(Type::TallBold, tr("RULE BOOK", "DIENSTBUCH"), 61, 22, kPrint, Align::Centre);
    book.text(Type::Small, tr("for the crossing at\nKestrova", "für den Übergang\nKestrova"), 61, 39, kPrint,
              Align::Centre);
    book.fill(armsOf("Kalvoria").device(61, 82, 2), kRiver.mid);
    book.text(Type::Tiny, tr("MINISTRY OF CORVANE\nFIRST EDITION 1982", "MINISTERIUM CORVANE\nERSTE AUFLAGE 1982"), 61,
              112, kLeafEdge, Align::Centre);
    book.text(Type::Tiny, tr("KEEP DRY", "TROCKEN HALTEN"), 61, 134, kPrint, Align::Centre);
    book.tint(ring({205, 128}, 15, 2).frayed(1, 22), kWood.mid, 0.16);
    return book.hline(142, 22, 83, kLeafEdge);
}

Canvas drawMap() {
    // Columns 14 to 109 lie inside the range that phones keep of the left page.
    constexpr Box kChart{14, 9, 96, 130};
    // Each place belongs to the nearest capital, in the order of the nations, and noise roughens the borders.
    constexpr std::array<Pt, 7> kCapitals{{{66, 84}, {60, 52}, {95, 42}, {27, 66}, {44, 19}, {95, 106}, {38, 116}}};
    // Returns the index of the nearest capital after shifting the point. A noise value of 0.5
    // shifts nothing, while 0 and 1 shift by six pixels either way. Unshifted, the point 60, 68
    // lies 16 from the second capital and about 17.1 from the first, so it gets index 1. A tie
    // goes to the lower index. The two seeds make the x and y shifts differ.
    const auto owner = [&](int x, int y) {
        const double px = x + 12 * smoothNoise(x, y, 11, 11, 23) - 6;
        const double py = y + 12 * smoothNoise(x, y, 11, 11, 24) - 6;
        const auto distance = [&](Pt capital) { return std::hypot(capital.x - px, capital.y - py); };
        return static_cast<std::size_t>(std::ranges::min_element(kCapitals, {}, distance) - kCapitals.begin());
    };

    Canvas book = drawSpread();
    const Shape chart = rect(kChart);
    for (std::size_t i = 0; i < kCapitals.size(); ++i) {
        // The index ties a capital to its nation, so kCapitals has to follow the order of
        // riverNations() and may not be longer.
        const Arms& arms = riverNations()[i];
        const Argb wash = mix(kLeaf, arms.colour, 0.55);
        const Shape land = chart.where([&](int x, int y) { return owner(x, y) == i; });
        book.fill(land, wash).fill(land.rim(1, 0) | land.rim(0, 1), mix(wash, kSoot, 0.4));
        // Legend boxes are 10 high and 16 apart, from row 29 for the first nation to row 125 for
        // the seventh.
        const int legendY = 29 + 16 * static_cast<int>(i);
        const std::string initial(arms.nation.substr(0, 1));
        book.rect(138, legendY, 10, 10, wash).frame(138, legendY, 10, 10, kPrint);
        book.text(Type::Tiny, initial, 143, legendY + 3, kPrint, Align::Centre);
        // The first two initials move 12 columns to the right, away from the river and the
        // reservoir. The water is filled after this loop and would otherwise cover part of the
        // second one at 60, 52.
        book.text(Type::RegularBold, initial, static_cast<int>(kCapitals[i].x) + (i < 2 ? 12 : 0),
                  static_cast<int>(kCapitals[i].y) - 3, kSoot, Align::Centre);
    }
    const Shape river =
        stroke({{58, 12}, {62, 30}, {54, 46}, {58, 68}, {56, 86}, {68, 104}, {58, 120}, {56, 134}}, 1, 2, 4);
    const Shape reservoir = blob({{55, 44}, {61, 54}, {64, 66}, {51, 66}, {48, 54}});
    const Shape sea = blob({{0, 128}, {30, 133}, {56, 128}, {84, 134}, {120, 126}, {120, 160}, {0, 160}});
    // The three waters are joined before filling, so they make one body with no seams. Cutting
    // with the chart matters because the sea's outline reaches from column 0 to 120 and down to
    // row 160.
    book.fill((river | reservoir | sea) & chart, 0xFFBCD8DC, 0xFF4F7488);
    // Lays fresh paper over the left part except the chart, which removes whatever spilled past
    // its edge. The strip ends at column 129, so the legend from 138 on is untouched.
    book.paste(drawSpread(), 0, 0, rect(0, 0, 130, kHeight) - chart);
    book.rect(49, 67, 18, 3, kSoot).fill(disc({57, 72}, 2.2), kStampRed.mid);
    return book.frame(kChart.x, kChart.y, kChart.w, kChart.h, kPrint);
}

Canvas drawClosed() {
    Canvas book(26, 34);
    // The leaves are drawn one column wider than the cover, so a single column of them shows at
    // the right.
    book.rect(2, 1, 23, 33, kLeafShade).bevel(roundRect(0, 0, 24, 34, 1), kRust.mid, kCloth, kRust.deep);
    book.vline(3, 1, 32, kRust.deep).rect(7, 5, 14, 8, kLeaf).fill(rect(9, 7, 10, 1).repeated(2, 0, 3), kPrint);
    return book.fill(ripple(7, 19, 14, 6, 0.8).repeated(3, 0, 4), kAmber.mid);
}

Canvas drawArrow() {
    Canvas arrow(19, 12);
    return arrow.fill(polygon({{11, 1}, {17, 6}, {11, 11}}) | rect(2, 4, 10, 5), kCloth);
}

/// Wordless, because phones turn it on its side.
Canvas drawTab(Argb colour, int pips) {
    Canvas tab(8, 36);
    // The shape begins three columns left of the canvas. Its left corners and left border are cut
    // off, and only the right side looks rounded.
    tab.fill(roundRect(-3, 0, 11, 36, 3), colour).fill(roundRect(-3, 0, 11, 36, 3).border(), mix(colour, kSoot, 0.45));
    // The start row keeps the pips centred for any count. One pip takes rows 17 to 19, while four
    // start at row 8 and end at row 28, both centred on row 18.
    return tab.fill(rect(2, 20 - pips * 3, 3, 3).repeated(pips, 0, 6), kPaper.pale);
}

/// A slip pasted over the frontispiece, with room for a sign at its left.
Canvas drawUpgradeSlip(std::string_view text, const Shape& sign, int seed) {
    Canvas slip = paperStock(93, 32, kAmber.pale, seed);
    slip.frame(0, 0, 93, 32, kAmber.dark).fill(sign, kAmber.deep);
    // The text is wrapped in the type it is drawn in, otherwise the measured width would not hold.
    // From column 33, a width of 56 ends at 88, short of the frame at 92.
    return slip.text(Type::Small, wrapped(Type::Small, text, 56), 33, 5, kAmber.deep);
}

Shape key(std::string_view legend) {
    return roundRect(3, 9, 27, 14, 2).border() | rect(4, 21, 25, 2) |
           lettering(Type::Tiny, legend, 17, 13, Align::Centre);
}

Canvas drawUpgrade(int number) {
    // The arc above the fingertip is cut at row 3 before the finger is moved, so it travels along
    // with it. It reaches above row 0, and the moves of 9 and 7 rows below bring it onto the slip.
    const Shape finger = roundRect(0, 0, 7, 20, 3).border() | ring({3, 3}, 6).where([](int, int y) { return y < 3; });
    switch (number) {
        case 0:
            return drawUpgradeSlip(tr("Starts and ends an inspection.", "Beginnt und beendet das Prüfen."),
                                   key(tr("SPACE", "LEER")), 30);
        case 1: return drawUpgradeSlip(tr("Brings out the stamps.", "Holt die Stempel hervor."), key("TAB"), 31);
        case 2:
            return drawUpgradeSlip(tr("Tabs lead to each part of this book.", "Reiter führen zu jedem Teil des Buchs."),
                                   rect(6, 6, 17, 21).border() | rect(23, 8, 4, 4).repeated(3, 0, 6), 32);
        case 3:
            return drawUpgradeSlip(tr("Double-click an entry to inspect it.", "Doppelklick prüft einen Eintrag."),
                                   roundRect(9, 6, 15, 21, 6).border() |
                                       (roundRect(9, 6, 15, 21, 6) & rect(9, 6, 8, 9)) | rect(9, 15, 15, 1),
                                   33);
        // Stands for number 4, the last one the exhibit registers. A new slip needs its own case
        // and a higher limit in that loop.
        default:
            return drawUpgradeSlip(tr("Move a paper with each finger.", "Jeder Finger bewegt ein Papier."),
                                   finger.moved(7, 9) | finger.moved(20, 7), 34);
    }
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("papers/RulesOuter", drawClosed);
    gallery.add("papers/RulesInner", drawSpread);
    gallery.add("papers/RulesInnerHome", drawFrontispiece);
    gallery.add("papers/RulesInnerMap", drawMap);
    gallery.add("papers/RulesNext", drawArrow);
    gallery.add("papers/RulesPrev", [] { return drawArrow().flippedX(); });
    gallery.add("papers/RulesTabRules", [] { return drawTab(kRiver.light, 1); });
    gallery.add("papers/RulesTabMap", [] { return drawTab(kNight.pale, 2); });
    gallery.add("papers/RulesTabDocs", [] { return drawTab(kAmber.mid, 3); });
    gallery.add("papers/RulesTabConf", [] { return drawTab(kPlum.light, 4); });
    for (int number = 0; number < 5; ++number) {
        gallery.add("papers/RulesUpgrade" + std::to_string(number), [=] { return drawUpgrade(number); });
    }
});

}  // namespace
}  // namespace kestrova::art
