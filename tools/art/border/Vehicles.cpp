// What comes along the road. Everything faces right, and has its wheels where a person has his feet.

#include <algorithm>

#include "border/Figure.h"

namespace kestrova::art::border {
namespace {

void drawWheel(Canvas& canvas, Pt hub, double radius, int phase) {
    canvas.fill(disc(hub, radius), kSoot).fill(disc(hub, radius - 2), kSteel.mid);
    // Phase 0 puts the glint at 45 degrees and phase 1 opposite at 225, so two frames make a
    // turning wheel. Phase 2 would look like phase 0 again.
    const Pt glint = polar(hub, radius - 2, phase * 180 + 45);
    // A line from a point to itself sets a single pixel.
    canvas.line(glint, glint, kSteel.pale);
}

/// Puts a drawing whose lowest row is the ground into a frame with its centre in the right place.
Canvas framed(const Canvas& drawing) {
    // Rows from the middle of a person's frame down to the ground, both counted: 24 - 16 + 1 = 9.
    // Every vehicle gets the same distance, so it stands level with people when frames are placed
    // by their centres.
    constexpr int kBelowCentre = kGroundRow - kFrameHeight / 2 + 1;
    // The height comes out even, with the middle exactly at half. The gritter's 24 rows give a
    // half of 15 and a frame of 30, pasted at row 0, its last row 8 below the middle. A drawing
    // under 18 rows gets the minimum of 9 and is pasted lower: 12 rows would start at row 6.
    const int half = std::max(drawing.height() - kBelowCentre, kBelowCentre);
    return Canvas(drawing.width(), 2 * half).paste(drawing, 0, half + kBelowCentre - drawing.height());
}

void drawSmoke(Canvas& canvas, Pt source, int puffs, int phase, Argb colour) {
    for (int i = 0; i < puffs; ++i) {
        // Three phases make one step of age, so after phase 2 each puff arrives where the next one
        // stood at phase 0 and the loop has no jump. Dividing by a whole 3 would lose the
        // fractions.
        const double age = i + phase / 3.0;
        // With age a puff drifts up and to the left, behind a vehicle that faces right, and
        // swells.
        const Shape puff = disc(source + Pt(-age * 1.5, -age * 4), 1.5 + age * 0.7);
        // Older puffs are thinner. The extra 0.5 keeps the density above zero: of 4 puffs the
        // oldest reaches an age of 3.67, which leaves about 0.19.
        canvas.fill(puff.dithered(1 - age / (puffs + 0.5)), colour);
    }
}

Canvas drawGritter(int phase) {
    Canvas van(44, 24);
    // The load is filled first, so that the side of the body hides its lower part.
    van.fill(blob({{4, 9}, {10, 4}, {18, 5}, {23, 9}}), kWood.light).solid(rect(3, 9, 21, 8), kRiver);
    van.fill(rect(7, 10, 1, 6).repeated(3, 6, 0), kRiver.dark);
    van.solid(polygon({{25, 5}, {32, 5}, {35, 11}, {38, 12}, {38, 18}, {25, 18}}), kRiver);
    van.fill(polygon({{27, 7}, {31, 7}, {33, 11}, {27, 11}}), kSteel.pale).rect(28, 9, 2, 3, kUmber);
    // The lamp on the roof is bright in phase 0 and dull in phase 1, which makes it blink as the
    // wheels turn.
    van.rect(28, 2, 3, 2, phase == 0 ? kAmber.pale : kAmber.mid).rect(37, 13, 2, 2, kAmber.pale);
    van.rect(3, 18, 36, 2, kSoot).fill(polygon({{40, 15}, {41, 15}, {41, 20}, {43, 23}, {39, 23}}), kRust.mid);
    for (int x : {10, 31}) drawWheel(van, {x, 20}, 3.5, phase);
    return framed(van);
}

Canvas drawGritterFront(int phase) {
    Canvas van(22, 26);
    // Seen from the front no wheel can be seen turning, so the phase changes only the lamp.
    van.fill(ellipse(4, 1, 14, 8), kWood.light).solid(roundRect(3, 7, 16, 14, 2), kRiver);
    van.rect(5, 9, 12, 4, kSteel.pale)
        .rect(12, 10, 2, 3, kUmber)
        .rect(10, 4, 3, 2, phase == 0 ? kAmber.pale : kAmber.mid);
    van.rect(4, 15, 2, 2, kAmber.pale).rect(16, 15, 2, 2, kAmber.pale).rect(8, 15, 6, 3, kRiver.deep);
    van.rect(3, 21, 3, 4, kSoot)
        .rect(16, 21, 3, 4, kSoot)
        .bevel(rect(1, 20, 20, 4), kRust.light, kRust.mid, kRust.dark);
    return framed(van);
}

Canvas drawSaloon(int phase, bool exhaust) {
    Canvas car(54, 19);
    const Shape body = polygon({{6, 8}, {14, 7}, {18, 2}, {32, 2}, {37, 7}, {50, 8}, {51, 14}, {5, 14}});
    car.fill(body, kNight.deep).fill(body.rim(0, -1), kNight.light).hline(6, 10, 45, kSteel.light);
    car.fill(polygon({{19, 4}, {24, 4}, {24, 7}, {17, 7}}), kPaper.mid)
        .fill(rect(18, 4, 6, 4).striped(1, 0, 2), kPaper.dark);
    car.fill(polygon({{26, 4}, {31, 4}, {34, 7}, {26, 7}}), kSteel.light).rect(28, 5, 2, 3, kSoot);
    // The flag hangs on the rear side of its pole and grows from 2 rows to 3 with the phase, as a
    // flutter.
    car.vline(46, 2, 6, kSteel.pale).rect(42, 2, 4, 2 + phase, kStampRed.mid);
    car.rect(50, 9, 2, 2, kAmber.pale)
        .dot(5, 9, kStampRed.light)
        .hline(49, 14, 4, kSteel.pale)
        .hline(4, 14, 3, kSteel.pale);
    // With the exhaust showing, the car is standing: the wheels keep to phase 0 while flag and
    // puff still move.
    for (int x : {14, 42}) drawWheel(car, {x, 15}, 3.5, exhaust ? 0 : phase);
    // The puff rises from row 13 to 11 and widens from 1.5 to 2.5.
    if (exhaust) car.fill(disc({2, 13 - phase * 2}, 1.5 + phase).dithered(0.5), kSnow.pale);
    return framed(car);
}

/// A works lorry under a tarpaulin. Wrecked, it steams and its door hangs open.
Canvas drawLorry(int phase, bool wrecked) {
    Canvas lorry(64, 44);
    // The cut below row 29 removes the lower rounded corners, so the cover sits square on the
    // boards that begin at row 30.
    const Shape tarpaulin = roundRect(3, 15, 36, 20, 4) & rect(0, 0, 64, 30);
    lorry.solid(tarpaulin, kOlive).fill(rect(11, 16, 1, 13).repeated(3, 9, 0), kOlive.dark);
    lorry.fill(tarpaulin.rim(0, -2).blotched(0.75, 6, 2, 3), kSnow.pale);
    lorry.solid(rect(3, 30, 37, 5), kWood).rect(3, 36, 56, 2, kSoot);
    // The wreck's bonnet is three columns shorter. The striped band below measures its length from
    // here and so follows.
    const int nose = wrecked ? 57 : 60;
    lorry.solid(polygon({{41, 19}, {50, 19}, {53, 27}, {nose, wrecked ? 25 : 28}, {nose, 35}, {41, 35}}), kAmber);
    lorry.fill(polygon({{43, 21}, {49, 21}, {51, 27}, {43, 27}}), wrecked ? kSoot : kSteel.light);
    lorry.fill(rect(41, 32, nose - 40, 3).striped(1, 1, 6, 3), kSoot);
    // Once wrecked the wheels stand still, and the phase drives only the steam.
    for (int x : {12, 22, 52}) drawWheel(lorry, {x, 39}, 4.5, wrecked ? 0 : phase);
    if (wrecked) {
        // The dark opening comes first, then the door standing out in front of it.
        lorry.rect(43, 27, 6, 8, kSoot).solid(rect(50, 24, 3, 12), kAmber);
        drawSmoke(lorry, {57, 22}, 4, phase, kSnow.pale);
    } else {
        // The headlamp reaches columns 59 and 60, beyond the shortened nose of the wreck, so only
        // a whole lorry has it.
        lorry.rect(45, 23, 3, 5, kSoot).rect(59, 29, 2, 3, kWhite);
    }
    return framed(lorry);
}

Canvas drawBike(int phase) {
    // Drawn straight into a person's frame with the wheels on the ground row, so it needs no
    // framed() and a rider fits on it without an offset.
    Canvas bike(kFrameWidth, kFrameHeight);
    const int ground = kGroundRow;
    for (int x : {11, 25}) drawWheel(bike, {x, ground - 3}, 3.5, phase);
    bike.line({11, ground - 3}, {17, ground - 5}, kSteel.dark, 2)
        .line({25, ground - 3}, {22, ground - 11}, kSteel.dark);
    bike.rect(16, ground - 6, 5, 3, kSteel.dark)
        .rect(18, ground - 9, 5, 3, kRust.mid)
        .rect(11, ground - 8, 7, 2, kSoot);
    return bike.hline(21, ground - 11, 2, kSoot).rect(24, ground - 10, 2, 2, kAmber.pale);
}

Canvas drawRider(int phase) {
    // Both legs share their joints and cover each other. The hands at {4, -11} come to column 22,
    // row 13, on the handlebar, and the neck sinks by one row in phase 1 for the bumps of the
    // road.
    const Pose astride{{-3, -9}, {0, -13 + phase}, {1, -7}, {-1, -3}, {1, -7}, {-1, -3}, {4, -11}, {4, -11}};
    return drawBike(phase).paste(drawFigure(kGaugeReader, astride), 0, 0);
}

Canvas drawSpraying(int phase) {
    // The spray fills a wedge from the rear wheel to the left edge, six rows high there. The phase
    // goes into the speckle, so that the grains change between frames.
    return drawRider(phase).fill(polygon({{7, kGroundRow}, {0, kGroundRow - 6}, {0, kGroundRow}}).speckled(0.5, phase),
                                 kSnow.pale);
}

Canvas drawBurningBike(int phase) {
    // Trimmed first, so that turning it upside down and flattening it to 7 rows affect the bike
    // alone and not the empty frame around it.
    const Canvas bike = drawBike(0).trimmed().flippedY();
    Canvas wreck(kFrameWidth, kFrameHeight);
    drawSmoke(wreck, {19, 12}, 3, phase, kConcrete.deep);
    // The bike fills rows 18 to 24. The tint darkens what is already there, smoke included, so the
    // flames have to come after it to stay bright.
    wreck.paste(bike.resized(bike.width(), 7), 7, kGroundRow - 6).tint(wreck.all(), kSoot, 0.5);
    drawFlames(wreck, {18, kGroundRow - 2}, 9, 11, phase);
    return wreck;
}

}  // namespace

void addVehicles(Sequences& sequences) {
    // Bike and rider are tilted as one picture and centred in the frame, which lifts the wheels
    // off the ground row.
    const Canvas jump = Canvas(kFrameWidth, kFrameHeight).pasteCentred(drawRider(0).rotated(-15), 18, 16);
    // Driving takes two frames, for the two places of the glint on a wheel. The wrecks take three,
    // for the three phases after which the smoke repeats.
    sequences.insert(sequences.end(), {{"CarADrive", {drawGritter(0), drawGritter(1)}},
                                       {"CarATurn", {drawGritterFront(0), drawGritterFront(1)}},
                                       {"BossCarDrive", {drawSaloon(0, false), drawSaloon(1, false)}},
                                       {"BossCar-Idle", {drawSaloon(0, true), drawSaloon(1, true)}},
                                       {"Truck-Idle", {drawLorry(0, false)}},
                                       {"TruckDrive", {drawLorry(0, false), drawLorry(1, false)}},
                                       {"Truck-Wreck", {drawLorry(0, true), drawLorry(1, true), drawLorry(2, true)}},
                                       {"Enemy-Bike", {drawSpraying(0), drawSpraying(1)}},
                                       {"Enemy-Jump", {jump}},
                                       {"Enemy-Parked", {drawBike(0)}},
                                       {"Enemy-Wreck", {drawBurningBike(0), drawBurningBike(1), drawBurningBike(2)}}});
}

}  // namespace kestrova::art::border
