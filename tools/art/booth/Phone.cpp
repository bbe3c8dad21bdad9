// What only the phone has: the rack of thumbnails, the claw, and the hand of the tutorial.

#include <cmath>

#include "booth/Fittings.h"

namespace kestrova::art {
namespace {

Canvas drawRack() {
    Canvas rack(380, 62, kWood.deep);
    rack.fill(rack.all().striped(1, 0, 19), kSoot).fill(rect(0, 0, 380, 12).fadedDown(1, 0), kSoot);
    rack.hline(0, 0, 380, kWood.dark);
    rack.bevel(rect(-1, 47, 382, 15), kWood.light, kWood.mid, kWood.dark).wear(rect(0, 48, 380, 13), 0.5, 3);
    // The ledge is marked like a ruler: short ticks every 5 pixels and longer ones every 25. As 25
    // is a multiple of 5, the long ones fall on short ones.
    return rack.fill(rect(0, 50, 380, 3).striped(1, 0, 5) | rect(0, 50, 380, 6).striped(1, 0, 25), kWood.deep);
}

Canvas drawNeedle() {
    Canvas needle(11, 13);
    return needle.fill(polygon({{5, 1}, {9, 8}, {9, 12}, {1, 12}, {1, 8}}), kAmber.light, kAmber.deep);
}

/// `gape` is how far each jaw stands from the middle.
Canvas drawClaw(int gape) {
    Canvas claw(32, 32);
    claw.fill(line({0, 31}, {13, 17}, 4), kSteel.mid, kSteel.deep);
    for (int side : {-1, 1})
        claw.fill(
            polyline({{13, 16}, {19, 16 + side * (3 + gape)}, {26, 16 + side * (2 + gape)}, {29, 16 + side * gape}}, 2),
            kAmber.light, kAmber.deep);
    // The hinge comes last, to cover the ends of the arm and of both jaws.
    return claw.solid(disc({13, 16}, 3), kSteel);
}

Canvas drawClawArm() {
    Canvas arm(32, 32);
    arm.fill(line({1, 30}, {30, 1}, 4), kSteel.mid, kSteel.deep).line({1, 29}, {29, 1}, kSteel.light);
    return arm.solid(disc({15, 16}, 3), kSteel);
}

/// A pointing hand with its fingertip at (x, y).
void drawHand(Canvas& frame, int x, int y, bool pressing) {
    if (pressing) frame.fill(ring({x, y}, 9, 2), kAmber.light, kSoot);
    // Column 7 is the middle of the pointing finger, so taking 7 from x puts the fingertip there.
    // The ring is already drawn and stays under the hand.
    frame.grid(x - 7, y - 2, R"(
        ......###...........
        .....#ooo#..........
        .....#ooo#..........
        .....#ooo#..........
        .....#ooo#..........
        .....#ooo###........
        .....#ooo#oo###.....
        .....#ooo#oo#oo###..
        .##..#ooo#oo#oo#oo#.
        #oo#.#ooo#oo#oo#oo#.
        #ooo##oooooooooooo#.
        .#ooo#oooooooooooo#.
        ..#oosoooooooooooo#.
        ..#ooooooooooooooo#.
        ...#ooooooooooooos#.
        ....#oooooooooooos#.
        ....#soooooooooos#..
        .....#sooooooooss#..
        ......#sssssssss#...
        ......###########...)",
               {{'#', kSoot}, {'o', kPaper.pale}, {'s', kPaper.dark}});
}

Canvas drawTap() {
    std::vector frames(2, Canvas(36, 40));
    drawHand(frames[0], 18, 20, false);
    drawHand(frames[1], 17, 17, true);
    return stacked(frames);
}

/// Four frames of the hand moving along an arrow.
Canvas drawGesture(int width, int height, Pt from, Pt to) {
    // A vector of length 1, so `from` and `to` must differ, or this divides by zero.
    const Pt along = (to - from) * (1 / std::hypot(to.x - from.x, to.y - from.y));
    const Pt across{-along.y, along.x};
    // The head reaches 8 pixels beyond `to`, for which the canvas needs room: the left swipe ends
    // at x 14, and its tip at 6.
    const Shape arrow = line(from, to, 2) | polygon({to + along * 8, to + across * 5, to - across * 5});

    std::vector frames(4, Canvas(width, height));
    for (int step = 0; step < 4; ++step) {
        // Dividing by 3.0 keeps the fraction; whole numbers would leave the hand at the start for
        // three frames. The left swipe goes through x 94, 67, 40 and 14, cut to whole pixels.
        const Pt at = from + (to - from) * (step / 3.0);
        frames[step].fill(arrow, kAmber.light, kSoot);
        // Only the first frame has the ring, where the finger goes down.
        drawHand(frames[step], static_cast<int>(at.x), static_cast<int>(at.y), step == 0);
    }
    return stacked(frames);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("Rack", drawRack);
    gallery.add("RackNeedle", drawNeedle);
    // Three claws with different gapes, then the bare arm, all 32 x 32 so that the strip divides
    // evenly.
    gallery.add("Pincher", [] { return sideBySide({drawClaw(3), drawClaw(7), drawClaw(1), drawClawArm()}); });
    gallery.add("Tutorial-Tap", drawTap);
    gallery.add("Tutorial-SwipeLeft", [] { return drawGesture(110, 34, {94, 12}, {14, 12}); });
    gallery.add("Tutorial-Rack", [] { return drawGesture(124, 46, {16, 22}, {106, 22}); });
    gallery.add("Tutorial-PullDown", [] { return drawGesture(36, 84, {17, 17}, {17, 62}); });
    // It ends where the passport's visa lies under the green stamp; much lower, and the ink misses the page.
    gallery.add("Tutorial-DragDownRight", [] { return drawGesture(88, 46, {17, 17}, {69, 23}); });
});

}  // namespace
}  // namespace kestrova::art
