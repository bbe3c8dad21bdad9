// The dam, and the crossing and the ward at its foot.

#include "story/Buildings.h"
#include "story/Folk.h"

namespace kestrova::art::scene {
namespace {

// The last tone also lies below the horizon until land or dam covers it.
Canvas winterSky(int horizon) {
    return sky({kSteel.light, kSnow.dark, kSnow.mid, kPaper.light}, horizon);
}

Canvas nightSky(int horizon) {
    return sky({kNight.mid, kNight.light, kNight.pale}, horizon);
}

// Snow and road both run past the canvas on either side, so the ends of the skyline and the frayed
// ends of the road stay out of sight. The road is painted over the snow, so `roadTop` should lie
// below `snowTop`.
void snowyRoad(Canvas& scene, int snowTop, int roadTop, int roadDepth) {
    ground(scene, land({{-4, snowTop - 1}, {70, snowTop + 1}, {160, snowTop}, {244, snowTop - 1}}), kSnow.mid,
           kSnow.pale, 3);
    const Shape road = rect(-9, roadTop, kWidth + 18, roadDepth).frayed(2, 1);
    scene.fill(road, kConcrete.mid)
        .fill(road.blotched(0.3, 36, 1.5, 2), kSnow.deep)
        .fill(road.blotched(0.12, 26, 1.2, 5), kConcrete.dark);
}

/// The blocks of the ward from a distance, in two rows that stand on `foot`.
Shape ward(Canvas& scene, int foot) {
    // Collects the windows that remain visible, for the caller to light once the scene has been
    // darkened.
    Shape windows;
    // The rear row. The remainder shifts the roofs a little: 2 pixels down for the first three,
    // none for the last.
    for (int x : {44, 92, 140, 180}) windows |= flats(scene, {x, foot - 34 + x % 3, 25, 25}, 5);
    for (int x : {20, 68, 156, 200}) {
        // Removes the rear windows that the front block is about to hide; otherwise they would
        // later shine through its wall. This must come before the block's own windows are added,
        // or it would remove those too.
        windows -= rect(x, foot - 26, 38, 30);
        windows |= flats(scene, {x, foot - 25, 30, 30}, 5);
    }
    return windows;
}

// Painted from far to near. The two firs stand on rows 166 and 168, below the canvas, so they rise
// from its lower edge as foreground, and the snow falls over everything.
Canvas drawDam() {
    Canvas scene = winterSky(40);
    clouds(scene, {0, 8, 240, 8}, 4, kSnow.light, kSnow.mid, 4);
    mountains(scene, 36, 18, kSnow.dark, 26, 2);
    dam(scene, {0, 34, kWidth, 106});
    gorge(scene, 34, 136, 130);
    snowyRoad(scene, 137, 144, 10);
    const Box window = booth(scene, 146, 147, 11);
    procession(scene, {138, 149}, {48, 149}, 14, 9, 9, Pose::Stand, 1);
    // The window's box is kept from booth until the queue has been painted, and lit then.
    lightBooth(scene, window);
    fir(scene, 12, 166, 48, kRiver.deep, kSnow.dark);
    fir(scene, 226, 168, 40, kRiver.deep, kSnow.dark);
    gull(scene, 78, 62, 3, kSnow.pale);
    gull(scene, 88, 57, 3, kSnow.pale);
    snowfall(scene, 0.004);
    return scene;
}

Canvas drawFlats() {
    Canvas scene = sky({kPlum.light, kRust.pale, kAmber.pale}, 22);
    // Wider than the canvas on both sides, so neither end of the dam shows. The lamps below reuse
    // its top row.
    const Box face{-40, 20, 380, 116};
    dam(scene, face);
    // Pushes the dam back into dusk before the flats are built, which therefore stand out against
    // it.
    scene.tint(rect(0, 24, kWidth, 136), kNight.mid, 0.45);
    ground(scene, rect(0, 128, kWidth, 32), kSnow.dark, kSnow.mid, 1);
    Shape windows = flats(scene, {84, 88, 42, 42}, 6) | flats(scene, {138, 94, 36, 36}, 6);
    // The block at 172 hides part of the one behind it, so the hidden windows are dropped before
    // its own are added. The left block stands clear of the others and needs no such step.
    windows -= rect(172, 70, 70, 80);
    windows |= flats(scene, {4, 62, 66, 80}, 11) | flats(scene, {172, 74, 60, 70}, 10);
    scene.fill(stroke({{122, 131}, {116, 144}, {134, 164}}, 4, 14, 34), kSnow.deep);
    scene.fill(curve({{86, 108}, {128, 116}, {172, 108}}), kUmber);
    for (int i = 0; i < 5; ++i)
        scene.rect(104 + i * 11, 115 + (i % 4 != 0), 7, 6 + i % 2 * 3, i % 2 ? kPaper.pale : kPlum.pale);
    bareTree(scene, 160, 148, 36, kSoot);
    person(scene, 128, 152, {24, kInspectorsCoat, Pose::Walk, Wear::Cap, -1});
    person(scene, 108, 148, {15, kRust.mid, Pose::Reach});
    // The last darkening. Windows, lamps, smoke and glows come after it and keep their full
    // colour.
    scene.tint(rect(0, 22, kWidth, 138), kNight.dark, 0.3);
    lightWindows(scene, windows, 0.42);
    crestLamps(scene, {0, face.y, 118, 1});
    crestLamps(scene, {184, face.y, 56, 1});
    smoke(scene, {17, 56}, {46, 30}, 5, kSnow.dark);
    glow(scene, {94, 152}, {30, 8}, 0.4);
    glow(scene, {94, 120}, {13, 13}, 0.6);
    // The post is painted after both glows, so it stays a clean dark line against them. The lamp
    // sits at the centre of the upper glow, the flat one lies at its foot.
    return scene.fill(polyline({{88, 154}, {88, 118}, {94, 117}}), kSoot).rect(93, 118, 3, 2, kAmber.pale);
}

Canvas drawBooth() {
    Canvas scene = sky({kPlum.pale, kStampRed.pale, kAmber.pale}, 18);
    // A close view: of the 620 pixels of dam only the 240 from 0 on are seen, and its right end
    // lies beyond the canvas at 290.
    dam(scene, {-330, 16, 620, 108});
    scene.tint(rect(0, 21, kWidth, 139), kNight.mid, 0.4);
    snowyRoad(scene, 118, 128, 24);
    // Mist covers rows 98 to 125 and is painted before the people and the booth, so it hangs
    // behind them.
    mist(scene, 112, 14, kNight.pale, 3);
    person(scene, 222, 127, {36, kOlive.dark, Pose::Stand, Wear::Cap, -1});
    scene.line({226, 92}, {227, 112}, kSoot);
    const Box window = booth(scene, 132, 140, 54);
    // The figures shrink from 46 to 24 as the queue runs to the left and up the picture, which
    // makes it recede.
    procession(scene, {114, 143}, {4, 127}, 8, 46, 24, Pose::Stand, 1);
    scene.solid(roundRect(90, 137, 14, 10, 1), kRust).frame(94, 134, 6, 3, kRust.deep);
    // Starts at row 21, so the sky above keeps its evening colours. The booth light has to follow
    // it or it would be dulled.
    scene.tint(rect(0, 21, kWidth, 139), kNight.dark, 0.25);
    smoke(scene, {176, 64}, {220, 26}, 8, kSnow.mid);
    glow(scene, {146, 146}, {52, 11}, 0.4);
    lightBooth(scene, window);
    return scene;
}

Canvas drawEvicted() {
    Canvas scene = winterSky(60);
    dam(scene, {60, 30, 260, 90});
    // Haze in two layers. The dam gets both and keeps 0.4 * 0.65, about a quarter, of its own
    // colour; the flats painted in between get only the second and keep 0.65.
    scene.tint(scene.all(), kSnow.mid, 0.6);
    flats(scene, {150, 78, 48, 42}, 6);
    scene.tint(scene.all(), kSnow.mid, 0.35);
    ground(scene, land({{-4, 118}, {120, 116}, {244, 120}}), kSnow.light, kSnow.pale, 2);
    const Shape windows = flats(scene, {-22, 18, 72, 108}, 18);
    lightWindows(scene, windows, 0.3);
    bareTree(scene, 222, 124, 66, kSteel.mid);
    // Two parallel wheel tracks and a broken line of footprints. They go down before the figures
    // and the cart, which stand on them.
    scene.fill(curve({{24, 127}, {70, 140}, {150, 146}}).repeated(2, -3, 3), kSnow.dark)
        .fill(curve({{14, 130}, {40, 146}, {90, 151}}, 2).striped(1, 0, 7, 3), kSnow.dark);
    castShadow(scene, ellipse(56, 143, 140, 8));
    person(scene, 58, 142, {42, kPlum.mid, Pose::Walk, Wear::Scarf});
    person(scene, 40, 143, {29, kRust.mid, Pose::Stand, Wear::Cap, -1});
    ladenCart(scene, 156, 147, 56);
    person(scene, 91, 148, {50, kInspectorsCoat, Pose::Push, Wear::Hair});
    snowfall(scene, 0.016);
    return scene;
}

Canvas drawFallen() {
    // No sky is needed: the dam reaches from above the canvas to row 76, and the snow starts near
    // row 72 and runs to the bottom.
    Canvas scene(kWidth, kHeight);
    dam(scene, {-300, -50, 560, 126});
    snowyRoad(scene, 72, 88, 52);
    const Box window = booth(scene, 192, 96, 26);
    lightBooth(scene, window);
    procession(scene, {44, 102}, {4, 98}, 4, 21, 20, Pose::Stand, 1);
    const Pt middle{112, 116};
    glow(scene, middle, {84, 30}, 0.75, kSnow.light);
    // Places people on a ring round the middle, 40 wide and 16 high to either side, a circle seen
    // at a slant. They face inwards and grow slightly with y, and the bearing also picks their
    // looks, so a given list gives the same crowd.
    const auto onlookers = [&](std::initializer_list<int> bearings) {
        for (int bearing : bearings) {
            const Pt offset = polar({}, 1, bearing);
            const int x = static_cast<int>(middle.x + 40 * offset.x), y = static_cast<int>(middle.y + 16 * offset.y);
            castShadow(scene, line({x, y}, {x + 14, y + 4}, 3));
            person(scene, x, y, anybody(22 + y / 30, Pose::Stand, x < middle.x ? 1 : -1, bearing / 5 + bearing / 100));
        }
    };
    // The far side of the ring, listed from back to front so nearer people overlap those behind.
    // The two nearest follow below, after the figure on the ground, because they stand in front of
    // it.
    onlookers({350, 15, 325, 40, 300, 65, 275, 92});
    // Drawn standing on a spare canvas and then turned on its side. Trimming first makes
    // pasteCentred centre the figure itself and not the empty canvas around it.
    Canvas lying(40, 40);
    person(lying, 20, 34, {30, kNight.mid, Pose::Stand});
    castShadow(scene, ellipse(96, 116, 34, 7));
    scene.pasteCentred(lying.trimmed().turned(3), 112, 116);
    person(scene, 88, 121, {24, kPlum.mid, Pose::Huddle, Wear::Scarf});
    onlookers({245, 122});
    person(scene, 178, 112, {24, kOlive.mid, Pose::Push, Wear::Cap, -1});
    scene.fill(ellipse(166, 133, 12, 4) | roundRect(169, 130, 6, 5, 1), kSoot)
        .fill(curve({{126, 122}, {146, 134}, {164, 136}}).striped(1, 0, 3), kSnow.dark);
    // Posts every 44 pixels, with chains 43 long hung between them at the same spacing. The two
    // must change together.
    scene.fill(rect(10, 140, 3, 16).repeated(6, 44, 0), kSteel.dark);
    scene.fill(curve({{12, 143}, {33, 150}, {55, 143}}).repeated(6, 44, 0), kSteel.dark);
    gloom(scene, middle, {96, 62}, 0.45);
    snowfall(scene, 0.003);
    return scene;
}

Canvas drawBreach() {
    Canvas scene = nightSky(44);
    mountains(scene, 46, 18, kNight.mid, 0, 3);
    // Keeps the bare sky and mountains, which are pasted back through the gap once the dam has
    // been painted over them.
    const Canvas behind = scene;
    dam(scene, {0, 42, kWidth, 80});
    // Starts at row 30, above the dam's top at 42, so the break is open at the crest even after
    // its edge is frayed.
    const Shape gap =
        polygon({{44, 30}, {104, 30}, {102, 54}, {94, 62}, {96, 80}, {84, 106}, {68, 104}, {58, 78}, {48, 66}})
            .frayed(3, 2);
    // The gap grown by 3 shows as a dark rim of broken wall, limited to the dam's own rows so that
    // it does not stain the sky.
    scene.fill(gap.grown(3) & rect(0, 42, kWidth, 80), kConcrete.deep).paste(behind, 0, 0, gap);
    scene.fill(polyline({{102, 58}, {112, 66}, {110, 78}, {120, 92}}) | polyline({{96, 80}, {104, 90}, {102, 102}}),
               kSoot);
    gorge(scene, 42, 118, 160);
    floodWater(scene, gap & rect(0, 50, kWidth, 12), kSnow);
    fallingWater(scene, (gap & rect(0, 59, kWidth, 60)) | polygon({{60, 76}, {94, 76}, {116, 120}, {46, 120}}), kSnow);
    floodWater(scene, rect(0, 116, kWidth, 44), kSnow);
    billows(scene, {34, 102, 100, 22}, kSnow, 3);
    const Shape windows = ward(scene, 146);
    // A second flood in front of the ward, whose blocks stand on row 146. The water's edge lies
    // above that and drowns their feet.
    floodWater(scene, land({{-4, 134}, {50, 132}, {110, 139}, {170, 143}, {244, 146}}), kSnow);
    billows(scene, {2, 130, 56, 12}, kSnow, 5);
    billows(scene, {62, 132, 56, 11}, kSnow, 6);
    nightfall(scene, 0.35);
    gloom(scene, {82, 100}, {60, 60}, 0.45);
    // Lights only the right of the ward, from column 136, and stops at row 138, above the water
    // there. The left side, below the breach, stays dark.
    lightWindows(scene, windows & rect(136, 0, 104, 138), 0.4);
    crestLamps(scene, {142, 42, 70, 1});
    stars(scene, 22);
    glow(scene, {190, 14}, {18, 18}, 0.3, kSnow.light);
    // The moon follows nightfall so it is not dimmed, and the stars so that none shows through it.
    return scene.fill(disc({190, 14}, 6), kSnow.light);
}

Canvas drawSpillway() {
    Canvas scene = sky({kNight.light, kPlum.light, kRust.pale}, 50);
    mountains(scene, 48, 16, kPlum.mid, 0, 6);
    const Canvas behind = scene;
    dam(scene, {0, 46, kWidth, 96});
    const Shape notch = polygon({{104, 30}, {138, 30}, {134, 54}, {128, 64}, {112, 64}, {106, 52}}).frayed(2, 1);
    // Soot is kept to row 38 and below. The extra rectangle in the paste clears rows 20 to 37 over
    // the notch, so the sky there is clean of whatever the dam put above its crest.
    scene.tint(notch.grown(7).frayed(4, 2) & rect(0, 38, kWidth, 50), kSoot, 0.45)
        .paste(behind, 0, 0, notch | rect(96, 20, 50, 18));
    gorge(scene, 46, 138, 140);
    scene.tint(rect(0, 44, kWidth, 116), kPlum.dark, 0.25);
    scene.fill(notch & rect(0, 49, kWidth, 6), kLake.light);
    smoke(scene, {126, 44}, {196, 4}, 15, kConcrete.dark);
    // The doubled points at row 53 keep the top of the fall square in the notch. It starts within
    // the strip of lake water at rows 49 to 54, so the two join.
    fallingWater(scene, blob({{109, 53}, {109, 53}, {132, 53}, {132, 53}, {138, 84}, {150, 140}, {92, 140}, {103, 84}}),
                 kSnow);
    floodWater(scene, rect(0, 138, kWidth, 22), kLake);
    billows(scene, {70, 118, 104, 26}, kSnow, 2);
    const Shape knoll = land({{-4, 132}, {30, 136}, {62, 148}, {84, 164}});
    ground(scene, knoll, kSteel.deep, kSteel.mid, 1);
    person(scene, 22, 138, {30, kUmber, Pose::Stand, Wear::Cap});
    person(scene, 42, 143, {27, kNight.mid, Pose::Reach, Wear::Hat});
    // The remainder scatters the flock: the rows are 16, 23, 30, 22 and 29.
    for (int i = 0; i < 5; ++i) gull(scene, 52 + i * 9, 16 + i * 7 % 15, 3, kUmber);
    return scene;
}

Canvas drawHillside() {
    Canvas scene = nightSky(36);
    mountains(scene, 34, 14, kNight.mid, 0, 5);
    dam(scene, {100, 32, 150, 50});
    const Shape wooded = land({{-4, 18}, {60, 26}, {108, 36}, {128, 84}});
    ground(scene, wooded, kSteel.dark, kSteel.mid, 1);
    firs(scene, wooded, 0.02, 10, kRiver.deep, kRiver.dark);
    // The blocks end at rows 95 to 99, but the water starts at 86 and covers their feet, so they
    // stand flooded. They must come before stillWater to be mirrored in it. Their windows are
    // ignored, so they stay dark.
    for (int x : {84, 122, 162, 204}) flats(scene, {x, 66 + x % 5 * 2, 25, 25}, 5);
    stillWater(scene, rect(0, 86, kWidth, 74), 86, kLake.mid, kLake.pale);
    const Shape slope = land({{-4, 86}, {50, 98}, {130, 122}, {244, 138}});
    ground(scene, slope, kSnow.deep, kSnow.mid, 4);
    // Roots are moved 3 rows down because the blades rise up to 2 rows and should not stick out
    // over the skyline.
    tufts(scene, slope.moved(0, 3), kSteel.mid, 2);
    bareTree(scene, 14, 96, 70, kSoot);
    nightfall(scene, 0.25);
    stars(scene, 16);
    procession(scene, {196, 140}, {40, 106}, 11, 24, 22, Pose::Stand, 1);
    procession(scene, {152, 156}, {70, 138}, 4, 40, 38, Pose::Huddle, 1);
    ladenCart(scene, 208, 158, 30);
    const Pt hand = person(scene, 44, 160, {52, kPlum.mid, Pose::Hold, Wear::Scarf});
    person(scene, 26, 160, {32, kRust.mid});
    // The second dusk. The landscape has now had both and keeps about 0.56 of its colour, the
    // people 0.75. The lanterns come after it, smaller the further away they are.
    nightfall(scene, 0.25);
    lantern(scene, hand, 6);
    lantern(scene, {170, 147}, 5);
    lantern(scene, {130, 121}, 3);
    lantern(scene, {92, 104}, 3);
    return scene;
}

Canvas drawBrim() {
    Canvas scene = nightSky(40);
    glow(scene, {150, 16}, {20, 20}, 0.5, kSnow.pale);
    mountains(scene, 44, 20, kNight.light, 31, 7);
    // land reaches to the bottom of the canvas, so both shores are cut off at row 47, where the
    // lake takes over.
    const Shape shores =
        (land({{-4, 22}, {40, 36}, {84, 47}}) | land({{180, 47}, {220, 34}, {244, 28}})) & rect(0, 0, kWidth, 47);
    scene.fill(shores, kNight.mid);
    firs(scene, shores, 0.04, 7, kNight.dark, kNight.mid);
    stillWater(scene, rect(0, 46, kWidth, 44), 46, kNight.pale, kSnow.light);
    // Covers the last 4 rows of the water, so the lake stands right up to the crest.
    dam(scene, {0, 86, kWidth, 62});
    gorge(scene, 86, 146, 160);
    snowyRoad(scene, 147, 152, 7);
    const Box window = booth(scene, 150, 154, 9);
    scene.tint(rect(0, 88, kWidth, 72), kNight.deep, 0.4);
    nightfall(scene, 0.3);
    stars(scene, 18);
    // The moon is painted after nightfall and so was missing when the water took its mirror image.
    // Its reflection is added by hand, a patch that widens from 6 to 22 towards the viewer and is
    // broken into glints.
    scene.fill(disc({150, 16}, 6), kSnow.pale)
        .fill(polygon({{147, 48}, {153, 48}, {162, 84}, {140, 84}}).blotched(0.5, 6, 1, 2).striped(0, 1, 2),
              kSnow.light);
    crestLamps(scene, {24, 86, 190, 1});
    lightBooth(scene, window);
    return scene;
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("intro/Dam", drawDam);
    gallery.add("intro/Flats", drawFlats);
    gallery.add("intro/Booth", drawBooth);
    gallery.add("intro/Evicted", drawEvicted);
    gallery.add("intro/Fallen", drawFallen);
    gallery.add("intro/Breach", drawBreach);
    gallery.add("intro/Spillway", drawSpillway);
    gallery.add("intro/Hillside", drawHillside);
    gallery.add("intro/Brim", drawBrim);
});

}  // namespace
}  // namespace kestrova::art::scene
