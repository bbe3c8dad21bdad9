// What the scanner shows: six builds from the front and from behind, and the things that people hide. The game puts the
// head on top, with its chin at (36, 22).

#include <fmt/format.h>

#include "kit/Kit.h"

namespace kestrova::art::people {
namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 160;
// Parts are drawn for the right half with x counted from the body's middle, and bothSides moves
// them here. Nothing may reach further than 36, or it leaves the canvas.
constexpr int kAxis = 36;

/// Half widths, and the thickness of the limbs.
struct Build {
    bool male;
    // The first four are measured from the middle of the body, while arm and thigh are full
    // thicknesses. That is why legs takes half a thigh off the hip to find the centre line of the
    // leg.
    double shoulder, chest, waist, hip, arm, thigh;
};

// The third man is the widest case: his elbow is at 27, his wrist at 30 and his hand ends at 33,
// which leaves three pixels of the 36 on each side.
constexpr Build kMen[] = {{true, 20, 15, 12, 14, 7, 13}, {true, 22, 17, 15, 16, 8, 15}, {true, 24, 20, 21, 19, 9, 17}};
constexpr Build kWomen[] = {
    {false, 17, 13, 10, 15, 6, 13}, {false, 18, 15, 12, 18, 7, 15}, {false, 21, 18, 17, 21, 9, 18}};

Shape bothSides(const Shape& right) {
    // The move must come before the mirroring, since the mirror line is given in canvas columns. A
    // part that should join in the middle has to start at x = 0.
    return right.moved(kAxis, 0).symmetric(kAxis);
}

Shape trunk(const Build& b) {
    const double neck = b.male ? 6 : 5;
    return bothSides(blob({{0, 16},
                           {0, 16},
                           {neck, 16},
                           {neck, 23},
                           {b.shoulder - 3, 29},
                           {b.shoulder, 35},
                           {b.chest, 47},
                           {b.waist, 66},
                           {b.hip, 85},
                           {b.hip - 4, 94},
                           {0, 94},
                           {0, 94}}));
}

Shape arms(const Build& b, double sleeve) {
    // The arm hangs clear of whichever is wider, shoulder or belly. The first man gets max(22, 18)
    // = 22 from his shoulder, the third max(26, 27) = 27 from his waist.
    const double elbow = std::max(b.shoulder + 2, b.waist + 6);
    return bothSides(stroke({{b.shoulder - 2, 35}, {elbow, 62}, {elbow + 3, 87}}, b.arm + 2 + sleeve, b.arm + sleeve,
                            4 + 2 * sleeve));
}

Shape hands(const Build& b) {
    // This repeats the wrist position of arms, elbow + 3, so the two formulas must change together
    // or the hands come away from the arms.
    const double x = std::max(b.shoulder + 2, b.waist + 6) + 3;
    return bothSides(blob({{x - 2, 87}, {x + 2, 87}, {x + 3, 94}, {x, 101}, {x - 2, 98}}) |
                     line({x - 2, 90}, {x - 4, 95}));
}

Shape legs(const Build& b, double cloth) {
    const double knee = b.thigh * 0.66;
    const Shape thigh =
        stroke({{b.hip - b.thigh / 2, 88}, {9, 104}, {9, 122}}, b.thigh + cloth, b.thigh - 1 + cloth, knee + 2 * cloth);
    // The shin starts at the point and width where the thigh ends, so the knee shows no step. For
    // a thigh of 13 without cloth that width is 13 * 0.66, about 8.6. Both end near x = 9 for
    // every build, which lets feet do without a Build.
    const Shape shin = stroke({{9, 122}, {10, 134}, {9, 154}}, knee + 2 * cloth, knee + 1 + cloth, 4 + 3 * cloth);
    return bothSides(thigh | shin);
}

Shape feet() {
    return bothSides(blob({{7, 153}, {11, 153}, {15, 158}, {11, 159}, {6, 159}}));
}

void model(Canvas& canvas, const Shape& part, Argb tone, Argb shadow) {
    canvas.fill(part, tone).fill(part.rim(3, 0).dithered(0.5) | part.rim(1, 1), shadow);
}

Canvas drawSilhouette(const Build& build, bool front) {
    // The parts are joined into one shape first, so that the border runs round the whole figure
    // and not across it where limbs meet the trunk.
    const Shape figure = trunk(build) | arms(build, 0) | hands(build) | legs(build, 0) | feet();
    Canvas canvas(kWidth, kHeight);
    canvas.fill(figure, front ? kRiver.pale : kRiver.light);
    return canvas.tint(figure.striped(0, 1, 3), kRiver.mid, 0.25).fill(figure.border(), kRiver.mid);
}

Canvas drawClothed(const Build& build, bool front) {
    // The clothes go over the bare figure, so hands, neck and a woman's lower legs stay visible
    // without being drawn again. From here on the order is from the inside out: lower garment,
    // shoes, jacket, sleeves.
    Canvas canvas = drawSilhouette(build, front);
    const Shape lower = build.male ? legs(build, 1.2) & rect(0, 0, kWidth, 153)
                                   : bothSides(polygon({{0, 80}, {build.hip, 80}, {build.hip + 1, 136}, {0, 137}}));
    model(canvas, lower, kRiver.light, kRiver.mid);
    model(canvas, feet() | (legs(build, 0) & rect(0, 150, kWidth, 10)), kRiver.mid, kRiver.dark);
    if (!build.male) canvas.fill(bothSides(line({4, 96}, {5, 136}) | line({11, 96}, {13, 135})), kRiver.mid);

    const Shape skirts = bothSides(polygon({{0, 60}, {build.waist + 1, 60}, {build.hip + 2, 92}, {0, 93}}));
    // The cut keeps rows 23 to 92, which leaves the neck bare above the collar. The flared skirts
    // widen the trunk so that the jacket covers the hips.
    const Shape jacket = (trunk(build).grown() | skirts) & rect(0, 23, kWidth, 70);
    const Argb cloth = front ? kRiver.pale : kRiver.light;
    model(canvas, jacket, cloth, kRiver.mid);
    const Shape sleeves = arms(build, 1) & rect(0, 0, kWidth, 88);
    model(canvas, sleeves, cloth, kRiver.mid);
    // The outline starts at row 40, so no line separates the sleeve from the jacket at the
    // shoulder.
    canvas.fill(sleeves.border() & rect(0, 40, kWidth, 50), kRiver.mid);
    if (front) {
        canvas.fill(bothSides(polyline({{7, 24}, {11, 32}, {7, 34}, {0, 48}, {0, 92}}) | line({6, 25}, {0, 44}) |
                              line({6, 76}, {12, 77})),
                    kRiver.mid);
        // The buttons are not mirrored: they sit just to the right of the front opening, which
        // runs down the axis.
        canvas.fill(rect(kAxis + 2, 52, 2, 2).repeated(4, 0, 10), kRiver.dark);
    } else {
        canvas.fill(
            bothSides(curve({{0, 28}, {6, 27}, {9, 25}}) | line({0, 38}, {build.chest, 37}) | line({0, 78}, {0, 92})),
            kRiver.mid);
    }
    return canvas;
}

// Each fits the narrowest window of Bodies.xml, and lies on a leg of the thinnest build.
constexpr std::string_view kGun = R"(
    ....#o#.....
    ....#o##....
    ....#o#.....
    ....#o#.....
    ....#o#.....
    ...##o#.....
    ...##o#.....
    ...##o####..
    ...##o#...#.
    ...##o##..#.
    ...##o####..
    ...##o######
    ...#####oo##
    ..#.########
    ........####)";
constexpr std::string_view kKnife = R"(
    ...#...
    ..##...
    ..#o#..
    .##o#..
    .##o#..
    .##o#..
    .##o#..
    .##o#..
    .##o#..
    .##o#..
    .####..
    #######
    ..###..
    ..#o#..
    ..###..
    ..###..
    ..#o#..
    ..###..
    ..####.)";
constexpr std::string_view kBomb = R"(
    ...####....
    ..#....#...
    .#...#..#..
    ###.###.###
    #o#.#o#.#o#
    #o#.#o#.#o#
    ###########
    ###ooooo###
    ###oo#oo###
    ###oo##o###
    ###ooooo###
    ###########
    #o#.#o#.#o#
    #o#.#o#.#o#
    #o#.#o#.#o#
    ###.###.###)";
constexpr std::string_view kDrugs = R"(
    .##..##..##.
    .##..##..##.
    #oo##oo##oo#
    #oo##oo##oo#
    ############
    #oo##oo##oo#
    .##..##..##.
    ............
    .##########.
    #oooo##oooo#
    #oooo##oooo#
    ############
    #oooo##oooo#
    #oooo##oooo#
    .##########.)";

/// The thing taped to the back and to each leg; the game cuts out one of the three.
Canvas drawContraband(std::string_view grid) {
    // A new letter in a grid needs a colour here; these two are the ones the grids use besides the
    // dots.
    const Canvas thing = Canvas::fromGrid(grid, {{'#', kSoot}, {'o', kAmber.light}});
    // The crop box grows by one pixel on each side, because the outline needs room around a thing
    // that fills its grid to the edge.
    const Canvas glowing = thing.cropped(thing.box().inset(-1)).outlined(kAmber.pale);
    Canvas canvas(kWidth, kHeight);
    // The bands are drawn before the thing is pasted, so that it covers their middle and they seem
    // to hold it. The upper pair is 23 wide from kAxis - 11, which centres it on the spine.
    canvas.fill(rect(kAxis - 11, 55, 23, 2).repeated(2, 0, 8), kPaper.mid).pasteCentred(glowing.turned(1), kAxis, 60);
    canvas.fill(bothSides(rect(3, 110, 13, 2).repeated(2, 0, 8)), kPaper.mid);
    // The left copy is also flipped sideways, so the two legs mirror each other.
    return canvas.pasteCentred(glowing.flippedY().flippedX(), kAxis - 10, 116)
        .pasteCentred(glowing.flippedY(), kAxis + 10, 116);
}

void addBody(Gallery& gallery, const Build& build, int number) {
    const std::string name = fmt::format("faces/Body{}{}", build.male ? 'M' : 'F', number);
    // Capturing by value copies the Build itself although it came in as a reference, so the lambda
    // does not depend on the caller's object when it runs. The first man becomes faces/BodyM0, and
    // his clothed pair faces/BodyM0c.
    gallery.add(name, [=] { return sideBySide({drawSilhouette(build, true), drawSilhouette(build, false)}); });
    gallery.add(name + "c", [=] { return sideBySide({drawClothed(build, true), drawClothed(build, false)}); });
}

const Exhibit kExhibit([](Gallery& gallery) {
    // The limit must match the length of both kMen and kWomen, which are indexed together.
    for (int number = 0; number < 3; ++number) {
        addBody(gallery, kMen[number], number);
        addBody(gallery, kWomen[number], number);
    }
    gallery.add("faces/Gun", [] { return drawContraband(kGun); });
    gallery.add("faces/Knife", [] { return drawContraband(kKnife); });
    gallery.add("faces/Bomb", [] { return drawContraband(kBomb); });
    gallery.add("faces/Drugs", [] { return drawContraband(kDrugs); });
});

}  // namespace
}  // namespace kestrova::art::people
