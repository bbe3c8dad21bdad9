/*
 * Draws small scenes of work at the booth, one for each public function, which show a single
 * action or two things to compare. A scene starts from a blank ground, paints its objects from
 * back to front with the shared helpers, and often finishes with an arrow for movement or a linked
 * pair of red frames for a comparison. The helpers paint straight onto the canvas they are given,
 * so the order of calls decides what covers what. Positions are plain numbers: moving an object
 * does not move the frame or arrow that points at it.
 */
#include "papers/Sketches.h"

#include <cmath>

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art::sketch {
namespace {

constexpr Argb kLine = kConcrete.deep;
constexpr Argb kGround = kConcrete.light;

Canvas blank() {
    return {kWidth, kHeight, kGround};
}

void arrow(Canvas& scene, Pt from, Pt to) {
    // Both the direction and the half width of the head are scaled to 4 pixels. From 10, 33 to 28,
    // 33 the shaft stops at column 24, and the head spreads there from row 29 to row 37 with its
    // tip at 28. The two points must differ, since the length is a divisor.
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const Pt along = (to - from) * (4 / length);
    const Pt across{-along.y, along.x};
    scene.fill(line(from, to - along, 2) | polygon({to, to - along + across, to - along - across}), kAmber.light,
               kLine);
}

void sheet(Canvas& scene, Box box, Argb colour = kPaper.pale) {
    // The left edge doubles as the seed of the small print, so sheets at different columns get
    // different text.
    scene.fill(rect(box), colour, kLine).fill(smallPrint(box.inset(2), 3, 1, box.x), kPaper.deep);
}

/// Open, 20 by 28.
void passport(Canvas& scene, int x, int y) {
    scene.fill(rect(x, y, 20, 28), kRiver.mid, kLine)
        .rect(x + 1, y + 1, 18, 26, kPaper.light)
        .hline(x + 1, y + 13, 18, kPaper.dark);
    // Scenes frame these details by their offsets: the photo is at x + 2, y + 16, and the three
    // text lines start at x + 11, on y + 17, 20 and 23.
    scene.fill(dashedFrame({x + 3, y + 3, 14, 8}), kPaper.deep).rect(x + 2, y + 16, 7, 9, kPaper.dark);
    scene.fill(disc({x + 5, y + 19}, 1.6) | rect(x + 3, y + 22, 5, 3) | rect(x + 11, y + 17, 6, 1).repeated(3, 0, 3),
               kInk);
}

void closedPassport(Canvas& scene, int x, int y) {
    scene.fill(rect(x, y, 9, 12), kRiver.mid, kLine).rect(x + 2, y + 3, 5, 3, kRiver.pale);
}

/// Open, 28 by 19.
void book(Canvas& scene, int x, int y) {
    scene.fill(rect(x, y, 28, 19), kRust.dark, kLine)
        .rect(x + 1, y + 1, 26, 17, kPaper.pale)
        .vline(x + 14, y + 1, 17, kPaper.dark);
    // Each page has lines at y + 4, 7, 10 and 13. Two scenes frame the second one on the right
    // page, so these offsets are tied to their boxes.
    scene.fill(rect(x + 3, y + 4, 9, 1).repeated(4, 0, 3).repeated(2, 13, 0), kPaper.deep);
}

/// A traveller behind the counter, 24 by 28.
void window(Canvas& scene, int x, int y) {
    scene.fill(rect(x, y, 24, 28), kSteel.dark, kLine);
    // The shoulders are cut at the counter's top edge. Uncut, the ellipse would hang three rows
    // below the window.
    scene.fill(ellipse(x + 3, y + 15, 18, 16) & rect(x, y, 24, 22), kRust.mid)
        .fill(ellipse(x + 7, y + 4, 10, 13), kSkin.light);
    scene.fill(roundRect(x + 6, y + 3, 12, 4, 1), kWood.dark).dot(x + 10, y + 10, kLine).dot(x + 13, y + 10, kLine);
    scene.hline(x + 11, y + 14, 2, kSkin.dark).rect(x, y + 22, 24, 6, kWood.pale);
}

/// 13 by 17.
void stamp(Canvas& scene, int x, int y, Argb colour) {
    scene.fill(disc({x + 6, y + 3}, 3.2) | rect(x + 5, y + 5, 3, 6), kWood.light, kLine)
        .fill(rect(x, y + 11, 13, 6), colour, kLine);
}

void select(Canvas& scene, Box box) {
    scene.frame(box.x, box.y, box.w, box.h, kStampRed.mid);
}

void pair(Canvas& scene, Box a, Box b) {
    // The link leaves the first box sideways and then turns up or down to the second, so swapping
    // the boxes moves the corner. For boxes at 0, 12, 18, 10 and 37, 23, 10, 5 it follows row 17
    // to about column 42, then goes down. Taking both boxes out of the path keeps the line off
    // what they frame.
    const Shape path = polyline({{a.centreX(), a.centreY()}, {b.centreX(), a.centreY()}, {b.centreX(), b.centreY()}});
    scene.fill(path - rect(a) - rect(b), kStampRed.mid);
    select(scene, a);
    select(scene, b);
}

void lens(Canvas& scene, Pt centre, double radius, Argb colour) {
    // The handle starts on the rim and is 5 long whatever the radius.
    scene.fill(ring(centre, radius, 2) | line(polar(centre, radius, 135), polar(centre, radius + 5, 135), 2), colour);
}

/// 7 by 18.
Shape figure(int x, int y) {
    // Hands back a shape instead of painting, so that callers choose the colour and can fill
    // several people at once.
    return disc({x + 3, y + 2}, 2.2) | roundRect(x, y + 5, 7, 8, 1) | rect(x + 1, y + 13, 2, 5).repeated(2, 3, 0);
}

void prints(Canvas& scene, int x, int y) {
    scene.fill(ellipse(x, y, 5, 8).repeated(5, 7, 0).striped(1, 2, 3, 2), kLine);
}

}  // namespace

Canvas callNext() {
    Canvas scene = blank();
    scene.rect(0, 38, kWidth, 6, kConcrete.mid)
        .fill(rect(28, 21, 22, 18), kConcrete.pale, kLine)
        .rect(26, 19, 26, 3, kRiver.dark);
    scene.rect(31, 25, 9, 6, kAmber.light)
        .rect(40, 13, 2, 6, kLine)
        .fill(polygon({{32, 5}, {42, 9}, {42, 11}, {32, 15}}), kSnow.light, kLine);
    // The two arcs share a centre at the horn and differ only in radius, which makes them read as
    // sound.
    scene.fill(arc({32, 10}, 6, 235, 305) | arc({32, 10}, 10, 235, 305), kPaper.pale);
    // The feet end on row 38, the first row of the floor strip.
    return scene.fill(figure(3, 21) | figure(13, 21), kLine);
}

Canvas openPassport() {
    Canvas scene = blank();
    scene.rect(0, 26, 24, 18, kWood.pale).rect(24, 0, 30, kHeight, kWood.dark);
    closedPassport(scene, 5, 28);
    passport(scene, 30, 8);
    arrow(scene, {11, 23}, {26, 14});
    return scene;
}

Canvas ruleBook() {
    Canvas scene = blank();
    scene.fill(rect(4, 27, 10, 13), kRust.dark, kLine).rect(6, 30, 6, 3, kPaper.pale);
    book(scene, 22, 6);
    arrow(scene, {9, 23}, {19, 14});
    return scene;
}

Canvas stampBar() {
    Canvas scene = blank();
    scene.fill(rect(12, 12, 44, 8), kSteel.mid, kLine);
    // The stamps come after the bar, because their rows 7 to 23 have to pass in front of its rows
    // 12 to 19.
    stamp(scene, 17, 7, kStampRed.mid);
    stamp(scene, 36, 7, kRiver.light);
    arrow(scene, {44, 34}, {12, 34});
    return scene;
}

Canvas stampChain() {
    Canvas scene = blank();
    passport(scene, 5, 9);
    // The links are two columns wide, so the ring is centred on 34.5 to hang straight below them.
    scene.fill(rect(34, 0, 2, 2).repeated(5, 0, 3) | ring({34.5, 20}, 5, 2), kAmber.light, kLine);
    arrow(scene, {47, 14}, {47, 38});
    return scene;
}

Canvas stampLands() {
    Canvas scene = blank();
    passport(scene, 14, 14);
    // Painted over the passport: the stamp's foot takes rows 15 to 20 and so rests on the upper
    // page, which starts at row 14.
    stamp(scene, 17, 4, kRiver.light);
    arrow(scene, {43, 6}, {43, 22});
    return scene;
}

Canvas handBack() {
    Canvas scene = blank();
    window(scene, 4, 5);
    closedPassport(scene, 40, 28);
    arrow(scene, {43, 23}, {27, 17});
    return scene;
}

Canvas inspectButton() {
    Canvas scene = blank();
    scene.rect(0, 0, 50, 40, kWood.dark).fill(roundRect(32, 22, 17, 17, 2), kConcrete.mid, kLine);
    lens(scene, {39, 29}, 4, kPaper.pale);
    arrow(scene, {13, 9}, {28, 21});
    return scene;
}

Canvas dateAgainstClock() {
    Canvas scene = blank();
    passport(scene, 30, 3);
    scene.fill(disc({11, 28}, 7), kPaper.pale, kLine).fill(polyline({{11, 23}, {11, 28}, {14, 30}}), kLine);
    scene.fill(rect(4, 37, 15, 3), kAmber.light, kLine);
    // The left frame takes in both the clock and the strip below it. The right one surrounds the
    // passport's third text line, at row 26.
    pair(scene, {1, 18, 21, 25}, {39, 24, 10, 5});
    return scene;
}

Canvas question() {
    Canvas scene = blank();
    window(scene, 4, 11);
    // Bubble and tail are joined first, so they are filled as one shape with no seam between them.
    scene.fill(roundRect(31, 4, 19, 17, 3) | polygon({{42, 20}, {48, 26}, {47, 20}}), kPaper.pale, kLine);
    return scene.text(Type::TallBold, "?", 41, 7, kStampRed.mid, Align::Centre);
}

Canvas magnifiers() {
    Canvas scene = blank();
    sheet(scene, {4, 6, 20, 28});
    passport(scene, 30, 6);
    lens(scene, {14, 14}, 8, kLine);
    lens(scene, {41, 24}, 8, kLine);
    return scene.fill(roundRect(11, 27, 7, 20, 3) | roundRect(36, 36, 7, 20, 3), kSkin.light, kLine);
}

Canvas pinnedEntry() {
    Canvas scene = blank();
    passport(scene, 28, 8);
    sheet(scene, {2, 14, 14, 6});
    // The right frame surrounds the first text line, at row 25, and the left one leaves two pixels
    // around the pinned sheet.
    pair(scene, {0, 12, 18, 10}, {37, 23, 10, 5});
    arrow(scene, {25, 38}, {6, 38});
    return scene;
}

Canvas ruleAgainstCounter() {
    Canvas scene = blank();
    window(scene, 2, 13);
    book(scene, 24, 2);
    pair(scene, {2, 34, 24, 8}, {38, 7, 13, 5});
    return scene;
}

Canvas faceAgainstPhoto() {
    Canvas scene = blank();
    window(scene, 2, 4);
    passport(scene, 31, 12);
    // The second frame lies one pixel outside the photo, which this passport has at 33, 28.
    pair(scene, {6, 5, 16, 18}, {32, 27, 9, 11});
    return scene;
}

Canvas sealAgainstBook() {
    Canvas scene = blank();
    scene.fill(rect(2, 3, 23, 23), kPaper.pale, kLine).fill(tessalyDrop(13, 14), kConcrete.mid);
    scene.fill(rect(29, 18, 23, 23), kPaper.light, kLine)
        .paste(Canvas(13, 15).fill(tessalyDrop(6, 7), kNight.light).flippedY(), 34, 22);
    pair(scene, {4, 5, 19, 19}, {31, 20, 19, 19});
    return scene;
}

Canvas emptySealPlace() {
    Canvas scene = blank();
    book(scene, 2, 3);
    sheet(scene, {33, 12, 17, 28});
    // The pale patch wipes out the small print first, leaving the dashed place visibly empty.
    scene.rect(38, 28, 11, 11, kPaper.pale).fill(dashedFrame({39, 29, 9, 9}), kInk);
    pair(scene, {17, 6, 12, 9}, {31, 10, 21, 32});
    return scene;
}

Canvas dropButton() {
    Canvas scene = blank();
    // Mirroring about 26.5 adds the second hanger at columns 37 and 38, matching a button that
    // covers columns 9 to 44.
    scene.rect(0, 0, kWidth, 5, kSteel.dark).fill(rect(15, 5, 2, 10).symmetric(26.5), kLine);
    scene.solid(roundRect(9, 15, 36, 13, 2), kAmber).fill(rect(16, 20, 22, 3), kAmber.deep);
    arrow(scene, {27, 42}, {27, 31});
    return scene;
}

Canvas guards() {
    Canvas scene = blank();
    scene.rect(0, 36, kWidth, 8, kConcrete.mid).fill(rect(36, 12, 20, 24), kRust.mid, kLine).rect(34, 9, 20, 3, kLine);
    // The doorway's rounded foot is cut off at the wall's lower edge, so it meets the ground flat.
    scene.fill(roundRect(41, 19, 9, 20, 3) & rect(36, 12, 20, 24), kLine)
        .fill(rect(43, 20, 1, 16).repeated(3, 2, 0), kConcrete.light);
    return scene.fill(figure(3, 19) | figure(23, 19), kRiver.dark).fill(figure(13, 20), kRust.dark);
}

Canvas printCard() {
    Canvas scene = blank();
    window(scene, 4, 3);
    scene.fill(rect(26, 32, 25, 9), kPaper.pale, kLine).rect(26, 32, 25, 2, kSteel.mid);
    arrow(scene, {42, 28}, {29, 17});
    return scene;
}

Canvas printsCompared() {
    Canvas scene = blank();
    // The second card, its prints and its frame are the first ones moved by 7 columns and 24 rows.
    // Keep that offset in all three.
    scene.fill(rect(4, 3, 39, 14), kPaper.pale, kLine).fill(rect(11, 27, 39, 14), kPaper.light, kLine);
    prints(scene, 7, 6);
    prints(scene, 14, 30);
    pair(scene, {5, 4, 37, 12}, {12, 28, 37, 12});
    return scene;
}

Canvas weightAgainstCard() {
    Canvas scene = blank();
    sheet(scene, {3, 4, 26, 20}, kAmber.light);
    scene.fill(rect(30, 30, 20, 9), kAmber.pale, kLine).text(Type::Tiny, "74KG", 40, 32, kLine, Align::Centre);
    pair(scene, {4, 13, 16, 5}, {28, 28, 24, 13});
    return scene;
}

Canvas plateAgainstRule() {
    Canvas scene = blank();
    scene.fill(rect(3, 12, 19, 28), kRiver.deep, kPaper.pale)
        .fill(figure(9, 17), kRiver.pale)
        .rect(11, 24, 3, 3, kLine);
    book(scene, 24, 2);
    pair(scene, {8, 21, 9, 9}, {38, 7, 13, 5});
    return scene;
}

Canvas keyInLock() {
    Canvas scene = blank();
    scene.solid(roundRect(33, 10, 18, 24, 2), kSteel).fill(disc({42, 19}, 2.5) | rect(41, 20, 3, 8), kLine);
    scene.fill(ring({8, 18}, 5, 2) | rect(13, 17, 14, 2) | rect(21, 19, 2, 3).repeated(2, 4, 0), kAmber.light, kLine);
    arrow(scene, {10, 33}, {28, 33});
    return scene;
}

Canvas rifle() {
    Canvas scene = blank();
    scene.fill(polygon({{3, 18}, {16, 16}, {36, 16}, {36, 18}, {17, 20}, {3, 26}}), kWood.light, kLine);
    scene.fill(rect(20, 14, 31, 2) | rect(19, 9, 13, 3) | rect(22, 12, 2, 2).repeated(2, 6, 0) | rect(20, 21, 1, 3),
               kLine);
    arrow(scene, {30, 40}, {30, 25});
    return scene;
}

Canvas sights() {
    Canvas scene = blank();
    // The figure starts at column 24 so that its middle, column 27, falls on the centre of the
    // sights.
    scene.fill(disc({27, 22}, 18), kSnow.light).fill(figure(24, 13), kRust.dark);
    // The cross hairs stop short of the middle, between columns 19 and 35 and rows 10 and 33, so
    // they do not cover the figure.
    return scene.fill(ring({27, 22}, 19, 2) | rect(8, 22, 12, 1).symmetric(27) | rect(27, 3, 1, 8).repeated(2, 0, 30),
                      kLine);
}

Canvas reasonStamp() {
    Canvas scene = blank();
    passport(scene, 8, 14);
    // This mark falls inside the dashed field of the upper page, which begins at 11, 17.
    scene.frame(11, 18, 14, 7, kStampRed.mid, 2);
    stamp(scene, 35, 4, kAmber.mid);
    arrow(scene, {42, 25}, {31, 32});
    return scene;
}

Canvas drawer() {
    Canvas scene = blank();
    scene.fill(rect(7, 24, 40, 16), kSteel.deep, kLine)
        .rect(10, 28, 34, 6, 0xFFC2AD7E)
        .solid(rect(5, 33, 44, 9), kSteel);
    scene.rect(21, 36, 12, 2, kSteel.pale);
    closedPassport(scene, 14, 5);
    arrow(scene, {33, 7}, {33, 23});
    return scene;
}

}  // namespace kestrova::art::sketch
