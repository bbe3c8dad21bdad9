/*
 * Draws the eyes, the brows and the glasses of one face as a single sketch. Tables hold the
 * drawings as text, one string for each kind, and drawEyes lays them down from back to front:
 * shade beside the middle, eyes, brows, then whatever is worn over them. The table for the eyes
 * depends on the rendering, while brows and glasses go through the same calls for both. Positions
 * count from the eye row and the middle column, so a change to one table must still fit the others
 * and the shapes of the glasses.
 */
#include "people/Person.h"

namespace kestrova::art::people {
namespace {

/// The eye on the left of the picture, from (-16, -3).
std::string_view gridOf(Eye kind) {
    // Each grid is 14 characters wide and so covers columns -16 to -3. Its rows count down from
    // -3, and the tallest grids, with nine rows, end at row 5. The views point into string
    // literals, so they stay valid for as long as the program runs.
    switch (kind) {
        case Eye::Level:
            return R"(
                ..............
                ....#######...
                ...#########..
                ..##oo###oo#..
                ....oo###o.#..
                .....#####....
                ..............
                ......####....)";
        case Eye::Hooded:
            return R"(
                .....#######..
                ...##########.
                .############.
                .##.oo###o##..
                .....o###o....
                ....#....##...
                .....####.....)";
        case Eye::Baggy:
            return R"(
                ....######....
                ...#......##..
                ...#########..
                ..##oo###oo#..
                ...#.o###o#...
                ....######..#.
                ..#........#..
                ...##....##...
                .....####.....)";
        case Eye::Narrow:
            return R"(
                ..............
                ......######..
                ..##########..
                .###oo###o###.
                ....######....
                ..............
                ....oooo......)";
        case Eye::Wide:
            return R"(
                .....#####....
                ....#######...
                ...#oo###oo#..
                ..##oo#o#oo#..
                ...#oo###oo#..
                ....#ooooo#...
                .....#####....)";
        case Eye::Sunken:
            return R"(
                ...#########..
                ..###########.
                .############.
                .###oo###o###.
                ..###o###o###.
                ..+#########+.
                ...++++++++...
                ....######....)";
        case Eye::Drooping:
            return R"(
                .......####...
                .....##....#..
                ....########..
                ..###o###oo#..
                .##ooo###o#...
                .#..######....
                ..........#...
                ....##..##....
                ......##......)";
        case Eye::Creased:
            return R"(
                ..............
                #...########..
                .#.#########..
                ..##oo###o##..
                ##...#####....
                ..#.......#...
                .#..##..##....
                #.....##......)";
        case Eye::Small:
            return R"(
                ..............
                .....######...
                ....#######...
                ....#o###o##..
                .....o###o....
                ....#.....#...
                .....#####....)";
        case Eye::Sleepless:
            return R"(
                ....######....
                ...#......#...
                ..##########..
                ..#ooo###oo##.
                ...#oo###o##..
                ...+#######++.
                ...++++++++#..
                ....++++++#...
                .....#####....)";
        case Eye::Almond:
            return R"(
                ..............
                .....#####....
                .#.#########..
                ..##oo###oo#..
                ...#oo###oo.#.
                .....#####....)";
        case Eye::Lashed:
            return R"(
                ..............
                #...######....
                .###########..
                .###oo#o#o##..
                ..##oo###oo#..
                ...##o###o#...
                .....####.....)";
        case Eye::Round:
            return R"(
                .....####.....
                ...########...
                .###oo###o##..
                ...#oo#o#oo#..
                ...#oo###oo...
                .....ooooo....
                .....####.....)";
        case Eye::Lidded:
            return R"(
                .....#####....
                ...##ooooo#...
                .#..oo.....#..
                ..##########..
                ...#oo###oo#..
                .....#####....)";
        case Eye::Weary:
            return R"(
                .....#####....
                ...##.....#...
                ...########...
                .###oo###oo#..
                ....oo###o.#..
                .....####.....
                ...#......#...
                ....######....)";
        case Eye::Upturned:
            return R"(
                ..............
                .##.#####.....
                ..#########...
                ...#oo###o##..
                ....#o###oo##.
                ......###.....)";
    }
    // A kind without a case of its own falls out of the switch and gets an empty view. There is no
    // default, so a compiler that warns about unhandled enumerators can point out the gap.
    return {};
}

/// The brow on the left of the picture, from (-16, -9).
std::string_view gridOf(Brow kind) {
    // These grids are 15 characters wide, one more than those of the eyes, and so run from column
    // -16 to -2. Their rows count down from -9.
    switch (kind) {
        case Brow::Straight:
            return R"(
                ...............
                ...............
                ....#########..
                ..###########..
                .##............)";
        case Brow::Heavy:
            return R"(
                ...............
                ...########....
                ..############.
                .#############.
                ##.......#####.)";
        case Brow::Bushy:
            return R"(
                ..#.#.#........
                .########.#....
                #############..
                ##############.
                #.#...#.#.####.)";
        case Brow::Worried:
            return R"(
                ...........##..
                ........#####..
                ....#######....
                ..#####........
                .##............)";
        // With six rows this is the tallest brow. It ends at row -4, just above the eye, whose
        // grid starts at -3; a seventh row would run into it.
        case Brow::Stern:
            return R"(
                ...............
                ..#####........
                .#########.....
                ......#######.#
                ..........####.
                ............##.)";
        case Brow::Sparse:
            return R"(
                ...............
                ...............
                ....##.###.#...
                ..##.##..#.##..)";
        case Brow::Joined:
            return R"(
                ...............
                ....######.....
                ..###########.#
                .####..########
                ............###)";
        case Brow::Cocked:
            return R"(
                ...............
                .....#####.....
                ...#########...
                ..##......###..)";
        case Brow::White:
            return R"(
                ..o.o.o........
                .oooooooo.o....
                ooooooooooooo..
                o#o##o#oooooo#.
                #......#######.)";
        case Brow::Arched:
            return R"(
                ....####.......
                ...#######.....
                ..#......###...
                .#.........#...)";
        case Brow::Fine:
            return R"(
                ...............
                ...............
                ....#######....
                ..##.......##..)";
        case Brow::Sad:
            return R"(
                ...............
                ..........###..
                ......#####....
                ...####........
                ..#............)";
        case Brow::Soft:
            return R"(
                ...............
                .....#####.....
                ...##########..
                ..#.......###..)";
    }
    return {};
}

/// The eye in a photograph, from y -4. Merely reduced, it would be a blot.
std::string_view grainsOf(Eye kind) {
    // Each string holds five rows of nine grains, parted by slashes. So few grains cannot carry
    // every difference: Level and Lidded have the same string here and can be told apart only at
    // the window.
    switch (kind) {
        case Eye::Level: return "........./.#####.../...#...../........./.........";
        case Eye::Hooded: return "...###.../.#####.../...#...../........./.........";
        case Eye::Baggy: return "........./.#####.../...#...../........./..###....";
        case Eye::Narrow: return "........./..####.../.#.#...../........./.........";
        case Eye::Wide: return "........./..###..../.#.#.#.../........./.........";
        case Eye::Sunken: return "..#####../.######../...#.#.../..####.../.........";
        case Eye::Drooping: return "........./..####.../.#.#...../........./...##....";
        case Eye::Creased: return "........./#.####.../.#.#...../#......../..##.....";
        case Eye::Small: return "........./..###..../...#...../........./.........";
        case Eye::Sleepless: return "........./.#####.../...#...../.#...#.../..###....";
        case Eye::Almond: return "........./.####..../...#.#.../........./.........";
        case Eye::Lashed: return "#......../.#####.../...##..../........./.........";
        case Eye::Round: return "........./.####..../...#...../...#...../.........";
        case Eye::Lidded: return "........./.#####.../...#...../........./.........";
        case Eye::Weary: return "........./.#####.../...#...../........./..##.....";
        case Eye::Upturned: return ".#......./..###..../...#.#.../........./.........";
    }
    return {};
}

// Expects the one lens that lies right of the middle, and its frame. The inside of the lens is not
// filled, so the eyes drawn earlier show through it.
void drawFrames(Sketch& sketch, const Shape& lens, const Shape& rim) {
    const Box box = lens.bounds();
    // The bridge is drawn by halves: the rect runs from the middle column to the lens's first
    // column, and its mirror image does the rest. The line is the arm, from the lens's last column
    // out to column 20. Both start at row -1, so a lens has to cross that row to be joined to
    // them.
    sketch.fill(pair(rim | rect(0, -1, box.x + 1, 1) | line({box.right() - 1, -1}, {20, -2})), kShade);
    const Shape glint = line({box.right() - 5, box.bottom() - 3}, {box.right() - 3, box.bottom() - 5});
    // The glint is moved, not mirrored, so that it sits in the same corner of both lenses. A lens
    // fills the columns x to right() - 1 and its mirror image 1 - right() to -x, which gives the
    // shift. For the round lens, on columns 3 to 16, it is 1 - 3 - 17 = -19, and column 3 lands on
    // -16.
    sketch.fill(glint | glint.moved(1 - box.x - box.right(), 0), kShine);
}

void drawGlasses(Sketch& sketch, Glasses glasses) {
    const Shape round = ellipse(3, -5, 14, 13);
    const Shape square = roundRect(2, -4, 16, 12, 2);
    const Shape horn = roundRect(2, -4, 16, 11, 3);
    const Shape halfMoon = ellipse(3, -4, 14, 12) & below(2);
    const Shape winged = blob({{3, -2}, {10, -4}, {19, -6}, {19, -6}, {16, 3}, {9, 6}, {4, 3}});
    switch (glasses) {
        case Glasses::None: return;
        case Glasses::Round: return drawFrames(sketch, round, round.border() | round.rim(0, 1).moved(0, -1));
        case Glasses::Square: return drawFrames(sketch, square, square.border() | square.rim(0, 2));
        case Glasses::HornRimmed: return drawFrames(sketch, horn, horn.border(2) | rect(0, -3, 3, 2));
        case Glasses::Winged: return drawFrames(sketch, winged, winged.border() | winged.rim(0, -2) | winged.rim(0, 2));
        // This lens starts too low for drawFrames, whose bridge lies at row -1, so it gets a
        // bridge of its own at row 2. Its glass is tinted, and the tint goes down before the frame
        // so as not to cover it.
        case Glasses::HalfMoon:
            sketch.fill(pair(halfMoon), kHalfShine);
            sketch.fill(pair(halfMoon.border() | rect(0, 2, 4, 1) | line({16, 2}, {20, -1})), kShade);
            return;
        // Not passed through pair: the patch hides the eye on the right of the picture only, and
        // its strap runs across the brow from the upper left.
        case Glasses::Patch:
            sketch.fill(blob({{3, -3}, {16, -3}, {15, 4}, {9, 7}, {4, 3}}) | line({-13, -12}, {19, 1}), kShade);
            return;
    }
}

}  // namespace

