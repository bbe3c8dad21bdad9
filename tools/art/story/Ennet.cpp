// The village: as it was, going under, under, and come up again.

#include "story/Buildings.h"
#include "story/Folk.h"

namespace kestrova::art::scene {
namespace {

// drawValley builds houses in these boxes and drawLowWater puts ruins in them, so the village
// comes up where it went down. None is wider than 40, the width above which house and ruin add
// courses of stone. kLockHouse, 46 wide, does get them.
constexpr Box kCottages[] = {{22, 78, 20, 8}, {96, 77, 18, 8}, {44, 84, 24, 10}, {8, 90, 26, 11}, {84, 87, 22, 10}};
// riverThroughLock is drawn to fit this box with fixed numbers of its own, so moving the gates
// means moving both reaches and the leak as well.
constexpr Box kGates{122, 116, 40, 22};
constexpr Box kLockHouse{184, 92, 46, 22};

// Paints from far to near. The right slope takes up to 0.45 of `far` into its colours and the left
// one no more than 0.3, so the nearer slope looks clearer. It must come before the village, which
// stands in front.
void valleySides(Canvas& scene, Argb far, const Ramp& near) {
    mountains(scene, 62, 22, far, 0, 4);
    const Shape left = land({{-4, 34}, {40, 44}, {95, 64}, {150, 80}});
    const Shape right = land({{120, 80}, {170, 60}, {210, 50}, {244, 38}});
    ground(scene, right, mix(near.dark, far, 0.45), mix(near.light, far, 0.45), 1);
    firs(scene, right.rim(0, -14), 0.03, 7, mix(near.deep, far, 0.35), mix(near.dark, far, 0.35));
    ground(scene, left, mix(near.mid, far, 0.3), mix(near.light, far, 0.3), 2);
    scene.tint(left.striped(1, 3, 44).speckled(0.85, 1).repeated(2, 0, 1), near.deep, 0.35);
    firs(scene, left.rim(0, -7), 0.025, 7, mix(near.deep, far, 0.25), near.dark);
}

void riverThroughLock(Canvas& scene, const Ramp& stone, const Ramp& timber) {
    const Shape upper =
        stroke({{140, 77}, {150, 82}, {132, 92}, {140, 104}, {142, 122}}, 3, 16, 42) & rect(0, 0, kWidth, 118);
    const Shape lower = polygon({{120, 136}, {164, 136}, {200, 160}, {84, 160}});
    scene.fill(upper, kLake.light, stone.dark).fill(upper.blotched(0.2, 9, 1, 2), kLake.pale);
    lock(scene, kGates, stone, timber);
    // The polygon begins at row 136, but the clip holds the pool to row 138 and below, directly
    // under the last row of the gates. The leak then falls from row 128 to 138, so its end touches
    // the water.
    stillWater(scene, lower & rect(0, 138, kWidth, 22), 138, kLake.mid, kLake.pale);
    fallingWater(scene, rect(141, 128, 3, 11), kLake);
}

void pearTree(Canvas& scene, int x, int y, int radius) {
    tree(scene, x, y, radius, kMeadow);
    // The pears lie in a disc a little smaller than the crown. `x` goes into the speckle, so that
    // trees in different places do not all bear alike.
    const Shape pears = disc({x, y - radius * 1.5}, radius * 0.9).speckled(0.025, x);
    // On a big tree a single pixel would be too small for a pear, so each gets a block of four
    // below it: a pear at (10, 10) also fills columns 10 and 11 of rows 11 and 12.
    scene.fill(radius > 12 ? pears | pears.moved(0, 1).repeated(2, 1, 0).repeated(2, 0, 1) : pears, kAmber.light);
}

Canvas drawValley() {
    Canvas scene = sky({0xFF86AAB4, 0xFFA9C4BE, 0xFFD9DDB8}, 60);
    clouds(scene, {20, 14, 220, 14}, 3, kPaper.pale, kSnow.light, 3);
    valleySides(scene, 0xFF8AA6A0, kMeadow);
    ground(scene, land({{-4, 78}, {120, 77}, {244, 80}}), kMeadow.light, kMeadow.pale, 3);
    ground(scene, land({{-4, 110}, {110, 114}, {244, 108}}), kMeadow.mid, kMeadow.light, 4);
    scene.fill(stroke({{72, 86}, {76, 104}, {84, 122}, {62, 164}}, 3, 9, 22), kPaper.mid);
    church(scene, 66, 82, 9, kPaper, kSteel);
    for (Box cottage : kCottages) house(scene, cottage, kPaper, kRust);
    // The trees stand at x 166 to 230, on rows 86 and 90 in turn. drawLowWater repeats these sums
    // for its bare trees, and the church's place and size too, so change both scenes together.
    for (int i = 0; i < 5; ++i) pearTree(scene, 166 + i * 16, 86 + i % 2 * 4, 6);
    riverThroughLock(scene, kPaper, kWood);
    house(scene, kLockHouse, kPaper, kRust);
    person(scene, 88, 126, {26, kInspectorsCoat, Pose::Push, Wear::Cap});
    person(scene, 198, 128, {24, kPlum.light, Pose::Hold, Wear::Scarf, -1});
    tufts(scene, rect(0, 132, 56, 28) | rect(200, 134, 40, 26), kMeadow.dark, 1);
    scene.fill((rect(0, 128, 56, 32) | rect(196, 134, 44, 26)).speckled(0.012, 7), kPaper.pale);
    pearTree(scene, 22, 154, 23);
    gull(scene, 150, 34, 4, kSteel.mid);
    gull(scene, 162, 29, 3, kSteel.mid);
    return scene;
}

Canvas drawFlooding() {
    Canvas scene = sky({kSteel.light, kSnow.dark, kPaper.mid}, 60);
    clouds(scene, {0, 10, 240, 16}, 5, kSnow.deep, kSteel.mid, 5);
    valleySides(scene, kSnow.deep, kOlive);
    church(scene, 62, 108, 12, kPaper, kSteel);
    for (Box cottage : {Box{14, 90, 28, 9}, Box{112, 90, 26, 9}, Box{146, 91, 20, 9}})
        house(scene, cottage, kPaper, kRust);
    tree(scene, 186, 102, 10, kAmber);
    // The lake goes on after the buildings and hides what lies below row 92: the church stands on
    // row 108, so it loses its lowest 16 rows.
    stillWater(scene, rect(0, 92, kWidth, 68), 92, kLake.dark, kLake.light);

    // The near house is built on a copy, and only the part above row 124 comes back. Four rows of
    // its wall stay in sight, and the lake beneath is as it was before the strip of water is
    // painted there.
    Canvas drowned = scene;
    house(drowned, {16, 120, 50, 20}, kPaper, kRust);
    scene.paste(drowned, 0, 0, rect(0, 0, 80, 124));
    stillWater(scene, rect(12, 124, 58, 16), 124, kLake.dark, kLake.light);
    const Shape bank = land({{50, 164}, {110, 140}, {180, 116}, {244, 92}});
    ground(scene, bank, kOlive.dark, kOlive.mid, 6);
    scene.fill(curve({{80, 166}, {130, 146}, {190, 124}, {250, 101}}, 13), kMud.light)
        .fill(curve({{84, 168}, {132, 149}, {192, 126}, {250, 103}}), kMud.dark);
    tufts(scene, bank.moved(0, 24), kOlive.deep, 2);
    // The people and carts go on from far to near, so that the nearer ones overlap the others.
    // Their size grows with the row, from 17 on row 110 to 33 on row 155.
    ladenCart(scene, 226, 110, 17);
    person(scene, 207, 118, {19, kWood.mid, Pose::Push, Wear::Hat});
    person(scene, 193, 125, {21, kPlum.mid, Pose::Walk, Wear::Scarf});
    ladenCart(scene, 170, 134, 25);
    person(scene, 142, 143, {27, kSteel.mid, Pose::Push});
    person(scene, 116, 155, {33, kInspectorsCoat, Pose::Stand, Wear::Cap, -1});
    return scene;
}

Canvas drawBoat() {
    Canvas scene = sky({kSnow.dark, kSnow.mid, kPaper.light}, 66);
    glow(scene, {160, 30}, {30, 30}, 0.6, kPaper.pale);
    scene.fill(disc({160, 30}, 8), kPaper.pale);
    mountains(scene, 70, 26, mix(kSnow.dark, kSnow.mid, 0.5), 0, 8);
    const Shape shore = land({{-4, 42}, {36, 58}, {90, 78}}) & rect(0, 0, kWidth, 78);
    scene.fill(shore, kSnow.deep);
    firs(scene, shore, 0.03, 10, mix(kSnow.deep, kSteel.mid, 0.5), kSnow.deep);
    stillWater(scene, rect(0, 78, kWidth, 82), 78, kLake.light, kLake.pale);
    mist(scene, 76, 16, kSnow.light, 2);

    // Sets `thing` in the water: what lies above `waterline` is pasted, and its mirror image is
    // tinted into the water first. `thing` needs a canvas of its own, since its silhouette decides
    // what is pasted and reflected.
    const auto floatOn = [&](const Canvas& thing, int waterline) {
        const Shape above = thing.silhouette() & rect(0, 0, kWidth, waterline);
        const Shape image(thing.box(),
                          [&](int x, int y) { return above.has(x + y % 3 - 1, 2 * waterline - y - 1) && y % 4 != 0; });
        scene.tint(image, kLake.deep, 0.4).paste(thing, 0, 0, above);
        scene.hline(above.bounds().x - 4, waterline, above.bounds().w + 8, kLake.pale);
    };
    Canvas spire(kWidth, kHeight);
    // The tower's top is at row 101, below the waterline of 98, so only the spire and its cross
    // stand out of the lake.
    church(spire, 186, 146, 15, kPaper, kSteel);
    floatOn(spire, 98);
    Canvas boat(kWidth, kHeight);
    // The rower comes before the hull, which hides his legs. The returned point is where the oar
    // starts.
    const Pt hands = person(boat, 56, 127, {42, kUmber, Pose::Sit, Wear::Hat});
    boat.solid(polygon({{78, 110}, {88, 106}, {124, 109}, {124, 118}, {78, 118}}), kRust)
        .hline(80, 111, 44, kRust.deep);
    boat.fill(ellipse(94, 103, 12, 5), kRiver.mid).fill(ellipse(94, 103, 12, 5).speckled(0.25, 1), kPaper.pale);
    const Shape hull = polygon({{34, 112}, {60, 117}, {110, 117}, {142, 110}, {130, 128}, {42, 128}});
    boat.fill(hull, kWood.dark).fill(hull.rim(0, -2), kWood.light).fill(hull.rim(0, -1).moved(0, 6) & hull, kWood.deep);
    floatOn(boat, 127);
    // The oar is drawn on the scene after floatOn, because it dips to row 134 and would be cut off
    // at the waterline of 127 if it were part of the boat.
    scene.line(hands, {88, 134}, kWood.pale, 2).fill(ellipse(78, 132, 24, 5).border(), kLake.pale);
    gull(scene, 200, 62, 4, kSteel.mid);
    return scene;
}

Canvas drawLowWater() {
    Canvas scene = sky({0xFF8FB0BE, 0xFFB5CBC8, kPaper.pale}, 60);
    clouds(scene, {0, 14, 240, 14}, 3, kSnow.pale, kSnow.light, 9);
    valleySides(scene, 0xFF93ABA6, kMeadow);
    const Shape bed = rect(0, 64, kWidth, 96);
    ground(scene, bed, kMud.mid, kMud.pale, 3);
    scene.fill(rect(0, 66, kWidth, 12).striped(0, 1, 3).blotched(0.7, 30, 2, 1), kMud.light);
    ground(scene, land({{-4, 110}, {110, 114}, {244, 108}}), kMud.light, kMud.pale, 4);
    const Shape pools = rect(0, 96, kWidth, 64).blotched(0.1, 20, 4, 8);
    // The dark copy one row higher goes first, so the pools keep a thin dark edge along their far
    // side.
    scene.fill(pools.moved(0, -1), kMud.dark).fill(pools, kSnow.mid);
    church(scene, 66, 82, 9, kPaper, kMud);
    for (Box cottage : kCottages) ruin(scene, cottage, kMud);
    for (int i = 0; i < 5; ++i) bareTree(scene, 166 + i * 16, 86 + i % 2 * 4, 17, kMud.deep);
    // Mud stands in for both stone and timber here, while the shape of the lock and the water
    // stays that of drawValley.
    riverThroughLock(scene, kMud, kMud);
    ruin(scene, kLockHouse, kMud);
    procession(scene, {20, 156}, {92, 112}, 7, 32, 14, Pose::Walk, 1);
    procession(scene, {228, 152}, {194, 124}, 3, 28, 18, Pose::Walk, -1);
    procession(scene, {124, 78}, {98, 66}, 5, 9, 8, Pose::Walk, 1);
    tufts(scene, rect(44, 146, 44, 14) | rect(196, 152, 44, 8), kMeadow.light, 4);
    return scene;
}

Canvas drawPearTree() {
    Canvas scene = sky({0xFF86AAB4, 0xFFA9C4BE, 0xFFE6E2BC}, 70);
    clouds(scene, {100, 16, 140, 14}, 2, kPaper.pale, kSnow.light, 2);
    valleySides(scene, 0xFF93ABA6, kMeadow);
    ground(scene, rect(0, 78, kWidth, 82), kMeadow.light, kMud.pale, 3);
    church(scene, 116, 84, 7, kPaper, kMud);
    ruin(scene, {16, 80, 26, 10}, kMud);
    const Shape reach =
        polygon({{150, 78}, {156, 78}, {180, 83}, {192, 89}, {205, 99}, {169, 99}, {172, 90}, {166, 83}});
    scene.fill(reach, kLake.light, kMeadow.mid).fill(reach.blotched(0.2, 9, 1, 2), kLake.pale);
    // The gates cover rows 98 to 117, so they hide the end of the reach above, and the pool starts
    // at row 118 right below them.
    lock(scene, {168, 98, 38, 20}, kMud, kWood);
    stillWater(scene, polygon({{168, 118}, {206, 118}, {244, 138}, {136, 138}}), 118, kLake.mid, kLake.pale);
    const Shape bank = land({{-4, 112}, {80, 116}, {150, 132}, {244, 140}});
    ground(scene, bank, kMeadow.mid, kMeadow.light, 5);
    tufts(scene, bank, kMeadow.dark, 3);
    scene.fill(bank.speckled(0.008, 2), kPaper.pale)
        .fill(ellipse(54, 140, 38, 10), kMud.dark)
        .rect(80, 98, 2, 47, kWood.pale);
    scene.fill(stroke({{73, 145}, {71, 110}, {73, 78}, {70, 34}}, 5, 4, 1), kWood.dark);
    Shape twigs = line({72, 62}, {70, 34});
    for (int i = 0; i < 6; ++i) {
        // The boughs leave the trunk left and right in turn and get shorter as they climb: the
        // first starts on row 100 and spans 34, the sixth on row 55 and spans 19.
        const int side = i % 2 ? 1 : -1, y = 100 - i * 9, span = 34 - i * 3;
        twigs |= stroke({{72, y}, {72 + side * span * 0.6, y - 9}, {72 + side * span, y - 27}}, 2, 2, 1);
    }
    scene.fill(twigs, kWood.dark).fill(twigs.grown(3).speckled(0.05, 3).repeated(3, 1, -1), kMeadow.mid);
    // `twigs` is kept as a shape because leaves and blossoms are both scattered around it. The
    // rectangle taken out keeps the blossoms off the trunk between rows 70 and 109.
    const Shape blossoms = (twigs.grown(4) - rect(66, 70, 13, 40)).speckled(0.045, 5);
    scene.fill(blossoms.grown().moved(1, 1), kPlum.pale)
        .fill(blossoms.grown(), kSnow.pale)
        .fill(blossoms, kStampRed.pale);
    scene.fill(rect(68, 118, 8, 9), kPaper.light)
        .fill(rect(68, 118, 8, 9).striped(1, 2, 5), kPaper.deep)
        .hline(74, 106, 8, kPaper.light);
    // The handle below starts from the hand that person returns, so it follows if he is moved, but
    // the blade is at fixed points and must be moved by hand.
    const Pt hand = person(scene, 124, 150, {58, kInspectorsCoat, Pose::Stand, Wear::Hair, -1});
    scene.line(hand + Pt{1, -3}, {113, 144}, kWood.pale, 2)
        .fill(polygon({{110, 141}, {117, 143}, {114, 152}, {110, 153}, {107, 149}}), kSteel.pale, kSteel.dark);
    person(scene, 32, 150, {38, kRust.mid, Pose::Hold});
    const Shape can =
        polygon({{41, 128}, {47, 127}, {50, 136}, {42, 138}}) | line({49, 134}, {57, 129}, 2) | disc({57, 129}, 1.5);
    scene.fill(arc({43, 128}, 4, 250, 440), kSteel.dark).fill(can, kSteel.pale, kSteel.dark);
    scene.fill(curve({{60, 129}, {63, 134}, {65, 143}}).repeated(2, -3, 2).striped(0, 1, 2), kSnow.pale);
    return scene;
}

Canvas drawCulvert() {
    Canvas scene(kWidth, kHeight, kLake.mid);
    const Pt hub{152, 82};
    masonry(scene, scene.all(), 26, 12);
    scene.tint(scene.all().blotched(0.3, 12, 26, 2), kRiver.dark, 0.4);
    // The rectangle carries the round arch straight down: 92 is the hub's 152 less the radius of
    // 60, and 121 is twice the radius and the middle column. Both depend on `hub` and do not
    // follow it.
    const Shape mouth = disc(hub, 60) | rect(92, 82, 121, 78);
    scene.fill(mouth.grown(9), kLake.light);
    // Thirteen joints, 15 degrees apart, run outwards from the edge of the mouth. Filling the
    // mouth afterwards leaves the pale stone only as a rim around it.
    for (int stone = -90; stone <= 90; stone += 15)
        scene.line(polar(hub, 60, stone), polar(hub, 71, stone), kLake.dark);
    scene.fill(mouth, kLake.deep).fill(mouth.shrunk(5).border().speckled(0.14, 1), kLake.light);
    Shape wheel = ring(hub, 42, 6) | disc(hub, 9);
    for (int spoke = 0; spoke < 6; ++spoke)
        wheel |= curve({hub, polar(hub, 20, spoke * 60 + 12), polar(hub, 39, spoke * 60)}, 5);
    scene.fill(wheel.moved(5, 4), kSoot)
        .solid(wheel, kRust, 2)
        .tint(wheel.blotched(0.3, 7, 7, 3), kRiver.light, 0.6)
        .solid(rect(148, 78, 8, 8), kSteel);
    ground(scene, land({{-4, 140}, {80, 148}, {170, 142}, {244, 134}}), kRiver.dark, kRiver.mid, 2);
    for (int x : {10, 19, 30, 206, 218, 229})
        scene.fill(stroke({{x, 152}, {x + 4, 134}, {x - 2, 118}, {x + 5, 92 + x % 7 * 3}}, 4, 3, 1), kRiver.mid);
    // The gloom must come before the beam, the diver and the lamp, or it would darken them too.
    gloom(scene, {136, 80}, {58, 52}, 0.75, kLake.deep);
    // The narrower beam lies inside the wider one and starts from the same point, so the light is
    // stronger along the middle.
    scene.tint(polygon({{88, 58}, {200, 26}, {206, 112}}), kAmber.pale, 0.14)
        .tint(polygon({{88, 58}, {190, 50}, {190, 94}}), kAmber.pale, 0.14);

    // Body, limbs and head are joined into one shape, so the light rim runs around the whole
    // figure and not around its parts.
    const Shape suit = stroke({{74, 68}, {60, 80}, {48, 90}}, 15, 15, 12) |
                       polyline({{48, 90}, {34, 104}, {16, 104}}, 7) | polyline({{50, 92}, {46, 112}, {30, 124}}, 7) |
                       polyline({{74, 70}, {92, 82}, {109, 76}}, 5) | disc({82, 60}, 7);
    scene.solid(line({66, 58}, {48, 74}, 9), kAmber).fill(suit, kSteel.deep).fill(suit.rim(1, -1), kLake.light);
    scene.fill(
        polygon({{17, 101}, {2, 92}, {1, 104}, {16, 107}}) | polygon({{30, 121}, {12, 128}, {20, 138}, {33, 127}}),
        kAmber.dark);
    scene.fill(roundRect(84, 58, 6, 5, 1), kLake.pale)
        .fill(disc({110, 76}, 2.5), kSkin.light)
        .fill(curve({{68, 56}, {72, 66}, {86, 67}}), kConcrete.mid);
    glow(scene, {88, 55}, {12, 12}, 0.8, kAmber.pale);
    scene.fill(disc({87, 55}, 2), kSnow.pale);
    // The bubbles rise 6 rows at a time, swaying and drifting to the left, and grow on the way:
    // the first is at (76, 48) with radius 1, the last at (72, 6) with radius 3.
    for (int i = 0; i < 8; ++i) scene.fill(ring({76 + i % 3 * 3 - i, 48 - i * 6}, 1 + i / 3), kLake.light);
    return scene.tint(scene.all().speckled(0.006, 4), kLake.pale, 0.4);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("intro/Valley", drawValley);
    gallery.add("intro/Flooding", drawFlooding);
    gallery.add("intro/Boat", drawBoat);
    gallery.add("intro/LowWater", drawLowWater);
    gallery.add("intro/PearTree", drawPearTree);
    gallery.add("intro/Culvert", drawCulvert);
});

}  // namespace
}  // namespace kestrova::art::scene
