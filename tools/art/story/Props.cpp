/*
 * Turns an open sheet into the small version that lies on the counter. Entering a paper registers
 * two drawings, and the second draws the sheet afresh, shrinks it cell by cell, adds mock print
 * and shaded edges, and doubles the result. Each cell becomes one colour, chosen from its visible
 * pixels alone. The luggage tag is a separate helper that builds its own shaped stock.
 */
#include "story/Props.h"

#include <algorithm>
#include <cmath>

#include "papers/Stationery.h"

namespace kestrova::art::props {
namespace {

double brightness(Argb colour) {
    return 0.3 * (colour >> 16 & 0xFF) + 0.59 * (colour >> 8 & 0xFF) + 0.11 * (colour & 0xFF);
}

// The commonest colour is the ground; the figure is the colour furthest from it on the side to
// which the average leans. With 12 ground pixels and 4 of one other colour, lean is 1.7 * 4 / 16 =
// 0.425 of their difference, and rounding to halves gives an even mix. `cell` must not be empty.
Argb summarise(const std::vector<Argb>& cell) {
    constexpr double kExaggeration = 1.7;

    const Argb ground = std::ranges::max(cell, {}, [&](Argb colour) { return std::ranges::count(cell, colour); });
    double sum = 0;
    for (Argb colour : cell) sum += brightness(colour) - brightness(ground);
    const double lean = kExaggeration * sum / static_cast<double>(cell.size());
    const auto standsOut = [&](Argb colour) { return (brightness(colour) - brightness(ground)) * lean; };
    const Argb figure = std::ranges::max(cell, {}, standsOut);
    // Also keeps the division below from meeting two equal brightnesses.
    if (standsOut(figure) <= 0) return ground;
    return mix(ground, figure, std::round(2 * lean / (brightness(figure) - brightness(ground))) / 2);
}

}  // namespace

Canvas miniature(const Canvas& picture, int factor) {
    Canvas small((picture.width() + factor - 1) / factor, (picture.height() + factor - 1) / factor);
    return small.paint(small.all(), [&](int x, int y, Argb) {
        std::vector<Argb> cell;
        for (int i = 0; i < factor * factor; ++i) {
            const Argb colour = picture.at(x * factor + i % factor, y * factor + i / factor);
            if (isVisible(colour)) cell.push_back(colour);
        }
        // A cell needs two fifths of its pixels visible: at factor 4, six give clear and seven a
        // colour. Empty cells thus never reach summarise.
        return 5 * std::ssize(cell) < 2 * factor * factor ? kClear : summarise(cell);
    });
}

Canvas closedFrom(Canvas open, int factor, Box words) {
    Canvas closed = miniature(open, factor);
    const Box lines{words.x / factor, words.y / factor, words.w / factor, words.h / factor};
    closed.tint(smallPrint(lines, 2, 1, words.w), kSoot, 0.45);
    const Shape whole = closed.silhouette();
    // The edges are shaded before doubling, so the shade ends up two pixels wide.
    return closed.tint(whole.rim(1, 0) | whole.rim(0, 1), kSoot, 0.2).scaled(2);
}

void addPaper(Gallery& gallery, const std::string& id, const Gallery::Draw& draw, int factor, Box words) {
    gallery.add("papers/" + id, draw);
    // Captured by value, so the entry does not depend on addPaper's arguments living on.
    gallery.add("papers/" + id + "Outer", [=] { return closedFrom(draw(), factor, words); });
}

Canvas luggageTag(int width, int height, Argb colour) {
    const int cut = height / 4;
    const int right = width - 1, bottom = height - 1;
    // drawLabel ties its string to this point; move both together.
    const Pt eye{7, height / 2};
    const Shape card = polygon({{cut, 0}, {right, 0}, {right, bottom}, {cut, bottom}, {0, bottom - cut}, {0, cut}});
    Canvas tag = paperStock(width, height, card, colour, width);
    return tag.fill(disc(eye, 4), mix(colour, kSoot, 0.35)).fill(disc(eye, 1.5), kClear);
}

}  // namespace kestrova::art::props
