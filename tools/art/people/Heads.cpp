// The bare head: skull, ears, neck, the marks of age and weight, and beards. Whatever lies under a person's own eyes,
// nose and mouth is lost when the game takes them off, so the middle of the face stays plain.

#include "people/Hair.h"
#include "people/Person.h"

namespace kestrova::art::people {
namespace {

// Lists the right half from crown to chin and lets symmetricBlob mirror it. Flesh moves only the
// point between cheek and jaw: with a cheek of 20 and a jaw of 17 it lies at 18.5, drawn in to
// 17.3 for a gaunt face and pushed out to 19.2 for a smooth, plump or jowly one.
Shape outlineOf(const Head& head) {
    const Skull& s = head.skull;
    const double hollow = head.flesh == Flesh::Gaunt ? -1.2 : head.flesh == Flesh::Lined ? 0 : 0.7;
    return symmetricBlob({{0, -s.crown},
                          {s.temple * 0.68, -s.crown * 0.8},
                          {s.temple, -s.crown * 0.36},
                          {(s.temple + s.cheek) / 2.0 - 0.4, -2},
                          {s.cheek, 6},
                          {(s.cheek + s.jaw) / 2.0 + hollow, s.chin * 0.45},
                          {s.jaw, s.chin * 0.67},
                          {s.chinWidth + 1.5, s.chin - 1.5},
                          {0, s.chin}});
}

// Has to come before light, whose skull covers the top of the column. The shadow of the head is
// the skull itself moved right and down: half shade at five rows, then full shade at three, which
// leaves a softer band along its lower edge.
void drawNeck(Sketch& sketch, const Head& head, bool male, const Shape& skull) {
    const Shape column = neck(male).moved(0, head.skull.chin);
    sketch.fill(column, kFlesh);
    sketch.fill(column & skull.moved(3, 5), kHalfShade);
    sketch.fill((column & skull.moved(3, 3)) | column.rim(3, 0).where([](int x, int) { return x > 7; }), kShade);
    sketch.fill(column.rim(-1, 0) & above(head.skull.chin), kShade);
}

// The grid is six wide and begins four columns outside x, so its inner columns reach under the
// skull, which is painted later. Shine on the left ear and shade on the right are added after the
// mirroring, because the lamp lights only one side.
void drawEars(Sketch& sketch, const Skull& skull) {
    const int x = (skull.temple + skull.cheek) / 2;
    sketch.gridPair(-x - 4, -3, R"(
        .###..
        #---#.
        #-#--#
        #-##-#
        #--#-#
        #-##-#
        #--#-#
        .#---#
        .#---#
        ..#--#
        ..#--#
        ...###)");
    sketch.fill(rect(-x - 3, -2, 2, 1) | rect(-x - 3, -1, 1, 3), kShine).fill(rect(x, -1, 3, 7), kShade);
}

/// Every woman whose ears show wears them: the player has to judge the sex of a face, however short the hair.
void drawEarrings(Sketch& sketch, const Skull& skull) {
    // Hangs just outside the cheek, in columns -cheek - 6 to -cheek - 1, and is mirrored on the
    // right.
    sketch.gridPair(-skull.cheek - 6, 7, R"(
        ...#o#
        ..#oo#
        .#o##o#
        .#o##o#
        .#o##o#
        ..#oo#
        ...##)");
}

/// The side away from the lamp: it narrows over the cheekbone and reaches in below it.
Shape shadedSide(const Head& head) {
    const Skull& s = head.skull;
    // Counted inwards, so a larger number brings the shade further into the cheek. With a cheek of
    // 20 and a jaw of 17, the edge lies at 12.5 on a gaunt face and at 15.5 on a smooth one.
    const int hollow = head.flesh == Flesh::Gaunt ? 6 : head.flesh == Flesh::Lined ? 4 : 3;
    // The last three points lie far outside the head. Callers must clip the shape to the skull,
    // whose own outline then forms the outer edge of the shade.
    return blob({{s.temple * 0.55, -s.crown},
                 {s.temple - 5, -s.crown * 0.55},
                 {s.temple - 3.5, -8},
                 {s.temple - 3, -1},
                 {s.cheek - 2, 6},
                 {(s.cheek + s.jaw) / 2.0 - hollow, s.chin * 0.45},
                 {s.jaw - 3, s.chin * 0.68},
                 {s.chinWidth - 0.5, s.chin - 2},
                 {0, s.chin},
                 {20, s.chin + 6},
                 {40, 0},
                 {30, -s.crown - 4}});
}

// Models the skull from flesh upwards. The shade is first laid two pixels to the left in half
// shade and then in its place in full, so a soft strip two pixels wide remains along its edge.
void light(Sketch& sketch, const Head& head, const Shape& skull) {
    const Skull& s = head.skull;
    const Shape shade = shadedSide(head);
    sketch.fill(skull, kFlesh).fill(skull & shade.moved(-2, 0), kHalfShade).fill(skull & shade, kShade);

    // The half shine forms a halo around the highlight, cut off below row -11 to stay away from
    // the eyes.
    const Shape forehead = blob({{-13, -13}, {-12, -s.crown + 10}, {-4, -s.crown + 7}, {0, -s.crown + 11}, {-4, -13}});
    sketch.fill(forehead.grown(2) & above(-10), kHalfShine).fill(forehead, kShine);

    const bool round = head.flesh == Flesh::Plump || head.flesh == Flesh::Jowly;
    const int edge = -s.cheek + 4;
    const Shape cheekbone =
        round ? ellipse(edge, 9, 5, 3) : stroke({{edge, 7}, {edge + 2, 9}, {edge + 5, 10}}, 1, 2, 1);
    sketch.fill(cheekbone, kShine).fill(rect(-3, s.chin - 4, 4, 1) | rect(-2, s.chin - 5, 2, 1), kShine);
    // The outline comes last, because the fills above run up to the edge of the skull.
    sketch.fill(skull.border(), kShade);
}

// Marks of age are softer on women: several use half shade where men get full shade. A photograph
// counts half shade as light, so those marks show only at the window.
void weather(Sketch& sketch, const Head& head, bool male) {
    const Skull& s = head.skull;
    const Shape furrows = curve({{-11, -13}, {-5, -14}, {-1, -13}}) | curve({{2, -13}, {7, -14}, {12, -13}});
    const Shape upperFurrow = curve({{-8, -17}, {0, -17}, {9, -18}});
    switch (head.flesh) {
        case Flesh::Smooth: break;
        case Flesh::Lined:
            sketch.fill(furrows, kShade).fill(upperFurrow, male ? kShade : kHalfShade);
            sketch.fill(pair(curve({{s.cheek - 5, 13}, {s.jaw - 3, 18}, {s.jaw - 4, 22}})), male ? kShade : kHalfShade);
            break;
        case Flesh::Gaunt:
            // Only the left cheek needs this hollow; on the right, shadedSide already reaches
            // further in for a gaunt face.
            sketch.fill(blob({{1 - s.cheek, 10}, {6 - s.cheek, 13}, {3 - s.jaw, 21}, {-s.jaw, 18}}), kHalfShade);
            if (male)
                sketch.fill(furrows, kHalfShade)
                    .fill(curve({{2 - s.cheek, 10}, {6 - s.cheek, 13}, {3 - s.jaw, 19}}), kShade);
            break;
        case Flesh::Jowly:
            sketch.fill(pair(curve({{14, s.chin - 13}, {14, s.chin - 9}, {12, s.chin - 5}})),
                        male ? kShade : kHalfShade);
            // Jowls come with the same fold under the mouth as a plump face.
            [[fallthrough]];
        case Flesh::Plump:
            sketch.fill(curve({{-8, s.chin - 5}, {-4, s.chin - 3}, {4, s.chin - 3}, {8, s.chin - 5}}), kShade);
            break;
    }
}

// Seeds doubled downwards become strands two pixels high, clipped to the beard. They show left of
// x 6, towards the lamp, while the far edge takes the gap tone. The dark lower edge is limited to
// row 22 and below, so hair higher up on the cheeks gets none.
void drawBristles(Sketch& sketch, const Shape& beard, HairTone tone) {
    const HairTones tones = tonesOf(tone);
    const Shape seeds = beard.speckled(0.09, 5);
    const Shape strands = (seeds | seeds.moved(0, 1)) & beard;
    sketch.fill(beard, tones.body)
        .fill(strands.where([](int x, int) { return x < 6; }), tone == HairTone::Dark ? kFlesh : tones.gap);
    sketch.fill(beard.rim(4, 2).where([](int x, int) { return x > 4; }), tones.gap)
        .fill(beard.rim(0, 1) & below(22), kShade);
}

void drawBeard(Sketch& sketch, const Head& head, const Shape& skull) {
    const Skull& s = head.skull;
    const int drop = mouthDrop(s);
    // The part of the face that stubble and a full beard leave free. It and the lips move down by
    // two rows on a long face, together with the mouth.
    const Shape bare = symmetricBlob(
        {{0, -40}, {s.cheek - 2, -20}, {s.cheek - 2, 4}, {s.cheek - 6, 13}, {10, 16 + drop}, {0, 15 + drop}});
    const Shape lips = roundRect(-8, 19 + drop, 17, 5, 2);
    switch (head.beard) {
        case Beard::None: break;
        case Beard::Stubble:
            // Even rows only, every third pixel, shifted by one from one such row to the next: x
            // 1, 4, 7 on row 10 and x 0, 3, 6 on row 12. The 60 is a multiple of three, so it
            // leaves the pattern alone but keeps the sum positive left of the middle, where %
            // would give negative remainders.
            sketch.fill((skull - bare - lips).where([](int x, int y) {
                return y > 8 && y % 2 == 0 && (x + y / 2 * 3 + 60) % 3 == (y / 2) % 2;
            }),
                        kShade);
            break;
        case Beard::Full: {
            // A second skull five rows lower makes the beard hang below the chin.
            const Shape mass = ((skull | skull.moved(0, 5)).grown() & below(4)).frayed(1, 3);
            drawBristles(sketch, mass - bare - lips, head.tone);
            // The whole edge is first drawn in the gap tone, then the outer one again in shade.
            // Only the line towards the bare face stays soft.
            sketch.fill((mass - bare).border(), tonesOf(head.tone).gap).fill(mass.border() - bare, kShade);
            break;
        }
        case Beard::Goatee:
            drawBristles(sketch, symmetricBlob({{0, 26 + drop}, {7, 25 + drop}, {6, s.chin}, {0, s.chin + 5}}),
                         head.tone);
            break;
        case Beard::Whiskers:
            // The polygon runs out to x 30, and clipping to the skull gives the whiskers their
            // outer edge.
            drawBristles(
                sketch,
                skull & pair(polygon({{s.cheek - 3, -4}, {30, -4}, {30, 19}, {s.jaw - 5, 18}, {s.cheek - 4, 9}})),
                head.tone);
            break;
    }
}

}  // namespace

// Paints from back to front: neck and ears lie under the skull, the marks of age on it, and the
// beard over those. Hair and hat come after everything that they may cover.
Sketch drawHead(const Head& head, bool male, int eyeRow) {
    const Shape skull = outlineOf(head);
    Sketch sketch(eyeRow);
    drawNeck(sketch, head, male, skull);
    drawEars(sketch, head.skull);
    if (!male && head.hat != Hat::Headscarf) drawEarrings(sketch, head.skull);
    light(sketch, head, skull);
    weather(sketch, head, male);
    drawBeard(sketch, head, skull);
    // Taken before the hair, so that it holds only neck, head, ears, earrings and beard.
    const Shape bare = sketch.silhouette();
    drawHair(sketch, head, skull);
    drawHat(sketch, head, skull);
    // Clears whatever hair or hat falls over the shoulders, so that it seems to hang behind them
    // once the clothes are added. Subtracting the earlier silhouette spares the neck and a beard
    // that reaches below the chin.
    return sketch.fill(yoke(male, 60).moved(0, head.skull.chin + 1) - bare, kClear);
}

}  // namespace kestrova::art::people
