// The instrument panel. The game writes the read-outs at places that the layout fixes; these pictures frame them.

#include "booth/Fittings.h"

namespace kestrova::art {
namespace {

/// (x, y) is the corner of the 16 x 16 square in which the hands turn.
void drawDial(Canvas& console, int x, int y) {
    console.fill(ellipse(x - 2, y - 2, 20, 20), kAmber.dark, kEnamel.deep);
    console.fill(ellipse(x - 1, y - 1, 18, 18), kAmber.pale);
    for (int hour = 0; hour < 12; ++hour) {
        const Pt tick = polar({x + 8, y + 8}, 7.6, hour * 30);
        console.dot(static_cast<int>(tick.x), static_cast<int>(tick.y), hour % 3 ? kAmber.mid : kAmber.deep);
    }
}

void drawDate(Canvas& console, int x, int baseline) {
    drawReadout(console, {x - 1, baseline - 7, 31, 8});
}

void drawCount(Canvas& console, int x, int top) {
    drawReadout(console, {x - 2, top - 2, 11, 8});
}

void drawWeight(Canvas& console, int right, int baseline) {
    drawReadout(console, {right - 14, baseline - 7, 24, 9});
    console.text(Type::Tiny, "KG", right + 1, baseline - 5, kAmber.mid);
}

/// The lamp that shows the recorder is listening.
void drawBoltLamp(Canvas& console, int x, int y) {
    console.fill(roundRect(x, y, 8, 7, 2), kAmber.deep, kEnamel.deep);
}

void drawGrille(Canvas& console, Box box) {
    console.fill(rect(box).striped(0, 1, 2), kEnamel.deep);
}

/// What the button for questioning outlines. `x` is its middle, and it stands on `footY`.
void drawMicrophone(Canvas& console, int x, int top, int footY) {
    console.solid(rect(x - 1, top + 12, 2, footY - top - 12), kSteel)
        .vline(x - 1, top + 12, footY - top - 12, kSteel.pale);
    console.solid(roundRect(x - 6, footY - 3, 12, 3, 1), kSteel);
    const Shape head = roundRect(x - 5, top, 10, 14, 4);
    console.fill(head.outline(), kSteel.deep).rounded(head, kSnow, 3);
    console.fill(rect(x - 3, top + 2, 6, 8).striped(0, 1, 2), kSteel.dark).hline(x - 5, top + 10, 10, kAmber.mid);
}

void drawPocket(Canvas& console, int x, int y, int width) {
    const Shape front = rect(x, y, width, 52 - y) - ellipse(x + width / 2 - 6, y - 5, 12, 9);
    console.solid(front, kWood).wear(front.shrunk(), 0.4, x);
    console.bevel(rect(x + width / 2 - 5, 42, 10, 4), kAmber.light, kAmber.dark, kAmber.deep);
}

Canvas drawDesktopConsole() {
    Canvas console(178, 51);
    drawCasing(console, {-1, 13, 39, 42}, 1);
    drawDial(console, 9, 21);
    drawDate(console, 4, 48);

    drawPocket(console, 40, 31, 25);
    drawPocket(console, 112, 33, 28);

    drawCasing(console, {67, 26, 44, 29}, 2);
    console.hline(70, 27, 38, kSteel.pale).fill(rect(70, 26, 38, 1).striped(1, 0, 2), kSteel.light);
    drawBoltLamp(console, 85, 31);
    drawGrille(console, {73, 33, 8, 14});
    drawGrille(console, {97, 33, 8, 14});
    drawCount(console, 86, 42);

    drawCasing(console, {142, 13, 37, 42}, 3);
    console.fill(arc({161, 27}, 7, -55, 55), kChalk).line({161, 25}, {163, 21}, kStampRed.light);
    drawWeight(console, 164, 34);
    drawGrille(console, {150, 40, 23, 7});
    return console;
}

Canvas drawConsoleUnder() {
    Canvas under(178, 51);
    under.rect(0, 12, 178, 39, kWood.deep).fill(rect(0, 12, 178, 12).fadedDown(1, 0), kSoot);
    return under;
}

/// Drawn for a canvas 400 wide; narrower ones lose up to eight pixels on either side.
Canvas drawTabletConsole() {
    Canvas console(400, 107);
    for (Box side : {Box{-4, -4, 115, 111}, Box{289, -4, 115, 111}}) drawCasing(console, side, side.x);
    for (int x : {17, 303}) {
        // The monitors are drawn beneath the console, and show through it.
        console.bevel(roundRect(x - 4, 6, 88, 58, 4), kEnamel.deep, kSoot, kEnamel.light);
        console.fill(roundRect(x, 10, 80, 50, 3), kClear);
    }

    drawWeight(console, 32, 92);
    console.fill(arc({30, 83}, 7, -55, 55), kChalk).line({30, 81}, {32, 77}, kStampRed.light);
    console.solid(roundRect(52, 72, 47, 25, 2), kSteel).rect(56, 94, 39, 2, kSoot);
    drawCount(console, 58, 84);
    drawBoltLamp(console, 71, 82);
    drawGrille(console, {83, 77, 12, 13});

    drawMicrophone(console, 107, 73, 104);
    drawDial(console, 314, 85);
    drawDate(console, 350, 101);
    drawGrille(console, {349, 76, 31, 13});
    return console;
}

/// Its halves go to the two edges of the screen.
Canvas drawPhoneConsole() {
    Canvas console(76, 61);
    drawMicrophone(console, 14, 20, 41);
    drawCasing(console, {-4, 40, 32, 23}, 4);
    drawBoltLamp(console, 10, 47);
    drawGrille(console, {1, 46, 6, 10});

    drawCasing(console, {39, 0, 42, 65}, 5);
    drawDial(console, 57, 6);
    drawCount(console, 44, 16);
    drawDate(console, 45, 35);
    drawWeight(console, 63, 52);
    return console;
}

Canvas drawBolt() {
    Canvas lamp(8, 7);
    lamp.fill(roundRect(0, 0, 8, 7, 2), kAmber.light);
    return lamp.fill(polyline({{1, 3}, {2, 1}, {4, 5}, {6, 3}}), kAmber.deep);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("Console", drawDesktopConsole);
    gallery.addTablet("Console", drawTabletConsole);
    gallery.addPhone("Console", drawPhoneConsole);
    gallery.add("ConsoleUnder", drawConsoleUnder);
    gallery.add("ConsoleBolt", drawBolt);
    gallery.add("ClockPin", [] { return Canvas(2, 2, kStampRed.mid); });
});

}  // namespace
}  // namespace kestrova::art
