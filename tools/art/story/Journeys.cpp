// The ways out of the valley, and where they lead.

#include "papers/Stationery.h"
#include "story/Buildings.h"
#include "story/Folk.h"

namespace kestrova::art::scene {
namespace {

// Paints five landscapes, by barge, to the sea, by train, by bus and in the highlands, and
// registers them as intro pictures. A scene is a single canvas worked from back to front: sky and
// ridges, then ground or water, then buildings, vehicles and figures, so moving a call changes
// what hides what. Objects that need cutting, turning or slanting are painted on a canvas of their
// own and pasted in. Variety comes from arithmetic on loop counters and positions, which gives the
// same picture on each run. The washing line is a helper for the barge.
void washing(Canvas& scene, Pt from, Pt to, int count) {
    constexpr Argb kLinen[] = {kPaper.pale, kNight.pale, kPaper.light, kStampRed.light, kSnow.light};
    scene.line(from, to, kUmber);
    for (int i = 0; i < count; ++i) {
        // The offsets keep the first cloth off the start and leave room for the last one. With 6
        // clothes on the line from 72 to 164, the pegs run from about column 78 to 151, and the
        // last cloth still ends before the line does.
        const Pt peg = from + (to - from) * ((i + 0.4) / (count + 0.3));
        // Multiplication and remainder come before the sum, so the lengths for the first six are
        // 8, 13, 11, 9, 14 and 12.
        const int drop = 8 + i * 5 % 7;
        Shape cloth = polygon({peg, peg + Pt{7, 0}, peg + Pt{5, drop}, peg + Pt{-2, drop}});
        // Every second cloth gets two slanted strokes at its upper corners and turns into a shirt.
        if (i % 2) cloth |= line(peg + Pt{-3, 4}, peg, 2) | line(peg + Pt{7, 0}, peg + Pt{9, 4}, 2);
        scene.fill(cloth, kLinen[i % 5]).tint(cloth.rim(2, 1), kNight.mid, 0.25);
    }
}

Canvas drawBarge() {
    Canvas scene = sky({kNight.pale, kSnow.dark, kPlum.pale, kSkin.pale, kAmber.pale}, 96);
    clouds(scene, {0, 20, 240, 22}, 3, kSkin.pale, kPlum.pale, 7);
    glow(scene, {204, 70}, {36, 30}, 0.7, kPaper.pale);
    scene.fill(disc({204, 70}, 10), kPaper.pale);
    mountains(scene, 92, 16, mix(kPlum.light, kPlum.pale, 0.5), 0, 3);
    ground(scene, land({{-4, 88}, {100, 94}, {244, 96}}), kPlum.light, kPlum.pale, 2);
    // The column also sets the height and the fraying, so neighbouring trees differ: the one at 8
    // starts at row 76, the one at 18 at row 68.
    for (int x : {8, 18, 27, 168, 178, 226, 235}) scene.fill(ellipse(x, 68 + x % 9, 6, 28).frayed(1, x), kPlum.mid);
    stillWater(scene, rect(0, 102, kWidth, 58), 102, kLake.light, kAmber.pale);
    // The river without the barge is kept for comparison when the reflection is made below.
    // Anything that should not be mirrored as part of the barge must be painted before this copy.
    const Canvas river = scene;

    scene.bevel(rect(38, 88, 32, 26), kPaper.light, kPaper.mid, kPaper.deep)
        .rect(35, 85, 38, 3, kStampRed.dark)
        .rect(44, 74, 4, 11, kSoot);
    scene.fill(rect(43, 93, 8, 8).repeated(2, 13, 0), kAmber.light, kWood.dark);
    const Shape hatches = polygon({{76, 114}, {80, 106}, {168, 106}, {172, 114}});
    scene.fill(hatches, kRiver.mid)
        .fill(hatches.striped(1, 0, 13) | hatches.rim(0, 1), kRiver.deep)
        .fill(hatches.rim(0, -1), kRiver.pale);
    scene.rect(164, 62, 2, 46, kWood.dark)
        .fill(polygon({{163, 62}, {152, 65}, {163, 68}}), kStampRed.mid)
        .line({165, 66}, {206, 106}, kUmber);
    washing(scene, {72, 84}, {164, 76}, 6);
    person(scene, 28, 113, {26, kNight.mid, Pose::Hold, Wear::Cap});
    // The point returned by person places the pole painted below, so the pole follows if the
    // figure moves.
    const Pt hand = person(scene, 186, 112, {27, kInspectorsCoat, Pose::Hold});
    person(scene, 146, 106, {20, kRust.mid, Pose::Huddle, Wear::Hair, -1});
    scene.line(hand + Pt{-4, -16}, hand + Pt{5, 18}, kWood.mid);
    // The hull is painted after the people and hides whatever of them lies below its upper edge.
    // Its last row, 127, sets the line for the mirroring.
    const Shape hull = polygon({{16, 109}, {50, 114}, {170, 114}, {212, 105}, {204, 127}, {22, 127}});
    scene.fill(hull, kSteel.deep)
        .fill(hull.rim(0, -5), kStampRed.dark)
        .fill(hull.rim(0, -1), kPaper.mid)
        .fill(ring({70, 121}, 4, 2).repeated(3, 44, 0), kConcrete.dark);
    // The second copy serves as the source of the reflection. Reading from the scene itself would
    // mix in pixels that are being painted at the same time.
    const Canvas afloat = scene;
    scene.paint(rect(0, 128, kWidth, 32).striped(0, 1, 4, 3), [&](int x, int y, Argb old) {
        // Mirrors the rows about the line between 127 and 128: row 128 reads 127, and row 159
        // reads 96. The sideways shift of -1, 0 or 1 repeats over three rows and makes the image
        // waver.
        const int from = x + y % 3 - 1, up = 255 - y;
        // A pixel that is equal in both copies belongs to the landscape and leaves the water
        // alone. Where they differ the barge was painted, and half of its colour is mixed in.
        return afloat.at(from, up) == river.at(from, up) ? old : mix(old, afloat.at(from, up), 0.5);
    });
    // The smoke comes after the copies and has no reflection; the ripples come last and break up
    // the mirrored hull.
    smoke(scene, {46, 72}, {2, 48}, 7, kPlum.light);
    return scene.fill(ripple(0, 127, 216, 13, 0.8) | ripple(0, 131, 30, 9, 1), kLake.pale);
}

Canvas drawSea() {
    Canvas scene = sky({0xFF86A4B4, 0xFFAEC2C4, kPaper.pale}, 70);
    clouds(scene, {0, 24, 240, 26}, 4, kSnow.pale, kSnow.mid, 11);
    scene.bands(rect(0, 70, kWidth, 60), {kLake.light, kLake.mid})
        .fill(rect(0, 72, kWidth, 58).blotched(0.2, 10, 1, 3).striped(0, 1, 2), mix(kLake.light, kLake.pale, 0.6));
    ground(scene, polygon({{0, 62}, {40, 65}, {92, 73}, {0, 78}}), kMud.light, kMud.pale, 1);
    const Shape tower = polygon({{55, 44}, {59, 44}, {61, 70}, {53, 70}});
    scene.fill(tower, kPaper.pale)
        .fill(tower.striped(0, 1, 12, 5), kStampRed.mid)
        .rect(55, 40, 5, 4, kAmber.light)
        .rect(54, 38, 7, 2, kUmber);
    house(scene, {18, 64, 18, 6}, kPaper, kRust);
    scene.fill(rect(128, 67, 24, 3) | rect(142, 63, 7, 4) | rect(145, 60, 2, 3), kSteel.light);
    scene.rect(0, 116, kWidth, 44, kWood.mid)
        .fill(rect(0, 116, kWidth, 44).striped(0, 1, 7), kWood.dark)
        .bevel(rect(-1, 108, 242, 10), kPaper.light, kStampRed.dark, kSoot, 2);
    castShadow(scene, polygon({{190, 144}, {206, 144}, {240, 160}, {206, 160}}));
    person(scene, 200, 146, {78, kInspectorsCoat, Pose::Stand, Wear::Hair, -1});
    const Shape hatch = polygon({{24, 116}, {140, 116}, {156, 152}, {4, 152}});
    // The same shape, 8 rows lower and darker, is painted first and forms the thickness of the
    // hatch.
    scene.fill(hatch.moved(0, 8), kRiver.deep).bevel(hatch, kRiver.light, kRiver.mid, kRiver.dark).wear(hatch, 1, 2);
    // The newspaper has its own canvas because it is turned as a whole before pasting. The fish is
    // painted straight onto the scene afterwards and lies on top, unturned.
    Canvas paper = paperStock(74, 30, kPaper.pale, 2);
    paper.fill(smallPrint({4, 3, 40, 4}, 5, 3, 2), kSoot)
        .fill(smallPrint({32, 10, 38, 18}, 2, 1, 1), kPaper.dark)
        .rect(4, 10, 25, 15, kConcrete.mid);
    paper.fill(polygon({{13, 10}, {20, 10}, {24, 24}, {9, 24}}), kSnow.light);
    scene.pasteCentred(paper.rotated(-6), 72, 133);
    const Shape fish = ellipse(76, 132, 38, 11) | polygon({{110, 137}, {123, 130}, {120, 137}, {123, 144}});
    scene.fill(fish, kSteel.pale, kSteel.dark)
        .fill(fish.rim(0, -4), kSteel.mid)
        .dot(81, 137, kSoot)
        .vline(86, 135, 6, kSteel.dark);
    const Shape bird = ellipse(140, 94, 17, 9) | disc({141, 92}, 3) | polygon({{152, 96}, {164, 96}, {154, 101}});
    scene.fill(bird, kSnow.pale)
        .fill(polygon({{146, 96}, {163, 96}, {151, 100}}), kSteel.light)
        .hline(135, 92, 3, kAmber.light)
        .dot(140, 91, kSoot);
    // The legs start at row 103 and are 5 long, so the feet meet the top of the rail at row 108.
    scene.fill(rect(146, 103, 1, 5).repeated(2, 3, 0), kAmber.mid);
    gull(scene, 104, 22, 13, kSnow.pale);
    gull(scene, 150, 46, 7, kSteel.mid);
    gull(scene, 84, 52, 5, kSteel.mid);
    return scene;
}

Canvas drawTrain() {
    Canvas scene = sky({kNight.deep, kNight.dark, kNight.mid, kNight.light}, 100);
    stars(scene, 60);
    glow(scene, {52, 28}, {30, 30}, 0.35, kNight.pale);
    scene.fill(disc({52, 28}, 11), kSnow.light).tint(disc({52, 28}, 10).blotched(0.3, 5, 4, 2), kNight.pale, 0.4);
    mountains(scene, 82, 34, kNight.mid, 0, 12);
    mountains(scene, 134, 24, mix(kNight.mid, kNight.dark, 0.5), 0, 4);
    // Darkens what has been painted so far, the sky, the moon and the ridges. The viaduct and the
    // lit windows follow later and keep their full colours.
    nightfall(scene, 0.2);
    mist(scene, 140, 18, kNight.pale, 1);
    // Arches 32 wide at steps of 42 leave piers of 10. They reach far below the scene, which keeps
    // their rounded lower corners out of sight.
    const Shape arches = roundRect(-14, 96, 32, 110, 16).repeated(7, 42, 0);
    const Shape viaduct = rect(0, 86, kWidth, 74) - arches;
    // Taking away the arches moved by 4 to the left leaves a strip at the right of the openings,
    // which shows the depth of the piers.
    scene.fill(arches - arches.moved(-4, 1), kNight.deep)
        .fill(viaduct, kSteel.dark)
        .fill(arches.outline(2), kSteel.mid);
    // Passing the viaduct as a shape keeps the joints out of the openings.
    masonry(scene, viaduct, 6, 4);
    scene.hline(0, 86, kWidth, kSnow.dark).hline(0, 90, kWidth, kNight.deep);
    const Shape banks = land({{-4, 112}, {30, 134}, {70, 164}}) | land({{150, 164}, {200, 142}, {244, 108}});
    scene.fill(banks, kNight.deep);
    firs(scene, banks, 0.014, 22, kNight.deep, kNight.mid);
    // Painted before the train, so that the engine covers the foot of the plume.
    smoke(scene, {196, 66}, {84, 40}, 11, kSnow.dark);
    const Shape coaches = roundRect(14, 71, 36, 12, 2).repeated(4, 38, 0);
    // The last rectangle is a frame that runs beneath the coaches as well as the engine.
    const Shape engine = rect(166, 69, 11, 14) | roundRect(176, 73, 27, 9, 3) | rect(195, 67, 4, 7) |
                         disc({186, 73}, 2) | rect(14, 81, 192, 2);
    scene.fill(coaches, kRiver.dark)
        .fill(engine | disc({20, 84}, 1.5).repeated(10, 19, 0) | disc({176, 82}, 3).repeated(3, 8, 0), kSoot);
    // The filter keeps the pale upper edge to the right of column 165, where the engine starts.
    // Without it the long frame would catch the light under the coaches too.
    scene.fill(coaches.rim(0, -1) | engine.rim(0, -1).where([](int x, int) { return x > 165; }), kNight.pale);
    // Five windows 6 apart are repeated with the same step of 38 as the coaches, which leaves 4
    // pixels free at both ends of a coach. The small dark shape at column 107 sits in the third
    // window of the third coach.
    scene.fill(rect(18, 74, 4, 4).repeated(5, 6, 0).repeated(4, 38, 0), kAmber.light)
        .rect(169, 72, 4, 4, kRust.light)
        .rect(107, 75, 2, 3, kUmber);
    return scene.tint(polygon({{204, 76}, {240, 68}, {240, 85}}), kAmber.pale, 0.3).rect(203, 75, 2, 3, kAmber.pale);
}

Canvas smallBus() {
    Canvas bus(46, 30);
    const Shape body = roundRect(1, 8, 37, 17, 4) | roundRect(30, 16, 15, 9, 3);
    bus.fill(body, kPaper.pale, kUmber)
        .fill(body & rect(0, 17, 46, 9), kStampRed.mid)
        .fill(body.rim(0, 2), kStampRed.dark);
    bus.fill(rect(4, 11, 5, 5).repeated(5, 7, 0), kAmber.light).fill(rect(6, 13, 2, 3).repeated(5, 7, 0), kUmber);
    bus.solid(rect(7, 3, 9, 4), kRust).solid(roundRect(18, 2, 11, 5, 2), kOlive).rect(43, 18, 2, 2, kAmber.pale);
    return bus.fill(disc({10, 25}, 3.5).repeated(2, 26, 0), kSoot)
        .fill(disc({10, 25}, 1).repeated(2, 26, 0), kSteel.pale);
}

Canvas drawBus() {
    Canvas scene = sky({kNight.light, kPlum.light, kStampRed.pale, kAmber.pale}, 70);
    glow(scene, {40, 58}, {40, 30}, 0.8, kPaper.pale);
    mountains(scene, 76, 28, kPlum.light, 58, 5);
    mountains(scene, 100, 18, kNight.light, 0, 9);
    const Shape lake = blob(
        {{-6, 98}, {20, 96}, {44, 99}, {34, 103}, {50, 109}, {50, 109}, {16, 109}, {16, 109}, {12, 103}, {-6, 102}});
    scene.fill(lake, kPlum.pale).fill(lake.blotched(0.4, 9, 1, 1), kAmber.pale);
    Canvas wall(36, 16);
    // The dam begins at row 3 of its canvas, which falls on row 109 of the scene, the straight
    // lower edge of the lake. The polygon trims the rectangular canvas to a wall that narrows
    // downwards.
    dam(wall, {0, 3, 36, 13});
    scene.paste(wall, 15, 106, polygon({{13, 104}, {52, 104}, {44, 122}, {22, 122}}));
    firs(scene, rect(0, 110, 14, 16) | rect(52, 106, 20, 14), 0.05, 6, kNight.mid, kNight.light);
    mist(scene, 132, 14, kPlum.pale, 4);
    const Shape mountain = land({{20, 164}, {66, 112}, {104, 70}, {160, 34}, {206, 14}, {244, 8}});
    ground(scene, mountain, kSnow.dark, kSnow.light, 2);
    const Shape crags = mountain.blotched(0.24, 13, 7, 6);
    scene.fill(crags, kSteel.mid).fill(crags.rim(-1, -2), kSteel.light).fill(mountain.rim(-2, -2), kAmber.pale);
    // The trees start at row 64, which leaves the upper slope bare.
    firs(scene, mountain & rect(0, 64, kWidth, 100), 0.006, 13, kRiver.dark, kRiver.light);
    // Two curves meet at 200, 60. The upper one is 5 wide instead of 8, which makes the road look
    // further away.
    const Shape road =
        curve({{30, 164}, {110, 142}, {196, 122}, {212, 110}, {190, 101}, {124, 92}, {112, 82}, {134, 73}, {200, 60}},
              8) |
        curve({{200, 60}, {212, 52}, {196, 46}, {168, 41}, {172, 34}, {206, 25}, {244, 20}}, 5);
    // The dark edge below the road is limited to the mountain so that it cannot spill into the
    // sky.
    scene.fill(road.moved(0, 4) & mountain, kSteel.dark)
        .fill(road, kPaper.dark)
        .fill(road.rim(0, 1).striped(1, 0, 6, 2), kSnow.pale)
        .fill(road.rim(0, -1), kSnow.light);
    smoke(scene, {104, 141}, {76, 138}, 5, kSnow.pale);
    const Canvas bus = smallBus();
    // Shearing keeps the windows square, which turning would not.
    for (int x = 0; x < bus.width(); ++x) scene.paste(bus.cropped({x, 0, 1, bus.height()}), 104 + x, 116 - x / 4);
    house(scene, {216, 14, 16, 7}, kPaper, kRust, kAmber.light);
    // The foot lies below the lower edge of the scene, which puts this tree in the foreground.
    fir(scene, 226, 170, 52, kRiver.deep, kRiver.mid);
    return scene;
}

Canvas drawHighland() {
    Canvas scene = sky({0xFF7C9FB8, 0xFFA5BEC6, kPaper.pale}, 84);
    clouds(scene, {0, 16, 150, 10}, 2, kSnow.pale, kSnow.light, 6);
    mountains(scene, 80, 34, kNight.pale, 64, 15);
    mountains(scene, 116, 22, kLake.light, 0, 2);
    mist(scene, 122, 14, kSnow.pale, 6);
    const Shape pasture = land({{-4, 146}, {60, 126}, {130, 108}, {244, 92}});
    ground(scene, pasture, kMeadow.mid, kMeadow.pale, 3);
    scene.fill(pasture.blotched(0.12, 26, 4, 9), kSnow.pale);
    // The remainder gives heights of 38, 49 and 52. The tallest, at 220, is painted last and
    // stands before the other two.
    for (int x : {206, 234, 220}) fir(scene, x, 100, 36 + x % 17, kRiver.dark, kRiver.light);
    scene.fill(stroke({{178, 116}, {140, 130}, {96, 140}, {60, 164}}, 6, 10, 18), kMud.light);
    castShadow(scene, polygon({{132, 114}, {204, 112}, {226, 120}, {150, 121}}));
    house(scene, {128, 86, 76, 30}, kPaper, kSteel, kAmber.light);
    smoke(scene, {177, 57}, {212, 12}, 8, kSnow.pale);
    for (int log = 0; log < 9; ++log)
        scene.fill(disc({208 + log % 3 * 5 + log / 3 % 2 * 2, 114 - log / 3 * 4}, 2), kWood.pale, kWood.dark);
    person(scene, 150, 124, {23, kPlum.mid, Pose::Reach, Wear::Scarf, -1});
    person(scene, 96, 143, {34, kInspectorsCoat, Pose::Walk});
    // The yoke rises by 2 from left to right. Ropes and pails are repeated with the same -2, so
    // both pails hang equally far below it.
    scene.line({85, 118}, {108, 116}, kWood.dark)
        .fill(rect(85, 118, 1, 10).repeated(2, 22, -2), kUmber)
        .solid(rect(83, 128, 5, 6).repeated(2, 22, -2), kSteel);
    person(scene, 126, 135, {19, kRust.mid, Pose::Walk});
    for (Pt at : {Pt{30, 143}, Pt{196, 134}, Pt{216, 128}}) {
        // The legs come before the fleece, which hides their upper ends. The three overlapping
        // discs are moved back by 2 so that the body is centred on the point.
        scene.fill(line(at + Pt{-3, 2}, at + Pt{-3, 6}).repeated(2, 6, 0), kUmber)
            .fill(disc(at, 3.5).repeated(3, 2, 0).moved(-2, 0), kPaper.pale)
            .fill(disc(at + Pt{-6, 1}, 1.6), kUmber);
    }
    const Shape wall = polygon({{128, 160}, {150, 150}, {240, 140}, {240, 160}}).frayed(1, 1);
    scene.fill(wall, kConcrete.mid).fill(wall.rim(0, -2), kSnow.pale);
    masonry(scene, wall, 9, 5);
    return scene;
}

// Hands over the painters themselves under the names by which the pictures are registered.
const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("intro/Barge", drawBarge);
    gallery.add("intro/Sea", drawSea);
    gallery.add("intro/Train", drawTrain);
    gallery.add("intro/Bus", drawBus);
    gallery.add("intro/Highland", drawHighland);
});

}  // namespace
}  // namespace kestrova::art::scene
