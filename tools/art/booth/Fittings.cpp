/*
 * Draws the small parts that the booth's pictures share, each straight onto the caller's canvas.
 */
#include "booth/Fittings.h"

namespace kestrova::art {

void drawCasing(Canvas& canvas, Box box, int seed) {
    const Shape casing = roundRect(box.x + 1, box.y + 1, box.w - 2, box.h - 2, 2);
    canvas.solid(casing, kEnamel).wear(casing.shrunk(), 0.4, seed);
    // A narrower box, such as the 22-wide shutter switch, keeps its wear but gets no rivets.
    if (box.w < 24 || box.h < 24) return;
    for (int x : {box.x + 3, box.right() - 5})
        for (int y : {box.y + 3, box.bottom() - 5}) drawRivet(canvas, x, y);
}

void drawRivet(Canvas& canvas, int x, int y) {
    canvas.rect(x, y, 2, 2, kEnamel.deep).dot(x, y, kEnamel.pale);
}

void drawReadout(Canvas& canvas, Box box) {
    canvas.fill(rect(box), kAmber.pale, kEnamel.deep).hline(box.x, box.y, box.w, kAmber.light);
}

void drawHazard(Canvas& canvas, const Shape& shape) {
    // The stripes are cut from the same shape as the black beneath, so neither spills over.
    canvas.fill(shape, kSoot).fill(shape.striped(1, 1, 8, 4), kAmber.mid);
}

}  // namespace kestrova::art
