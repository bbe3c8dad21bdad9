// The ground of the border view and what stands on it. content/assets/data/Paths.xml walks people through this picture:
// move the road, the chains, the gate or the blocks in both.

#include "border/Dam.h"
#include "border/Figure.h"

namespace kestrova::art::border {
namespace {

constexpr int kWallHeight = 15;
constexpr Pt kBrazier{374, 74};

/// What has happened to the crossing.
struct Damage {
    // The truck leaves skid marks and knocks over the brazier; the charge opens the dam and brings
    // down part of the wall. The flags are independent, and a default Damage is the intact
    // crossing.
    bool byTruck = false;
    bool byCharge = false;
};

void shade(Canvas& scene, const Shape& shadow) {
    scene.tint(shadow, kNight.light, 0.35);
}

void drawSnow(Canvas& scene) {
    // The fill is solid from row 43 to the bottom, so it wipes out whatever was painted there
    // before. Anything that spills from the dam onto the ground has to be drawn later.
    const Shape ground = rect(0, kGroundTop, kSceneWidth, kSceneHeight - kGroundTop);
    const Shape drifts = ground.blotched(0.36, 34, 6, 3);
    scene.fill(ground, kSnow.mid).fill(drifts, mix(kSnow.mid, kSnow.light, 0.6));
    scene.tint(drifts.rim(0, 1).dithered(0.5), kSnow.dark, 0.6).fill(ground.speckled(0.004, 8), kSnow.dark);
    shade(scene, ground.rim(0, -2));
}

void drawRoad(Canvas& scene) {
    // The turning loop is a rounded block with a long island cut out of it. It reaches x = 602,
    // beyond the picture's 570, so the loop leaves by the right edge. The straight part overruns
    // both sides as well, which keeps its frayed ends out of sight.
    const Shape circle = roundRect(462, 48, 140, 35, 16) - roundRect(502, 62, 100, 6, 3);
    const Shape road = (rect(-4, 48, 580, 13) | circle).frayed(1, 5);
    scene.fill(road, mix(kConcrete.light, kSnow.dark, 0.5))
        .fill(road.blotched(0.25, 22, 2, 6), mix(kSnow.dark, kSnow.mid, 0.4))
        .fill(road.rim(0, -1), kSnow.deep);
    const Shape rut = line({0, 52}, {kSceneWidth, 52}) | curve({{496, 52}, {474, 60}, {474, 72}, {496, 74}, {570, 74}});
    // The second rut is the first moved by (3, 5), so the pair runs at rows 52 and 57 of a road
    // that covers rows 48 to 60. The cut with the road keeps stray marks off the snow.
    scene.tint((rut | rut.moved(3, 5)).blotched(0.75, 14, 3, 2) & road, kConcrete.dark, 0.4);
    scene.fill(road.outline().rim(0, 1) & rect(0, 55, kSceneWidth, 40), kSnow.pale);
}

void drawFootways(Canvas& scene) {
    // The queue walks right along row 66, back along 77 and right again along 88. The chains at
    // 72, 83 and 94 lie between and below these rows: the first stops at x = 98, short of the turn
    // at 106, and the second starts at 26, clear of the turn at 12.
    const Shape trodden = polyline({{-8, 66}, {106, 66}, {110, 77}, {12, 77}, {16, 88}, {122, 88}, {150, 96}}, 5) |
                          line({0, 98}, {kSceneWidth, 97}, 5) | ellipse(340, 63, 62, 26) |
                          line({138, 70}, {138, 102}, 9);
    scene.fill(trodden.frayed(1, 2), mix(kSnow.mid, kSnow.dark, 0.6)).tint(trodden.speckled(0.12, 4), kWood.mid, 0.3);
    scene.fill(rect(127, 100, 20, 1).repeated(2, 0, 2), kConcrete.dark);
}

/// Old mooring bollards and chain from the lock, which keep the line in its rows.
void drawChain(Canvas& scene, int fromX, int y, int spans) {
    constexpr int kSpan = 16;
    // There is one more bollard than there are spans, so the last pass draws no chain. Six spans
    // from x = 2 put seven bollards at 2, 18 and so on up to 98.
    for (int i = 0; i <= spans; ++i) {
        const int x = fromX + i * kSpan;
        if (i < spans) scene.fill(curve({{x, y - 4}, {x + kSpan / 2, y - 2}, {x + kSpan, y - 4}}), kSnow.deep);
        scene.rect(x, y - 5, 2, 6, kSteel.mid).hline(x, y - 6, 2, kSnow.pale);
    }
}

void drawLamp(Canvas& scene, int x, int y) {
    // `x` and `y` give the foot of the post. The two pools of light are joined before tinting, so
    // their overlap is not brightened twice, and they come first so that the post stands on them.
    scene.tint(ellipse(x - 13, y - 1, 38, 11).dithered(0.5) | ellipse(x - 6, y + 1, 24, 7), kAmber.pale, 0.35);
    scene.vline(x, y - 24, 25, kSoot).rect(x - 1, y - 3, 3, 4, kSoot).hline(x, y - 25, 6, kSoot);
    scene.hline(x + 3, y - 24, 5, kSoot).hline(x + 4, y - 23, 3, kAmber.pale);
}

/// A concrete block whose left edge a crouching man has in front of his face.
void drawBlock(Canvas& scene, int x, int y) {
    shade(scene, polygon({{x + 6, y + 2}, {x + 14, y - 4}, {x + 18, y - 2}, {x + 12, y + 3}}));
    const Shape end = rect(x, y - 6, 7, 8);
    const Shape side = polygon({{x + 7, y - 6}, {x + 11, y - 10}, {x + 11, y - 3}, {x + 7, y + 1}});
    const Shape top = polygon({{x, y - 7}, {x + 4, y - 10}, {x + 10, y - 10}, {x + 6, y - 7}});
    scene.fill(end | side | top, kSnow.pale, kSnow.deep).fill(end, kConcrete.light).fill(side, kConcrete.mid);
    // The block's own x serves as the seed: blocks in different places get different specks, yet a
    // block looks the same whenever the scene is redrawn, which drawOverlay counts on.
    scene.fill(end.speckled(0.15, x) | end.rim(0, 1), kConcrete.mid);
}

/// The foot of the wall, from the river at 0 to behind the booth at 1.
Pt wallFoot(double along) {
    // Halfway along, 0.5 gives (178, 61). The value is not clamped, and the gate, the piers and
    // the broken end are all placed by it, so changing these two points moves the whole wall.
    return Pt(198, 44) + Pt(-40, 34) * along;
}

Shape wallPanel(double from, double to, int height = kWallHeight) {
    const Pt up(0, -height);
    return polygon({wallFoot(from), wallFoot(to), wallFoot(to) + up, wallFoot(from) + up});
}

void drawWall(Canvas& scene, bool blownDown) {
    const Shape drift = blob({{134, 59}, {150, 52}, {168, 43}, {180, 44}, {172, 60}});
    if (!blownDown) scene.fill(drift, kSnow.pale).fill(drift.rim(0, 3).dithered(0.5), kSnow.mid);

    // The charge takes the wall from the river as far as 0.6, which is (174, 64.4), and leaves the
    // stump that runs behind the booth. The gate lay between 0.13 and 0.56, so it goes too.
    const double start = blownDown ? 0.6 : 0;
    const Shape wall = wallPanel(start, 1);
    shade(scene, polygon({wallFoot(start), wallFoot(start) + Pt(10, 2), wallFoot(1) + Pt(10, 2), wallFoot(1)}));
    scene.fill(wall.moved(-3, -1) | wall.moved(-1, -1), kSnow.pale, kConcrete.deep).fill(wall, kConcrete.mid);
    scene.fill(wall.striped(1, 0, 6) | wall.rim(0, 1), kConcrete.dark);
    if (blownDown) {
        const Shape leaf = polygon({{194, 52}, {212, 50}, {218, 57}, {198, 60}});
        scene.fill(leaf, kStampRed.dark, kSoot).fill(leaf.striped(1, 1, 8, 4), kPaper.dark);
        for (const Pt lump : {Pt(170, 50), Pt(178, 62), Pt(204, 47), Pt(154, 52), Pt(188, 64), Pt(222, 48)}) {
            scene.solid(disc(lump, 2.5).frayed(1, 2), kConcrete);
        }
        // The standing gate and its piers must not be drawn over the rubble.
        return;
    }
    const Shape gate = wallPanel(0.13, 0.56, kWallHeight - 1);
    scene.fill(gate, kChalk, kSoot).fill(gate.striped(1, 0, 6, 3), kStampRed.mid);
    // The piers stand just outside the gate's ends and are two pixels taller than the wall. They
    // follow the gate so that they cover its edges.
    for (double along : {0.1, 0.6}) {
        const Pt foot = wallFoot(along);
        const Shape pier = line(foot, foot - Pt(0, kWallHeight + 2), 3);
        scene.solid(pier, kConcrete).fill(pier.rim(0, -1), kSnow.pale);
    }
}

/// A barge that the falling river left behind. The guards warm up in its cabin.
void drawBarge(Canvas& scene) {
    shade(scene, ellipse(404, 84, 60, 8));
    scene.solid(rect(432, 67, 17, 11), kPaper).rect(430, 65, 21, 2, kSnow.pale).hline(430, 67, 21, kWood.dark);
    scene.rect(435, 70, 4, 4, kAmber.light).rect(442, 70, 4, 7, kWood.deep).rect(446, 59, 2, 6, kSoot);
    scene.fill((disc({449, 56}, 1.5) | disc({453, 53}, 2.5)).dithered(0.5), kSnow.pale);
    // The hull comes after the cabin and hides its lower rows, which sets the cabin down inside
    // it. The snow at the end covers the keel in turn, so the barge looks settled in the ground.
    const Shape hull = polygon({{402, 74}, {412, 77}, {450, 77}, {456, 75}, {453, 87}, {410, 87}, {404, 81}});
    scene.fill(hull, kRiver.dark, kSoot).fill(hull.striped(0, 1, 3), kRiver.deep).fill(hull.rim(0, 3), kRust.dark);
    scene.fill(hull.rim(0, -1).moved(0, -1) | ellipse(412, 74, 18, 4), kSnow.pale)
        .fill(rect(416, 80, 2, 2).repeated(4, 9, 0), kAmber.dark);
    scene.fill(blob({{400, 88}, {410, 85}, {426, 87}, {446, 85}, {458, 88}, {430, 90}}), kSnow.light);
}

void drawBrazier(Canvas& scene, bool overturned) {
    const int x = static_cast<int>(kBrazier.x);
    const int y = static_cast<int>(kBrazier.y);
    if (overturned) {
        // The wreck lies 20 to 28 pixels left of where the brazier stood, the way the truck was
        // going. It has neither glow nor flames, so the overlay also has to replace the fire of
        // the intact picture.
        scene.solid(rect(x - 28, y + 2, 8, 5), kRust);
        scene.fill(ellipse(x - 20, y, 22, 8).speckled(0.25, 1), kSoot)
            .fill(ellipse(x - 20, y, 18, 8).speckled(0.1, 2), kAmber.light);
        return;
    }
    scene.tint(ellipse(x - 12, y - 4, 25, 10).dithered(0.6), kAmber.light, 0.4);
    scene.solid(rect(x - 2, y - 6, 5, 7), kRust).dot(x, y - 2, kAmber.light);
    drawFlames(scene, {x, y - 7}, 4, 5, 1);
}

/// The old channel marker, which now shows the way to the town.
void drawBuoy(Canvas& scene, int x, int y) {
    shade(scene, ellipse(x - 4, y - 1, 16, 4));
    const Shape buoy = polygon({{x + 1, y - 12}, {x + 5, y - 1}, {x, y + 1}, {x - 5, y - 2}});
    scene.solid(buoy, kRiver).fill(buoy & rect(x - 6, y - 7, 12, 2), kChalk).fill(ring({x + 1, y - 15}, 2), kSoot);
}

void drawSkidMarks(Canvas& scene) {
    // The truck comes in from the right, swerves through (372, 75), almost exactly where the
    // brazier stands at (374, 74), and stops near x = 306. Move the brazier and this curve should
    // follow.
    const Shape track = curve({{570, 54}, {460, 55}, {416, 68}, {372, 75}, {330, 62}, {306, 55}}, 2);
    scene.tint((track | track.moved(0, 5)).blotched(0.85, 6, 2, 3), kSoot, 0.55);
    for (const Pt crate : {Pt(444, 52), Pt(398, 64), Pt(342, 56)}) {
        scene.solid(rect(0, 0, 5, 4).moved(static_cast<int>(crate.x), static_cast<int>(crate.y)), kWood);
    }
}

/// The lock-keeper's hut, moved here. It hides whoever walks through it, and its loudspeaker calls the next traveller.
Canvas drawOuterBooth(bool lit) {
    Canvas booth(54, 38);
    const Shape walls = rect(3, 16, 48, 18);
    booth.fill(walls, kRiver.mid, kSoot).fill(walls.striped(1, 0, 4), kRiver.dark).rect(3, 30, 48, 4, kConcrete.mid);
    booth.fill(rect(6, 30, 1, 4).repeated(7, 7, 0), kConcrete.dark).tint(walls.rim(0, -3), kSoot, 0.5);
    booth.fill(rect(16, 21, 22, 7), lit ? kAmber.pale : kAmber.light, kWood.deep).vline(23, 21, 7, kWood.deep);
    booth.fill(disc({31, 24}, 1.5) | rect(28, 26, 7, 2), kWood.dark).hline(14, 29, 26, kSnow.light);
    booth.fill(ring({44, 24}, 3.2, 2), kChalk)
        .fill(ring({44, 24}, 3.2, 2) & (rect(40, 24, 9, 1) | rect(44, 20, 1, 9)), kSignal);
    booth.rect(5, 20, 7, 13, kWood.deep).dot(10, 27, kAmber.light);

    const Shape roof = polygon({{7, 9}, {46, 9}, {52, 17}, {1, 17}});
    booth.fill(roof, kSteel.dark, kSoot).fill(roof - roof.rim(0, 2).blotched(0.8, 3, 2, 1), kSnow.light);
    booth.fill(roof.rim(0, -2), kSnow.pale).fill(rect(3, 18, 48, 2).striped(1, 0, 7), kSnow.light);

    const Ramp& metal = lit ? kAmber : kSteel;
    const Shape horn = polygon({{31, 5}, {26, 5}, {19, 2}, {19, 11}, {26, 8}, {31, 8}});
    booth.rect(28, 8, 2, 6, kSoot).solid(horn | rect(30, 4, 4, 6), metal);
    booth.fill(ellipse(17, 2, 4, 10), metal.pale, metal.deep).fill(ellipse(18, 4, 2, 6), kSoot);
    if (!lit) return booth;
    // The glow is traced round what has been painted so far, so the sound waves have to come after
    // it or they would be outlined as well.
    booth.fill(booth.silhouette().outline(), kAmber.pale);
    return booth.fill(arc({19, 6}, 7, 235, 305) | arc({19, 6}, 10, 240, 300) | arc({19, 6}, 13, 245, 295),
                      kStampRed.mid);
}

Canvas drawCrossing(Damage damage) {
    Canvas scene(kSceneWidth, kSceneHeight);
    // Things are painted from back to front, and later calls cover earlier ones. The textures use
    // fixed seeds, so two calls with the same damage give the same pixels.
    drawDam(scene);
    drawSnow(scene);
    drawRoad(scene);
    drawFootways(scene);
    if (damage.byTruck) drawSkidMarks(scene);
    // The flood reaches below row 43, so the breach has to wait until the snow is down. It still
    // comes before the lamps and the wall, which stand in front of it.
    if (damage.byCharge) drawBreach(scene);

    for (int x : {74, 236, 352, 470}) drawLamp(scene, x, 46);
    drawChain(scene, 2, 72, 6);
    drawChain(scene, 26, 83, 6);
    drawChain(scene, 6, 94, 7);
    drawWall(scene, damage.byCharge);
    shade(scene, polygon({{196, 84}, {208, 90}, {208, 101}, {150, 102}, {150, 98}}));
    // The blocks go in order of their y, so that a nearer one would cover one behind it.
    drawBlock(scene, 235, 59);
    drawBlock(scene, 243, 73);
    drawBlock(scene, 257, 89);
    drawBrazier(scene, damage.byTruck);
    drawBarge(scene);
    drawBuoy(scene, 526, 66);
    // The game covers this with the button; it is here for the monitors.
    return scene.paste(drawOuterBooth(false), 146, 65);
}

/// Only what the damage changes, to be laid over the whole picture.
Canvas drawOverlay(Damage damage, Box area) {
    const Canvas before = drawCrossing({});
    const Canvas after = drawCrossing(damage);
    // Comparing two full renderings finds the damage without a list of what each kind touches.
    // Pixels that are equal stay empty in the overlay. The result is as large as `area` and does
    // not record where it belongs: whoever lays it down must use the area's corner.
    const Shape changed(area, [&](int x, int y) { return before.at(x, y) != after.at(x, y); });
    return Canvas(kSceneWidth, kSceneHeight).paste(after, 0, 0, changed).cropped(area);
}

/// On a phone: the sky above the dam, and the hills behind the lake.
Canvas drawHeader() {
    constexpr int kHeight = 48;
    Canvas header(kSceneWidth, kHeight);
    header.bands(header.all(), {kNight.light, kSnow.deep, kSnow.dark, kSnow.dark});
    // A point belongs to the hills when it lies below the ridge. Noise of 0 puts the ridge at row
    // 34 and 0.5 at row 42; towards 1 it sinks to row 50, under the edge of this 48-row picture.
    const Shape far(header.box(), [](int x, int y) { return y > 34 + 16 * smoothNoise(x, 0, 40, 1, 6); });
    header.fill(far, kSnow.mid)
        .fill(far.rim(0, -1), kSnow.light)
        .fill(far & rect(0, 43, kSceneWidth, 5).fadedDown(0, 1), kSnow.dark);
    const Shape sides = polygon({{0, 36}, {20, 48}, {0, 48}}) | polygon({{570, 34}, {542, 48}, {570, 48}});
    return header.fill(sides, kSnow.mid).fill(sides.blotched(0.5, 2, 4, 2), kRiver.deep);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("CheckpointBack", [] { return drawCrossing({}); });
    // The truck's area starts at x = 300 and the wall's ends at 240, so both overlays can lie on
    // the picture together. Damage drawn outside its area is cut off, so enlarge the box when the
    // damage grows.
    gallery.add("CheckpointTruckWreck", [] { return drawOverlay({.byTruck = true}, {300, 45, 270, 45}); });
    gallery.add("CheckpointBombedWall", [] { return drawOverlay({.byCharge = true}, {121, 19, 120, 54}); });
    gallery.add("CheckpointHeader", drawHeader);
    // The plain booth is above and the lit one below, 38 rows each.
    gallery.add("OuterBooth", [] { return stacked({drawOuterBooth(false), drawOuterBooth(true)}); });
});

}  // namespace
}  // namespace kestrova::art::border
