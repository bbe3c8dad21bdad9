// The night report's backdrop and the marks beside its budget lines. The day's pay slip hangs on the kitchen's washing
// line; everything else stays dark, because the report is written over it.

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

constexpr int kHeadHeight = 42;

Argb inLamplight(Argb colour) {
    return mix(colour, kNight.deep, 0.3);
}

void peg(Canvas& canvas, int x, int lineY) {
    canvas.rect(x, lineY - 2, 2, 6, kWood.light).vline(x, lineY - 2, 6, kWood.pale).hline(x, lineY, 2, kSteel.light);
}

void hang(Canvas& canvas, const Shape& cloth, const Ramp& dye) {
    canvas.bevel(cloth, inLamplight(dye.light), inLamplight(dye.mid), inLamplight(dye.dark));
}

void hangSock(Canvas& canvas, int x, int y, const Ramp& dye) {
    const Shape sock = rect(x, y, 5, 12) | roundRect(x, y + 9, 9, 5, 2);
    hang(canvas, sock, dye);
    canvas.fill(sock & (rect(x, y + 3, 5, 1) | rect(x, y + 5, 5, 1) | rect(x + 7, y, 2, 14)), inLamplight(kPaper.dark));
    peg(canvas, x + 1, y);
}

void hangShirt(Canvas& canvas, int x, int y) {
    const Shape half = rect(x + 5, y, 7, 18) | polygon({{x + 5, y}, {x, y + 10}, {x + 3, y + 11}, {x + 6, y + 5}});
    hang(canvas, half.symmetric(x + 11) - disc({x + 11, y - 1}, 2.5), kSteel);
    canvas.fill(rect(x + 11, y + 4, 1, 1).repeated(4, 0, 3), kPaper.deep).rect(x + 13, y + 11, 3, 3, kWood.mid);
    peg(canvas, x + 5, y);
    peg(canvas, x + 16, y);
}

void hangTowel(Canvas& canvas, int x, int y) {
    const Shape towel = rect(x, y, 14, 17);
    hang(canvas, towel, kRiver);
    canvas.fill(towel.striped(0, 1, 5) | towel.striped(1, 0, 5), inLamplight(kRiver.dark));
    canvas.fill(rect(x, y + 17, 1, 2).repeated(7, 2, 0), inLamplight(kRiver.mid));
    peg(canvas, x + 6, y);
}

void hangSlip(Canvas& canvas, Box slip) {
    const Shape torn = rect(slip) - rect(slip.x + 1, slip.bottom() - 1, 2, 1).repeated(slip.w / 4, 4, 0);
    canvas.bevel(torn, kPaper.pale, kPaper.light, kPaper.dark).wear(torn, 0.25, 3);
    canvas.fill(rect(slip.x + 3, slip.y + 6, 1, 1).repeated((slip.h - 8) / 3, 0, 3).symmetric(slip.centreX() - 0.5),
                kPaper.deep);
    peg(canvas, slip.x + 7, slip.y);
    peg(canvas, slip.right() - 9, slip.y);
}

/// From a nail at `left` down to the slip's left edge.
Shape sagFrom(int left, Box slip) {
    return polyline({{left, slip.y - 5}, {left + 10, slip.y - 1}, {left + 20, slip.y}, {slip.x, slip.y}});
}

Shape nailAt(int x, int y) {
    return rect(x - 1, y - 1, 2, 2);
}

/// The line runs from a nail on each side down to the slip.
void stretchLine(Canvas& canvas, int left, Box slip) {
    const double axis = slip.centreX() - 0.5;
    canvas.fill(sagFrom(left, slip).symmetric(axis), kPaper.deep);
    canvas.fill(nailAt(left, slip.y - 5).symmetric(axis), kSteel.light);
}

void hangWashing(Canvas& canvas) {
    const int middle = canvas.width() / 2;
    const Box slip{middle - 52, 11, 104, 18};
    stretchLine(canvas, middle - 160, slip);
    hangSock(canvas, middle - 134, slip.y, kRust);
    hangSock(canvas, middle - 121, slip.y, kRust);
    hangShirt(canvas, middle - 95, slip.y);
    hangTowel(canvas, middle + 70, slip.y);
    hangSock(canvas, middle + 101, slip.y, kOlive);
    hangSock(canvas, middle + 124, slip.y, kPlum);
    hangSlip(canvas, slip);
}

/// The dam between its hills, as the kitchen window shows it.
void drawValley(Canvas& canvas) {
    const Argb hill = mix(kNight.deep, kBlack, 0.4);
    const Shape dam = polygon({{130, 268}, {440, 268}, {410, 320}, {160, 320}});
    canvas.fill(dam, kNight.deep).fill(dam & rect(150, 272, 2, 48).repeated(12, 24, 0), hill);
    canvas.hline(130, 268, 310, mix(kNight.deep, kNight.dark, 0.6));
    canvas.fill(rect(150, 263, 1, 5).repeated(12, 24, 0), kNight.deep);
    canvas.fill(rect(150, 262, 1, 1).repeated(12, 24, 0), kAmber.deep);

    const Shape slope =
        polygon({{0, 222}, {40, 230}, {85, 248}, {135, 264}, {160, 292}, {205, 320}, {0, 320}}).symmetric(284.5);
    canvas.fill(slope, hill).fill(slope.blotched(0.3, 14, 3, 5).dithered(0.5), kNight.deep);
}

Canvas drawDesktopReport() {
    Canvas report(570, 320);
    drawValley(report);
    hangWashing(report);
    return report;
}

Canvas drawTabletReport() {
    Canvas report(384, kHeadHeight);
    hangWashing(report);
    return report;
}

/// The heading stands on the slip here, left of the day. The pause button lies beneath the report in the top right
/// corner, so there the line is tied off at the slip's edge, and both socks hang on the left.
Canvas drawPhoneReport() {
    Canvas report(208, kHeadHeight);
    const Box slip{33, 14, 142, 23};
    const int tieX = slip.right() + 3;
    const int tieY = slip.y - 4;
    report.fill(sagFrom(2, slip) | polyline({{slip.right() - 1, slip.y}, {tieX, tieY}}), kPaper.deep);
    report.fill(nailAt(2, slip.y - 5) | nailAt(tieX, tieY), kSteel.light);
    hangSock(report, 7, slip.y, kOlive);
    hangSock(report, 19, slip.y, kRust);
    hangSlip(report, slip);
    return report;
}

/// The box sits high in its frame, level with the capitals beside it.
Canvas drawCheckBoxes() {
    const Canvas empty = Canvas(11, 11).frame(1, 0, 9, 9, kWhite);
    const Shape tick = polyline({{3, 4}, {4, 5}, {7, 2}});
    return stacked({Canvas(empty).fill(tick | tick.moved(0, 1), kWhite), empty});
}

Canvas drawRefusal() {
    const Shape cross = line({2, 2}, {14, 14}, 3).symmetric(8);
    return Canvas(17, 17).fill(cross, kSignal, kBlack);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("NightReport", drawDesktopReport);
    gallery.addTablet("NightReport", drawTabletReport);
    gallery.addPhone("NightReport", drawPhoneReport);
    gallery.add("BudgetLineCheck", drawCheckBoxes);
    gallery.add("BudgetLineCant", drawRefusal);
});

}  // namespace
}  // namespace kestrova::art
