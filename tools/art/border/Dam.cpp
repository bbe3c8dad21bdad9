/*
 * Paints the far side of the crossing in two steps that share one canvas. drawDam fills the rows
 * above the ground from back to front, with each helper covering part of what the earlier ones
 * left. drawBreach is then laid over a finished dam and spills past its parapet, so ground that is
 * painted solid has to come between the two calls. No state is kept, and the seeds are fixed, so a
 * repeated call gives the same picture.
 */
#include "border/Dam.h"

#include <cmath>

namespace kestrova::art::border {
namespace {

// The heights divide the picture without gaps: sky in rows 0 to 5, the face in 6 to 34, the river
// in 35 to 38 and the parapet in 39 to 42. The ground starts at 43, so a change here has to keep
// that sum.
constexpr int kCrest = 6;
constexpr int kWaterline = 35;
constexpr int kParapet = 39;
constexpr int kSpillwayX = 180;
constexpr int kBay = 38;
constexpr Argb kSky = kSnow.dark;

/// The face leans back, so lines that run up it draw together towards its middle.
Pt onFace(double xAtFoot, double y) {
    // There is no shift at the waterline and the full 4 percent of the distance to the middle at
    // the crest. A line with its foot at x = 0 arrives at 285 * 0.04 = 11.4, one with its foot at
    // 570 at 558.6, and one in the middle stays upright.
    return {xAtFoot + (kSceneWidth / 2.0 - xAtFoot) * 0.04 * (kWaterline - y) / (kWaterline - kCrest), y};
}

void drawIcicles(Canvas& scene, int x, int y, int width, int longest, int seed) {
    for (int i = 0; i < width; ++i) {
        // The factor is 0.3 at the left end and 1 in the middle, so the row hangs in a bulge. At
        // least one pixel is drawn in each column, even where the noise is nil.
        const double share = noise(i, 0, seed) * (1 - std::abs(2.0 * i / width - 1) * 0.7);
        scene.vline(x + i, y, 1 + static_cast<int>(share * longest), i % 3 == 2 ? kSnow.dark : kSnow.light);
    }
}

void drawFace(Canvas& scene) {
    const Shape face = rect(0, kCrest, kSceneWidth, kWaterline - kCrest);
    scene.fill(face, kConcrete.mid).tint(face.blotched(0.3, 3, 22, 4), kConcrete.dark, 0.4);
    scene.tint(rect(0, kCrest + 7, kSceneWidth, 1).repeated(4, 0, 6), kConcrete.dark, 0.35);
    scene.fill(rect(0, kWaterline - 9, kSceneWidth, 9).fadedDown(0, 0.8), kConcrete.dark);

    // Counting back from the spillway gives 180 - 152 - 19 = 9 for the first buttress. Those at
    // 161 and 199 then stand evenly on either side of the spillway, which fills the bay between
    // them.
    for (int x = kSpillwayX - 4 * kBay - kBay / 2; x < kSceneWidth; x += kBay) {
        const Pt top = onFace(x, kCrest + 2);
        const Shape buttress = polygon({top + Pt(-1, 0), top + Pt(1, 0), {x + 4, kWaterline}, {x - 4, kWaterline}});
        scene.tint(polygon({top, top + Pt(4, 0), {x + 12, kWaterline}, {x, kWaterline}}), kConcrete.deep, 0.45);
        scene.fill(buttress, kConcrete.light).fill(buttress.rim(-1, 0), kConcrete.pale);
        scene.fill(buttress & rect(0, kWaterline - 8, kSceneWidth, 9).fadedDown(0, 0.7), kConcrete.mid);
        // The arch that carries the crest road to the next buttress.
        const Shape span = rect(static_cast<int>(top.x) + 2, kCrest + 2, kBay - 4, 5);
        const Shape opening = ellipse(static_cast<int>(top.x) + 1, kCrest + 3, kBay - 2, 10);
        // The arch is made by subtraction: what the ellipse leaves of the span is concrete, and
        // the ellipse less a shifted copy of itself is the shadow under the curve.
        scene.tint(opening - opening.moved(1, 3), kConcrete.deep, 0.6).fill(span - opening, kConcrete.light);
    }
}

void drawCrest(Canvas& scene) {
    scene.rect(0, kCrest, kSceneWidth, 2, kConcrete.pale).hline(0, kCrest - 1, kSceneWidth, kSnow.pale);
    scene.fill(rect(1, kCrest - 2, 1, 1).repeated(190, 3, 0), kSteel.mid);
    for (int x = 14; x < kSceneWidth; x += kBay) scene.vline(x, 2, 3, kSteel.dark).dot(x, 1, kAmber.pale);
    // The towers cover columns 155 to 163 and 199 to 207, just clear of the chute, which is 166 to
    // 198 at the top.
    for (int x : {kSpillwayX - 22, kSpillwayX + 22}) {
        scene.bevel(rect(x - 3, 1, 9, 9), kConcrete.pale, kConcrete.light, kConcrete.dark)
            .hline(x - 4, 0, 11, kSteel.dark);
        scene.rect(x, 3, 2, 2, kAmber.light);
    }
}

/// The chute is frozen white. The gates at its foot are shut.
void drawSpillway(Canvas& scene) {
    const Shape chute = polygon(
        {{kSpillwayX - 14, kCrest + 2}, {kSpillwayX + 18, kCrest + 2}, {kSpillwayX + 21, 23}, {kSpillwayX - 21, 23}});
    scene.fill(chute, kSnow.dark).fill(chute.blotched(0.55, 1.5, 14, 8), kSnow.light);
    scene.fill(chute.blotched(0.2, 1, 10, 2), kRiver.pale).fill(chute.rim(-2, 0), kConcrete.deep);
    scene.bevel(rect(kSpillwayX - 25, 22, 50, 16), kConcrete.pale, kConcrete.light, kConcrete.dark);
    for (int x : {-22, -6, 10}) {
        // The rounded block is 16 rows high but cut off at row 38, which removes its lower
        // corners. The gate is therefore arched above and square below.
        const Shape gate = roundRect(kSpillwayX + x, 26, 12, 16, 4) & rect(0, 0, kSceneWidth, 38);
        scene.fill(gate, kRust.dark).fill(gate.striped(0, 1, 3), kRust.deep).fill(gate.rim(0, -2), kSoot);
        drawIcicles(scene, kSpillwayX + x + 2, 26, 8, 6, x);
    }
    scene.hline(kSpillwayX - 25, 21, 50, kSnow.pale);
}

/// Two mains come down the face into the turbine house.
void drawPowerHouse(Canvas& scene) {
    for (int x : {398, 436}) {
        // The mains start on the leaning face, so the one with its foot at 398 begins near 394.7.
        // Their lower ends go behind the turbine house, which is why the house is drawn after
        // them.
        const Shape pipe = line(onFace(x, kCrest + 8), {x, 26}, 5);
        scene.tint(pipe.moved(3, 1), kConcrete.deep, 0.5).bevel(pipe, kRiver.light, kRiver.mid, kRiver.deep);
        scene.fill(pipe.striped(0, 1, 5), kRiver.deep);
    }
    scene.bevel(rect(382, 25, 74, 12), kRust.mid, kRust.dark, kRust.deep).rect(380, 23, 78, 2, kSnow.light);
    scene.hline(380, 25, 78, kRust.deep).fill(rect(386, 28, 3, 6).repeated(10, 7, 0), kAmber.mid);
    // The windows are 7 pixels apart from 386, so the dark one at 414 is the fifth, painted over
    // to break the row. The speckles below them lie on the river as reflections.
    scene.fill(rect(386, 28, 3, 2).repeated(10, 7, 0), kAmber.light).rect(414, 28, 3, 6, kSoot);
    scene.fill(rect(386, 36, 66, 3).blotched(0.4, 2, 1, 3), kAmber.dark);
}

/// What the gauge readers watch: a crack with its tell-tales, a weep of ice, the stairs and the staff.
void drawSymptoms(Canvas& scene) {
    scene.fill(polyline({{298, 9}, {296, 14}, {299, 18}, {295, 24}, {297, 28}, {293, 35}}), kSoot);
    for (const Pt mark : {Pt(297, 13), Pt(297, 21), Pt(296, 29)}) scene.line(mark - Pt(2, 0), mark + Pt(2, 0), kChalk);
    drawIcicles(scene, 292, 24, 8, 14, 6);
    drawIcicles(scene, 96, 19, 12, 17, 2);
    drawIcicles(scene, 478, 13, 9, 13, 4);

    const Shape stairs = polyline({{246, 35}, {264, 28}, {248, 22}, {264, 15}, {250, 9}});
    scene.fill(stairs.moved(0, 1), kSoot).fill(stairs, kSnow.mid).dot(265, 26, kAmber.light).dot(265, 13, kAmber.light);
    scene.rect(141, 14, 3, 24, kChalk).fill(rect(141, 16, 2, 1).repeated(7, 0, 3), kSoot).rect(141, 14, 3, 2, kSignal);
    scene.text(Type::Tiny, "1973", 333, 17, kConcrete.light, Align::Centre);
}

void drawFir(Canvas& scene, int x, int y, int height) {
    const Shape fir = polygon({{x, y - height}, {x + height / 3, y}, {x - height / 3, y}}).frayed(1, x);
    scene.fill(fir, kRiver.deep).fill((fir & rect(0, 0, x + 1, y)).striped(0, 1, 3), kRiver.light);
}

void drawValleySide(Canvas& scene, const Points& outline, int seed) {
    const Shape hill = polygon(outline).frayed(2, seed);
    // The shadow is limited to the rows between crest and parapet, so the hill darkens the dam and
    // the water but not the sky.
    scene.tint(hill.moved(4, 1) & rect(0, kCrest, kSceneWidth, kParapet - kCrest), kConcrete.deep, 0.5);
    scene.fill(hill, kSnow.mid).fill(hill.blotched(0.4, 7, 3, seed), kSnow.dark);
    scene.fill(hill.blotched(0.2, 5, 3, seed + 1), kSteel.mid).fill(hill.rim(0, -1), kSnow.pale);
    Dice dice(seed);
    const Box area = hill.bounds();
    // Going down the rows puts nearer firs over farther ones, and they grow from 6 pixels at row 4
    // to 12 at row 42. A throw that misses the hill is dropped, not repeated, so narrow rows get
    // fewer than three.
    for (int y = 4; y < kGroundTop; y += 2) {
        for (int i = 0; i < 3; ++i) {
            const int x = dice.between(area.x, area.right());
            if (hill.has(x, y)) drawFir(scene, x, y, 6 + y / 7);
        }
    }
}

void drawRiver(Canvas& scene) {
    const Shape water = rect(0, kWaterline, kSceneWidth, kParapet - kWaterline);
    scene.fill(water, kRiver.mid).fill(water.rim(0, -1), kRiver.deep).fill(water.blotched(0.22, 9, 1, 5), kRiver.pale);
}

void drawParapet(Canvas& scene) {
    scene.rect(0, kParapet, kSceneWidth, 4, kConcrete.dark)
        .fill(rect(3, kParapet, 1, 4).repeated(64, 9, 0), kConcrete.deep);
    scene.hline(0, kParapet, kSceneWidth, kSnow.light)
        .fill(rect(0, kParapet + 1, kSceneWidth, 1).blotched(0.4, 5, 1, 1), kSnow.mid);
}

}  // namespace

void drawDam(Canvas& scene) {
    scene.rect(0, 0, kSceneWidth, kCrest, kSky);
    drawFace(scene);
    // The river must precede the spillway, the turbine house and the staff, which all reach down
    // into it. The hills follow them to hide the dam's ends, and the parapet comes last to cover
    // the feet of the hills.
    drawRiver(scene);
    drawCrest(scene);
    drawSpillway(scene);
    drawPowerHouse(scene);
    drawSymptoms(scene);
    drawValleySide(scene, {{-4, -4}, {14, -4}, {34, 8}, {52, 20}, {66, 31}, {86, 42}, {-4, 42}}, 11);
    drawValleySide(scene, {{574, -4}, {548, -4}, {530, 9}, {514, 18}, {502, 31}, {482, 42}, {574, 42}}, 23);
    drawParapet(scene);
}

void drawBreach(Canvas& scene) {
    const Shape hole = blob({{160, 40}, {158, 28}, {168, 21}, {186, 20}, {200, 25}, {203, 40}}).frayed(3, 4);
    scene.tint(hole.grown(4).dithered(0.6), kSoot, 0.6).fill(hole, kSoot);
    const Shape flood =
        blob({{166, 29}, {180, 25}, {194, 29}, {204, 38}, {232, 41}, {206, 47}, {158, 47}, {128, 41}, {156, 38}});
    scene.fill(flood, kRiver.mid).fill(flood.blotched(0.4, 8, 1, 7), kRiver.light);
    for (int spread = -30; spread <= 30; spread += 6) {
        // The jets fan out as they fall. A spread of 30 runs through x = 189, 198 and 210, and -30
        // mirrors it on the left. Multiples of 12 are white, which makes every second jet so.
        const Shape jet =
            curve({{kSpillwayX + spread * 0.3, 27}, {kSpillwayX + spread * 0.6, 32}, {kSpillwayX + spread, 43}});
        scene.fill(jet.grown(1).blotched(0.5, 2, 4, spread), spread % 12 == 0 ? kSnow.pale : kRiver.pale);
    }
    const Shape foam = rect(kSpillwayX - 34, 41, 68, 5).blotched(0.6, 3, 2, 1) | flood.rim(0, 1);
    scene.fill(foam | flood.grown(2).speckled(0.06, 3), kSnow.pale);
}

}  // namespace kestrova::art::border
