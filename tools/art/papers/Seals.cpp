// The game prints seals at half strength and shows the true ones in grey, so a forgery differs in outline or in
// its device, never in colour or in a pixel or two.

#include <string>

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// The ministry designs are laid out around column 19 and the state ones around 17, so each cell
// keeps a spare column at the right.
constexpr int kMinistrySize = 40;
constexpr int kStateSize = 36;
constexpr Argb kCorvaneInk = 0xFF8C1410;
constexpr Argb kTessalyInk = 0xFF0C2A78;
constexpr Argb kStateInk = 0xFF3A1450;

Canvas cells(int size, Argb ink, const std::vector<Shape>& designs) {
    std::vector<Canvas> row;
    // Each design gets a canvas of its own, so nothing can run over into the next cell. The order
    // of the list is the order in the strip.
    for (const Shape& design : designs) row.push_back(Canvas(size, size).fill(design, ink));
    return sideBySide(row);
}

Shape upsideDown(const Shape& shape) {
    // Mirrors rows within the shape's own bounds, so the result stays in place: with bounds from
    // row 10 to row 14, row 10 reads row 14. A shape that is the same above and below comes out
    // unchanged and would be useless as a forgery.
    const Box box = shape.bounds();
    return Shape(box, [&](int x, int y) { return shape.has(x, box.y + box.bottom() - 1 - y); });
}

Shape octagon(int size, int corner) {
    const int last = size - 1;
    // Adds the distances to the nearest upright and level sides. With a corner of 9, the pixel 4,
    // 4 gives 8 and is cut away, while 4, 5 gives 9 and stays.
    return Shape({0, 0, size, size},
                 [=](int x, int y) { return std::min(x, last - x) + std::min(y, last - y) >= corner; });
}

Canvas drawCorvane() {
    const Shape name = lettering(Type::Tiny, "CORVANE", 19, 23, Align::Centre);
    const Shape eightSides = octagon(39, 9).border(2);
    const Shape plate = rect(0, 3, 39, 31).border(2);
    const Shape road = corvaneRoad(19, 13);
    const Shape post = rect(6, 8, 4, 11) | rect(4, 19, 8, 2);
    const Shape boom = rect(10, 10, 25, 5);
    const Shape lowered = post | boom.border() | boom.striped(1, 1, 8, 4);
    const Shape raised = rect(9, 14, 4, 5) | rect(7, 19, 8, 2) | line({12, 17}, {29, 9}, 3);
    // The first two cells are the base designs. The other four each change one thing in one of
    // them: the road turned over, the boom raised, the plate around the road, and the drop in
    // place of the road.
    return cells(kMinistrySize, kCorvaneInk,
                 {eightSides | road | name, plate | lowered | name, eightSides | upsideDown(road) | name,
                  plate | raised | name, plate | road | name, eightSides | tessalyDrop(19, 12) | name});
}

Canvas drawTessaly() {
    constexpr Pt kMiddle{19, 19};
    const Shape rim = ring(kMiddle, 15, 2);
    Shape cog = rim;
    // Eight teeth, each 20 degrees wide with 25 degrees between them, are joined to the rim.
    for (int degrees = 0; degrees < 360; degrees += 45) cog |= arc(kMiddle, 19, degrees - 10, degrees + 10, 5);
    const Shape drop = tessalyDrop(19, 18);
    const Shape weir = polygon({{0, 2}, {38, 2}, {30, 36}, {8, 36}}).border(2);
    const Shape name = lettering(Type::Tiny, "TESSALY", 19, 6, Align::Centre);
    const Shape water = ripple(11, 16, 17, 8, 1, 2).repeated(3, 0, 6);
    const Shape piles = rect(13, 15, 3, 16).repeated(3, 5, 0);
    // Two base designs come first here as well. Then the cog loses its teeth, the water becomes
    // piles, the drop is turned over, and the weir becomes an upright box.
    return cells(kMinistrySize, kTessalyInk,
                 {cog | drop, weir | name | water, ring(kMiddle, 18, 3) | drop, weir | name | piles,
                  cog | upsideDown(drop), rect(1, 2, 37, 35).border(2) | name | water});
}

Shape beadedRim() {
    constexpr Pt kMiddle{17, 17};
    Shape rim = ring(kMiddle, 17, 2);
    // Eighteen beads, one every 20 degrees, sit inside the ring.
    for (int degrees = 0; degrees < 360; degrees += 20) rim |= disc(polar(kMiddle, 13.4, degrees), 0.6);
    return rim;
}

Shape trueStateSeal(const Arms& arms) {
    // Used both for the strips and for the grey specimens, so the two cannot drift apart.
    return beadedRim() | arms.device(17, 17);
}

Canvas drawStateSeals(const Arms& arms, const Arms& neighbour) {
    const Shape device = arms.device(17, 17);
    return cells(kStateSize, kStateInk,
                 {trueStateSeal(arms), beadedRim() | upsideDown(device), trueStateSeal(neighbour),
                  rect(2, 2, 31, 31).border(2) | device});
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("seals/Corvane", drawCorvane);
    gallery.add("seals/Tessaly", drawTessaly);
    const auto& nations = riverNations();
    for (std::size_t i = 0; i < nations.size(); ++i) {
        const Arms& arms = nations[i];
        // The remainder wraps the last nation round to the first: with seven, index 6 takes 0 as
        // its neighbour.
        const Arms& neighbour = nations[(i + 1) % nations.size()];
        const std::string nation(arms.nation);
        gallery.add("seals/" + nation, [&] { return drawStateSeals(arms, neighbour); });
        gallery.add("papers/Seal" + nation, [&] { return cells(kStateSize, 0xFF72735E, {trueStateSeal(arms)}); });
    }
});

}  // namespace
}  // namespace kestrova::art