Sketch drawEyes(const Eyes& eyes, int eyeRow, Rendering rendering) {
    Sketch sketch(eyeRow);
    if (rendering == Rendering::Window) {
        // Goes down before the eyes because it overlaps their grid: the small rect covers columns
        // -5 to -3 and rows -4 to -2. The two sides differ, the right one being larger, so this
        // cannot be a pair either.
        sketch.fill(polygon({{3, -5}, {9, -4}, {5, -1}, {3, 1}}) | rect(-5, -4, 3, 3), kHalfShade);
        sketch.gridPair(-16, -3, gridOf(eyes.eye));
    } else {
        sketch.grains(-4, grainsOf(eyes.eye));
    }
    sketch.gridPair(-16, -9, gridOf(eyes.brow));
    // The pair has put the raised brow on both sides. The rect covers exactly the one on the
    // right, columns 2 to 16 and the four rows -9 to -6, and a level stroke takes its place. It
    // stops above the eye, whose grid starts at row -3.
    if (eyes.brow == Brow::Cocked) sketch.fill(rect(2, -9, 15, 4), kClear).fill(line({4, -6}, {14, -6}, 2), kShade);
    // Must stay last. The patch has to cover the eye, and the clearing for a cocked brow would
    // otherwise cut a piece out of its strap.
    drawGlasses(sketch, eyes.glasses);
    return sketch;
}

}  // namespace kestrova::art::people
