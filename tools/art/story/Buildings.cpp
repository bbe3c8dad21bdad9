/*
 * Paints the buildings of the story scenes straight onto the caller's canvas, in layers where
 * later fills cover earlier ones, so the order of the calls is part of the picture. Sizes are
 * worked out from the box or base point given, and several have a lower limit so that small,
 * distant buildings keep their details. A house and a ruin take gable and openings from the same
 * helpers, so the same box puts them in the same place. Two jobs are split in two: flats returns
 * the windows that lightWindows needs, and booth returns the one that lightBooth needs.
 */
#include "story/Buildings.h"

#include <algorithm>
#include <cmath>

#include "story/Folk.h"

namespace kestrova::art::scene {
namespace {

// Painted by flats and booth, and read back by lightWindows, which takes its green byte, 0x2A, as
// the limit for a pane that is still unlit.
constexpr Argb kUnlitPane = 0xFF222A33;

// The peak rises above `walls`, so the box needs room over it: walls 20 wide give a gable 8 wide
// whose peak is 5.6 above the eaves. house works out the same peak for its roof, so the two sums
// must stay equal.
Shape gableOf(Box walls) {
    const int span = walls.w * 2 / 5;
    return polygon({{walls.x, walls.bottom() - 1},
                    {walls.x, walls.y},
                    {walls.x + span / 2.0, walls.y - span * 0.7},
                    {walls.x + span, walls.y},
                    {walls.x + span, walls.bottom() - 1}});
}

Shape openingsOf(Box walls) {
    const int span = walls.w * 2 / 5;
    const int pane = std::max(2, walls.w / 11);
    const int sill = walls.y + walls.h / 4;
    const int side = walls.w - span;
    // One pane in the middle of the gable and a pair set evenly in the side wall. Walls 50 wide at
    // x 16 give panes 4 wide at 24, 40 and 58, and the pair stands 4 pixels from either end of the
    // side.
    return rect(walls.x + (span - pane + 1) / 2, sill, pane, pane * 4 / 3) |
           rect(walls.x + span + side / 7, sill, pane, pane * 4 / 3).symmetric(walls.x + span + (side - 1) / 2.0);
}

Argb damTone(double across, double down, int x, int y, int bays) {
    constexpr double kSpillway = 0.065;
    // Taking away the floor keeps `bay` from 0 up to 1 left of the middle too: `across` -0.3 with
    // 7 bays gives -1.6 and then 0.4. The added 0.5 puts the middle of a bay on the middle of the
    // dam.
    const double bay = across * bays + 0.5 - std::floor(across * bays + 0.5);
    const double streak = smoothNoise(x, y, 2.5, 34, 3) + 0.35 * down;
    if (std::abs(across) < kSpillway)
        return streak > 0.78 ? kRiver.dark : streak < 0.4 ? kConcrete.mid : kConcrete.dark;
    if (std::abs(across) < kSpillway + 0.012) return kConcrete.pale;
    if (bay < 0.07) return kConcrete.pale;
    if (bay < 0.2) return kConcrete.light;
    // The shadow beside a buttress widens towards the foot: a `bay` of 0.4 is open wall at the
    // crest, where the limit is 0.3, and in shadow at the foot, where it is 0.42.
    if (bay < 0.3 + 0.12 * down) return mix(kConcrete.dark, kConcrete.mid, 0.4);
    return mix(mix(kConcrete.mid, kConcrete.light, 0.55), kRiver.dark, streak > 0.95 ? 0.42 : streak > 0.72 ? 0.2 : 0);
}

}  // namespace

void masonry(Canvas& scene, const Shape& wall, int length, int course) {
    scene.paint(wall, [=](int x, int y, Argb old) {
        // Odd courses shift by half a stone, rounded down: with `length` 7 the joints fall at x 0,
        // 7, 14 in one course and 4, 11, 18 in the next. The wall must be painted before this,
        // since it only mixes into the old colour.
        const int along = x + y / course % 2 * length / 2;
        if (y % course == 0 || along % length == 0) return mix(old, kSoot, 0.2);
        const double stone = noise(along / length, y / course, 4);
        return stone < 0.2 ? mix(old, kSoot, 0.08) : stone > 0.8 ? mix(old, kChalk, 0.08) : old;
    });
}

void house(Canvas& scene, Box walls, const Ramp& plaster, const Ramp& roof, Argb windows) {
    const int span = walls.w * 2 / 5;
    const Pt apex{walls.x + span / 2.0, walls.y - span * 0.7};
    const int stack = std::max(2, walls.w / 12);
    scene.rect(walls, plaster.mid)
        .fill(gableOf(walls), plaster.pale)
        .rect(walls.x + span, walls.y, walls.w - span, 2 + walls.h / 12, plaster.dark);
    if (walls.w > 40) masonry(scene, rect(walls) | gableOf(walls), 7, 4);
    // The far end of the roof leans at the same slant as the gable, half a `span` across from
    // ridge to eaves. It goes on after the masonry, so the courses do not show through it.
    const Shape slope = polygon(
        {apex, {walls.right() - span / 2.0 + 1, apex.y}, {walls.right() + 1, walls.y}, {walls.x + span, walls.y}});
    scene.fill(slope, roof.mid)
        .fill(slope.striped(0, 1, 3).speckled(0.8, 1), roof.dark)
        .fill(slope.rim(0, -1), roof.light);
    scene.fill(polyline({{walls.x - 1, walls.y + 1}, apex, {walls.x + span, walls.y}}, 1 + walls.w / 50), roof.dark);
    scene.rect(walls.right() - span, static_cast<int>(apex.y) - stack, stack, 2 * stack, plaster.dark);
    const Shape panes = openingsOf(walls);
    // Shutters and sill are the panes themselves, moved aside and down. They must go on before the
    // panes, which then leave only 2 columns at the sides and 1 row below.
    if (walls.w > 40)
        scene.fill(panes.moved(-2, 0) | panes.moved(2, 0), kRiver.light).fill(panes.moved(0, 1), plaster.deep);
    const int door = std::max(2, walls.w / 9);
    scene.fill(panes, windows)
        .rect(walls.x + span + (walls.w - span - door) / 2, walls.y + walls.h / 3, door, walls.h - walls.h / 3,
              kWood.mid);
}

void ruin(Canvas& scene, Box walls, const Ramp& stone) {
    const int span = walls.w * 2 / 5, ridge = walls.y - span * 7 / 10;
    const Shape fallen = disc({walls.right() - 2, walls.y - 1}, walls.h * 0.45).frayed(2, walls.x);
    const Shape side = rect(walls) - fallen;
    castShadow(scene, rect(walls.x + 3, walls.bottom() - 1, walls.w + 3, 3));
    const Shape rafters = line({walls.x + span / 2, ridge}, {walls.x + span, walls.y}).repeated(3, walls.w / 6, 0);
    scene.fill(rafters | rect(walls.x + span / 2, ridge, walls.w / 2, 1), stone.deep);
    scene.fill(side, stone.dark).fill(gableOf(walls), mix(stone.pale, kChalk, 0.4), stone.dark);
    if (walls.w > 40) masonry(scene, side | gableOf(walls), 7, 4);
    // Taking `fallen` out of the openings keeps a window from hanging in the air where the wall is
    // gone.
    scene.fill(openingsOf(walls) - fallen, kUmber).tint((side | gableOf(walls)).rim(0, walls.h / 4), kRiver.dark, 0.35);
}

void church(Canvas& scene, int x, int y, int size, const Ramp& stone, const Ramp& roof) {
    // The tower, spire and cross together stand 5 * `size` + 4 above `y`: a church of size 9 on
    // row 82 reaches up to row 33. The nave comes first because the tower covers most of its
    // gable.
    const int top = y - 3 * size;
    house(scene, {x - 2, y - size * 4 / 3, size * 3, size * 4 / 3}, stone, roof);
    scene.rect(x, top, size, 3 * size, stone.pale)
        .rect(x + size * 2 / 3, top, size - size * 2 / 3, 3 * size, stone.mid);
    const Shape spire = polygon({{x - 1, top}, {x + size / 2, top - 2 * size}, {x + size, top}});
    scene.fill(spire, roof.light).fill(spire & rect(x + size / 2, 0, size, top + 1), roof.dark);
    scene.vline(x + size / 2, top - 2 * size - 4, 4, kUmber).hline(x + size / 2 - 1, top - 2 * size - 3, 3, kUmber);
    scene.fill(roundRect(x + size / 4, top + 3, size / 4 + 1, size / 2, 1) |
                   roundRect(x + size / 4, y - size * 2 / 3, size / 3, size * 2 / 3, 1),
               kUmber);
}

void lock(Canvas& scene, Box gates, const Ramp& stone, const Ramp& timber) {
    // The parts that come in pairs are built on the left and mirrored about this line. It may fall
    // between two columns: gates 40 wide at x 122 have their middle at 141.5, which pairs column
    // 122 with 161.
    const double middle = gates.x + (gates.w - 1) / 2.0;
    const int wing = gates.w / 2, beam = std::max(2, gates.h / 8);
    const Shape wall = polygon({{gates.x - 1, gates.y},
                                {gates.x - wing, gates.y + wing / 4},
                                {gates.x - wing, gates.bottom() + wing / 3},
                                {gates.x - 1, gates.bottom()}});
    scene.fill(wall, stone.dark).fill(wall.mirrored(middle), stone.light);
    masonry(scene, wall.symmetric(middle), 8, 4);
    scene.fill(wall.rim(0, -2).symmetric(middle), stone.pale)
        .tint(wall.rim(0, gates.h / 4).symmetric(middle), kRiver.dark, 0.5);
    scene.rect(gates, timber.mid)
        .fill(rect(gates).striped(1, 0, 4), timber.dark)
        .tint(rect(gates.centreX(), gates.y, wing, gates.h), kSoot, 0.2);
    scene.fill(rect(gates.x, gates.y + gates.h / 3, gates.w, 2).repeated(2, 0, gates.h / 3) |
                   rect(gates.centreX(), gates.y, 1, gates.h),
               timber.deep);
    const Shape arm = line({middle - 1, gates.y - 1}, {gates.x - wing - 4, gates.y - beam - 2}, beam);
    scene.fill(arm.symmetric(middle), timber.deep)
        .fill((arm & rect(0, 0, gates.x - wing + 5, kHeight)).symmetric(middle), stone.pale);
    const int rail = gates.h / 3;
    scene.fill((rect(gates.x, gates.y - beam - rail, wing, 1) |
                rect(gates.x, gates.y - beam - rail, 1, rail).repeated(3, wing / 3 + 1, 0))
                   .symmetric(middle),
               timber.deep);
}

Shape flats(Canvas& scene, Box front, int pitch) {
    const int side = pitch * 3 / 2;
    scene.rect(front, kPaper.dark).tint(rect(front).blotched(0.25, 3, 18, front.x), kRiver.dark, 0.2);
    scene.fill(polygon({{front.right(), front.y},
                        {front.right() + side, front.y + side / 3},
                        {front.right() + side, front.bottom() - 2},
                        {front.right(), front.bottom() - 1}}),
               kConcrete.dark);
    scene.tint(rect(front.x, front.y, front.w, 1).repeated(front.h / pitch, 0, pitch), kSoot, 0.18)
        .rect(front.x - 1, front.y - 1, front.w + 2, 2, kSnow.light);
    scene.fill(rect(front.x + pitch, front.y - 1 - pitch / 2, pitch / 2, pitch / 2).repeated(2, front.w / 2, 0),
               kConcrete.deep);
    const int columns = front.w / pitch;
    // Shares the spare width equally between both ends. A front 50 wide with `pitch` 8 has 6
    // columns of panes 4 wide, the first 3 pixels in and the last ending 3 pixels from the right.
    const int left = front.x + (front.w - columns * pitch + pitch - pitch / 2) / 2;
    const Shape windows = rect(left, front.y + pitch / 3 + 1, pitch / 2, pitch / 2)
                              .repeated(columns, pitch, 0)
                              .repeated(front.h / pitch - 1, 0, pitch);
    if (pitch > 7) scene.fill(windows.moved(0, 1), kSnow.mid);
    scene.fill(windows, kUnlitPane)
        .rect(front.centreX() - pitch / 3, front.bottom() - pitch + 1, pitch * 2 / 3, pitch - 1, kUmber);
    return windows;
}

void lightWindows(Canvas& scene, const Shape& windows, double share) {
    // The test below reads this copy, so panes that are already lit cannot change its answer while
    // the painting goes on.
    const Canvas before = scene;
    const Shape inView =
        windows.where([&](int x, int y) { return (before.at(x, y) >> 8 & 0xFF) <= (kUnlitPane >> 8 & 0xFF); });
    scene.paint(inView, [&](int x, int y, Argb old) {
        while (windows.has(x - 1, y)) --x;
        while (windows.has(x, y - 1)) --y;
        const double throwOfPane = noise(x, y, 6);
        return throwOfPane >= share ? old : throwOfPane < share / 2 ? kAmber.light : kAmber.mid;
    });
}

void dam(Canvas& scene, Box face) {
    const int parapet = std::max(2, face.h / 24);
    scene.paint(rect(face), [&](int x, int y, Argb) {
        const double down = static_cast<double>(y - face.y) / face.h;
        // The divisor grows from 0.85 to 1.15 of the width, so the pattern spreads towards the
        // foot: on a face 200 wide the spillway reaches about 11 pixels from the middle at the
        // crest and 15 at the foot.
        return damTone((x - face.centreX()) / (face.w * (0.85 + 0.3 * down * down)), down, x, y, face.w > 120 ? 15 : 7);
    });
    scene.tint(rect(face.x, face.y, face.w, 1).repeated(8, 0, face.h / 8), kSoot, 0.1);
    castShadow(scene, rect(face.x, face.y, face.w, 2 * parapet));
    scene.rect(face.x, face.y, face.w, parapet, kConcrete.pale)
        .fill(rect(face.x, face.y - 1, face.w, 1).striped(1, 0, 3), kConcrete.dark);
    const int gate = std::max(3, face.w / 26);
    const Box towers{face.centreX() - 2 * gate, face.y - gate, 4 * gate + 1, 2 * gate};
    scene.bevel(rect(towers), kConcrete.pale, kConcrete.light, kConcrete.dark)
        .hline(towers.x - 1, towers.y, towers.w + 2, kSnow.pale);
    scene.fill(rect(towers.x + gate / 2 + 1, face.y, gate - 1, gate).repeated(3, gate, 0), kSteel.deep);
    scene.fill(rect(towers.x + 2, towers.y + gate / 3, towers.w - 4, gate / 4).striped(1, 0, 4, 2), kSteel.dark);
}

void gorge(Canvas& scene, int crest, int foot, int floorWidth) {
    const int edge = (kWidth - floorWidth) / 2, drop = foot - crest;
    const Shape left = land({{-4, crest - 20},
                             {edge * 0.3, crest - 3},
                             {edge * 0.62, crest + drop * 0.55},
                             {edge, foot},
                             {edge + 6, foot + 6}});
    // Only the left side is drawn. Mirroring about 119.5 fits columns 0 to 239, and the small move
    // keeps the two sides from matching exactly.
    const Shape banks = (left | left.mirrored(119.5).moved(3, -5)).frayed(2, 3) & rect(0, 0, kWidth, foot + 6);
    scene.fill(banks, kSteel.dark).fill(banks.blotched(0.4, 7, 9, 2), kSteel.mid);
    scene.fill(banks.blotched(0.3, 13, 4, 5) | banks.rim(0, -2), kSnow.mid);
    firs(scene, banks, 0.011, 12, kRiver.deep, kRiver.mid);
}

void crestLamps(Canvas& scene, Box face) {
    for (int x = face.x + 8; x < face.right(); x += 22) {
        glow(scene, {x, face.y - 5}, {5, 5}, 0.5);
        scene.vline(x, face.y - 5, 5, kSteel.deep).dot(x, face.y - 5, kAmber.pale);
    }
}

Box booth(Canvas& scene, int x, int y, int height) {
    const int width = height * 6 / 5, top = y - height, eave = std::max(1, height / 9);
    // With `height` 40 the booth is 48 wide and its window 24 by 16, set 6 in and 10 down. The
    // barrier reaches another 60 pixels to the right, so leave room for it.
    const Box window{x + width / 8, top + height / 4, width / 2, height * 2 / 5};
    castShadow(scene, rect(x, y - 1, width + height / 2, 2 + eave / 2));
    scene.rect(x, top, width, height, kOlive.mid)
        .rect(x + width * 3 / 4, top, width - width * 3 / 4, height, kOlive.dark);
    if (height > 20)
        scene.tint(rect(x, top, width, height).striped(1, 0, 4), kSoot, 0.2).fill(rect(window).grown(2), kWood.dark);
    scene.rect(x + width * 2 / 3, top - 3 * eave - 1, std::max(1, eave / 2), 3 * eave, kSteel.deep);
    scene.rect(x - eave, top, width + 2 * eave, eave, kSteel.deep)
        .fill(roundRect(x - eave, top - eave / 2 - 1, width + 2 * eave, eave / 2 + 1, eave / 3), kSnow.pale);
    scene.rect(window, kUnlitPane)
        .rect(window.x - eave, window.bottom(), window.w + 2 * eave, (eave + 1) / 2, kWood.light);
    const Shape boom = rect(x + width, y - height * 2 / 5, height * 3 / 2, (eave + 1) / 2);
    scene.rect(x + width + eave, y - height / 2, eave, height / 2, kSteel.dark);
    scene.fill(boom, kSnow.pale).fill(boom.striped(1, 0, 4 * eave, 2 * eave), kStampRed.mid);
    return window;
}

void lightBooth(Canvas& scene, Box window) {
    glow(scene, {window.centreX(), window.centreY()}, {window.w * 2.2 + 4, window.w * 1.8 + 4}, 0.4);
    Canvas inside(window.w, window.h, kAmber.light);
    if (window.w > 12) {
        glow(inside, {window.w / 4, 3}, {window.w * 0.7, window.h}, 1, kAmber.pale);
        inside.fill(polygon({{window.w / 4, 1}, {window.w / 4 - 4, 4}, {window.w / 4 + 4, 4}}), kRiver.dark);
        // The man's feet are far below this small canvas, which cuts him off at the sill: in a
        // window 16 high he is 32 tall and stands on row 38, so his head is near row 6.
        person(inside, window.w * 2 / 3, window.h * 2 + 6, {window.h * 2, kInspectorsCoat, Pose::Stand, Wear::Cap, -1});
    }
    scene.paste(inside, window.x, window.y);
}

}  // namespace kestrova::art::scene
