// The room itself: the wall behind the traveller, the counter, the desk, the shutter and the curtain.

#include <cmath>

#include "booth/Fittings.h"

namespace kestrova::art {
namespace {

constexpr int kWallHeight = 107;
constexpr int kWindowWidth = 178;
constexpr int kPhoneWidth = 380;

/// A traveller is drawn at 110 pixels to the metre, so one course of tiles is ten centimetres.
constexpr int kCourse = 11;
// The tile joints in drawWall are counted from this mark too, so moving it moves gauge and tiles
// together.
constexpr int kTallestMarkY = 9;

/// A river gauge, put up again to measure people: 1.9 m at the top, down to 1.2 m.
void drawGauge(Canvas& wall, int x) {
    wall.tint(rect(x + 21, 0, 2, kWallHeight), kSoot, 0.3);
    // The board starts above the wall and ends below it, which hides its upper and lower edges.
    wall.fill(rect(x, -1, 20, kWallHeight + 2), kPaper.mid, kConcrete.dark);
    for (int step = 0; step < 9; ++step) {
        // Step 0 is 1.9 at y 9, and step 8 is 1.1 at y 97. One course is a tenth of a metre, so
        // each mark lies on a joint between tiles.
        const int y = kTallestMarkY + step * kCourse;
        const Argb paint = step % 2 ? kUmber : kStampRed.dark;
        wall.hline(x, y, 20, paint).rect(x + 15, y, 5, 2, paint).rect(x + 17, y + 5, 3, 2, paint);
        wall.text(Type::Tiny, "1." + std::to_string(9 - step), x + 2, y - 6, paint);
    }
    wall.wear(rect(x, 0, 20, kWallHeight), 0.5, 3);
}

void drawPipe(Canvas& wall, int x) {
    wall.tint(rect(x + 7, 0, 3, kWallHeight), kSoot, 0.3);
    wall.rect(x, 0, 7, kWallHeight, kSteel.dark).rect(x + 1, 0, 4, kWallHeight, kSteel.mid);
    wall.vline(x + 2, 0, kWallHeight, kSteel.light);
    for (int y : {38, 84}) {
        // The rust stain fades downwards from each bracket and is painted first, so that the
        // bracket covers its upper end.
        wall.tint(rect(x - 2, y, 12, 22).blotched(0.5, 2, 12, y).fadedDown(1, 0), kRust.dark, 0.45);
        wall.solid(rect(x - 1, y, 9, 3), kRust);
    }
}

Canvas drawWall(int width) {
    Canvas wall(width, kWallHeight, mix(kConcrete.mid, kConcrete.light, 0.55));
    const int middle = width / 2;
    wall.paint(wall.all(), [&](int x, int y, Argb old) {
        // The added courses keep the sum above zero, as division and remainder would go wrong for
        // rows above the first mark. The number changes right at a joint: y 8 gives 21 / 11 = 1,
        // and y 9 gives 22 / 11 = 2.
        const int course = (y + 2 * kCourse - kTallestMarkY) / kCourse;
        // Tiles are 22 wide and counted from the middle, so the pattern sits the same way around
        // the traveller at either width. Odd courses shift by half a tile, and the 1000 keeps the
        // value positive left of the middle.
        const int along = x - middle + 1000 + (course % 2) * 11;
        // Row 75 is itself a joint (9 + 6 x 11), so the coloured glaze begins with a whole course.
        const Argb glaze = y > 75 ? mix(kRiver.light, kConcrete.mid, 0.45) : old;
        if ((y - kTallestMarkY + kCourse) % kCourse == 0) return mix(glaze, kSoot, 0.28);
        if (along % 22 == 0) return mix(glaze, kSoot, 0.14);
        // The noise is asked for once per tile number, not per pixel, so a tile darkens as a
        // whole.
        return noise(along / 22, course, 5) < 0.3 ? mix(glaze, kSoot, 0.06) : glaze;
    });
    wall.tint(rect(0, 0, width, 46).blotched(0.3, 3, 34, 8).fadedDown(1.2, 0), kRiver.dark, 0.25);
    // Two pale ellipses, the smaller inside the larger, make a glow that is stronger in the
    // middle.
    wall.tint(ellipse(middle - 62, -34, 124, 128), kAmber.pale, 0.08);
    wall.tint(ellipse(middle - 44, -30, 88, 96), kAmber.pale, 0.08);

    // Measured from the middle, so the gauge keeps its distance from the traveller: x is 7 on the
    // narrow wall and 108 on the phone's.
    drawGauge(wall, middle - kWindowWidth / 2 + 7);
    drawPipe(wall, middle + 70);
    // On the narrow wall this pipe would stand at x -43, out of sight.
    if (width > kWindowWidth) drawPipe(wall, middle - 132);

    // The dark edges come last, so that they also shade the gauge and the pipes.
    wall.tint(rect(0, 0, width, 7).fadedDown(1, 0), kSoot, 0.45);
    wall.tint(rect(0, 0, 5, kWallHeight).fadedRight(1, 0), kSoot, 0.45);
    return wall.tint(rect(width - 5, 0, 5, kWallHeight).fadedRight(0, 1), kSoot, 0.45);
}

/// `slotY` is where papers slide under the glass.
Canvas drawCounter(int width, int height, int slotY) {
    Canvas counter(width, height, kWood.mid);
    counter.paint(counter.all(), [](int x, int y, Argb old) {
        if (y % 17 == 10) return kWood.dark;
        // Planks are 17 high. The whole-number division gives the plank, and each one reads the
        // noise 90 further along, so the grain breaks off at the seams.
        const double grain = smoothNoise(x + y / 17 * 90, y, 46, 1.4, 4);
        return grain > 0.68 ? mix(old, kWood.light, 0.4) : grain < 0.3 ? mix(old, kWood.dark, 0.4) : old;
    });
    const int middle = width / 2;
    counter.tint(ellipse(middle - 56, slotY + 6, 112, 44).blotched(0.6, 18, 2, 2), kWood.pale, 0.2);
    counter.wear(counter.all(), 0.35, 6);

    counter.tint(rect(0, slotY, width, 3), kSoot, 0.35);
    counter.bevel(rect(-1, 0, width + 2, slotY), kEnamel.light, kEnamel.dark, kEnamel.deep);
    // Rivets sit at y 4 and are 2 high, so they need a band of more than 6. The phone's band of 3
    // has none.
    if (slotY > 6)
        for (int x = middle % 24 - 1; x < width; x += 24) drawRivet(counter, x, 4);
    return counter;
}

// `y` has to be the slotY given to drawCounter, as the brass mouth is laid across the lower edge
// of that band.
void drawSlot(Canvas& counter, int y) {
    const int left = counter.width() / 2 - 42;
    counter.bevel(roundRect(left, y - 6, 84, 9, 2), kAmber.light, kAmber.dark, kAmber.deep);
    counter.rect(left + 4, y - 3, 76, 3, kSoot);
}

Canvas drawDesktopCounter() {
    Canvas counter = drawCounter(kWindowWidth, 73, 11);
    drawSlot(counter, 11);
    counter.tint(ring({154, 44}, 7).frayed(1, 2), kWood.deep, 0.4);
    return counter.bevel(rect(-1, 68, 180, 5), kWood.light, kWood.dark, kWood.deep);
}

Canvas drawTabletCounter() {
    Canvas counter = drawCounter(400, 89, 11);
    drawSlot(counter, 11);
    // The hollows in which the rule book and the bulletin are kept.
    for (Box hollow : {Box{12, 18, 30, 38}, Box{361, 13, 25, 42}})
        counter.bevel(rect(hollow), kWood.deep, kWood.dark, kWood.light);
    return counter;
}

Canvas drawPhoneCounter() {
    Canvas counter = drawCounter(kPhoneWidth, 36, 3);
    return counter.bevel(rect(-1, 32, kPhoneWidth + 2, 4), kWood.light, kWood.dark, kWood.deep);
}

/// Under the glass of the desk lies the old survey of the valley, almost too dark to read.
Canvas drawDeskTop(int width, int height) {
    Canvas desk(width, height, kSoot);
    // Cuts smooth noise into whole steps, the heights of the map.
    const auto level = [](int x, int y) { return static_cast<int>(smoothNoise(x, y, 150, 110, 12) * 13); };
    desk.paint(desk.all(), [&](int x, int y, Argb old) {
        const int here = level(x, y);
        // A contour runs wherever the height differs from the pixel to the right or below. These
        // are computed and not read from the canvas, so the last row and column need no special
        // case. Where `here` divides by 4 the line is stronger.
        if (here != level(x + 1, y) || here != level(x, y + 1)) return mix(old, kUmber, here % 4 ? 0.5 : 0.85);
        // Survey crosses stand 56 apart, with arms 5 pixels long. Contours have already returned,
        // so they win where both meet.
        const bool cross = (x % 56 == 28 && std::abs(y % 56 - 28) < 3) || (y % 56 == 28 && std::abs(x % 56 - 28) < 3);
        return cross ? kUmber : old;
    });
    return desk;
}

Canvas drawDesktopDesk() {
    Canvas desk = drawDeskTop(392, 217);
    return desk.vline(0, 0, 217, kWood.deep).vline(1, 0, 217, kWood.dark);
}

Canvas drawTabletDesk() {
    Canvas desk = drawDeskTop(400, 423);
    return desk.hline(0, 0, 400, kWood.light).hline(0, 1, 400, kWood.deep);
}

/// A roller grille. Its slots let the player see the shape of whoever stands behind it.
Canvas drawShutter(int width) {
    constexpr int kSlotPitch = 58;

    Canvas slat(width, 20, kSteel.mid);
    slat.hline(0, 0, width, kSteel.deep).hline(0, 1, width, kSteel.pale).hline(0, 2, width, kSteel.light);
    slat.rect(0, 16, width, 3, kSteel.dark).hline(0, 19, width, kSteel.deep);

    // Six slats of 20 make the shutter 120 high. The first five carry the slots; the last has the
    // rivets, the handle and the warning stripes.
    Canvas shutter = stacked(std::vector(6, slat));
    shutter.tint(shutter.all().blotched(0.14, 9, 5, 4), kRust.mid, 0.4).wear(shutter.all(), 0.5, 9);
    // Puts one slot exactly in the middle and starts the row at or beyond the left edge. For a
    // width of 178 it gives 118 % 58 - 58 + 2 = -54, and the third slot runs from 62 to 116,
    // around 89. The two extra repeats cover the right edge.
    const int firstX = (width / 2 + kSlotPitch / 2) % kSlotPitch - kSlotPitch + 2;
    const Shape row = roundRect(firstX, 5, kSlotPitch - 4, 11, 4).repeated(width / kSlotPitch + 2, kSlotPitch, 0);
    const Shape slots = row.repeated(5, 0, 20);
    // The slots are cleared after rust and wear, which would otherwise be painted into the holes.
    shutter.fill(slots.outline(), kSteel.dark).fill(slots, kClear);
    for (int x : {width / 2 - 80, width / 2 + 78}) drawRivet(shutter, x, 107);
    drawHazard(shutter, rect(0, 112, width, 7));
    return shutter.solid(roundRect(width / 2 - 14, 105, 28, 4, 1), kSteel);
}

Canvas drawCurtain() {
    Canvas curtain(kPhoneWidth, kWallHeight);
    curtain.paint(curtain.all(), [](int x, int y, Argb) {
        // One fold is 2 pi / 0.42, about 15 pixels, the same as the distance between the rings
        // below. The noise counts for more further down, with a factor from 2 at the top to about
        // 5 at the hem, so the folds hang straight from the rail and wander lower.
        const double fold = std::sin(x * 0.42 + smoothNoise(x, y, 22, 90, 3) * (2 + y * 0.03));
        // The dither moves the shade by 0.12 either way, which roughens the borders between the
        // four greens.
        const double shade = fold + (ditherAt(x, y, 0.5) ? 0.12 : -0.12);
        return shade > 0.7 ? kOlive.light : shade > -0.25 ? kOlive.mid : shade > -0.85 ? kOlive.dark : kOlive.deep;
    });
    curtain.tint(rect(0, 98, kPhoneWidth, 1).striped(1, 0, 3, 2) | rect(0, 6, kPhoneWidth, 1), kSoot, 0.4);
    curtain.rect(kPhoneWidth / 2 - 1, 0, 2, kWallHeight, kOlive.deep);
    for (int x = 6; x < kPhoneWidth; x += 15) curtain.fill(ring({x, 2}, 2), kAmber.mid);
    return curtain;
}

Canvas drawShutterSwitch(bool up) {
    Canvas plate(28, 34);
    drawCasing(plate, {3, 0, 22, 34}, 2);
    plate.fill(roundRect(12, 6, 4, 22, 1), kSoot);
    plate.fill(polygon({{7, 9}, {9, 9}, {8, 6}}) | polygon({{7, 24}, {9, 24}, {8, 27}}), kChalk);
    const int gripY = up ? 6 : 22;
    // The rod joins the grip to the pivot at y 17, the middle of the slot. Up, it covers 9 to 17;
    // down, 17 to 23, where the grip at 22 hides its end.
    plate.rect(13, std::min(gripY + 3, 17), 2, up ? 8 : 6, kSteel.pale);
    return plate.solid(roundRect(10, gripY, 12, 5, 2), kStampRed);
}

/// It keeps to the very edge, since a phone hangs its wanted posters right up to it.
Canvas drawPhoneShutterSwitch(bool up) {
    Canvas plate(28, 34);
    // The casing is 12 wide from x 19 and so runs off the canvas at 28, which leaves no right
    // edge.
    drawCasing(plate, {19, 0, 12, 34}, 2);
    plate.fill(roundRect(23, 4, 3, 26, 1), kSoot).vline(24, up ? 8 : 17, 9, kSteel.pale);
    return plate.solid(roundRect(17, up ? 4 : 24, 10, 6, 2), kStampRed);
}

Canvas drawRifleButt() {
    Canvas rifle(96, 30);
    const Shape stock = polygon({{0, 9}, {46, 9}, {56, 11}, {90, 5}, {90, 27}, {54, 19}, {44, 17}, {0, 15}});
    rifle.fill(stock.outline(), kWood.deep).rounded(stock, kWood, 4);
    rifle.solid(roundRect(90, 4, 4, 24, 1), kSteel).solid(rect(0, 6, 36, 4), kSteel);
    rifle.fill(arc({34, 17}, 5, 90, 270), kSteel.light);
    return rifle.solid(roundRect(8, 7, 15, 14, 4), kConcrete).fill(rect(12, 12, 1, 8).repeated(3, 4, 0), kSoot);
}

Canvas drawGuardBody() {
    Canvas body(84, 74);
    const Shape coat = blob({{0, 73}, {0, 73}, {4, 26}, {26, 6}, {58, 4}, {78, 22}, {82, 73}, {82, 73}});
    body.fill(coat.outline(), kOlive.deep).rounded(coat, kOlive, 12);
    // The strap is cut to the coat, or its ends would stick out past the outline.
    return body.fill(line({58, 6}, {18, 73}, 4) & coat, kWood.dark).solid(rect(22, 12, 18, 4), kStampRed);
}

Canvas drawGuardHead() {
    Canvas head(46, 52);
    const Shape face = blob({{10, 20}, {38, 20}, {40, 30}, {43, 35}, {39, 37}, {37, 47}, {24, 50}, {10, 42}});
    head.fill(face.outline(), kSkin.deep).rounded(face, kSkin, 6).hline(32, 28, 4, kSoot).hline(33, 42, 5, kSkin.deep);
    // The crown and the flap over the ear are joined first, so that outline and shading treat them
    // as one piece. They are painted after the face and cover its upper part.
    const Shape cap = roundRect(4, 3, 37, 20, 7) | roundRect(5, 14, 16, 26, 5);
    head.fill(cap.outline(), kOlive.deep).rounded(cap, kOlive, 5).tint(cap.speckled(0.2, 3), kSoot, 0.3);
    return head.fill(disc({36, 13}, 2), kAmber.light);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("BoothWall", [] { return drawWall(kWindowWidth); });
    // The phone reuses the drawing at its own width, which is why the wall and the shutter place
    // things from the middle.
    gallery.addPhone("BoothWall", [] { return drawWall(kPhoneWidth); });
    gallery.add("Counter", drawDesktopCounter);
    gallery.addTablet("Counter", drawTabletCounter);
    gallery.addPhone("Counter", drawPhoneCounter);
    gallery.add("Desk", drawDesktopDesk);
    gallery.addTablet("Desk", drawTabletDesk);
    gallery.addPhone("Desk", [] { return drawDeskTop(kPhoneWidth, 455); });
    gallery.add("Shutter", [] { return drawShutter(kWindowWidth); });
    gallery.addPhone("Shutter", [] { return drawShutter(kPhoneWidth); });
    gallery.add("Curtain", drawCurtain);
    gallery.add("ShutterSwitchUp", [] { return drawShutterSwitch(true); });
    gallery.add("ShutterSwitchDown", [] { return drawShutterSwitch(false); });
    gallery.addPhone("ShutterSwitchUp", [] { return drawPhoneShutterSwitch(true); });
    gallery.addPhone("ShutterSwitchDown", [] { return drawPhoneShutterSwitch(false); });
    gallery.add("RifleButt", drawRifleButt);
    gallery.add("RifleButtBody", drawGuardBody);
    gallery.add("RifleButtHead", drawGuardHead);
});

}  // namespace
}  // namespace kestrova::art
