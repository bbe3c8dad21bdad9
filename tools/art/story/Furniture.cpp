/*
 * Builds an indoor scene and the pieces that stand, hang or lie in it. A room comes first, as it
 * creates the canvas that the other functions paint on. Each piece paints its own shadow or glow
 * before itself and its far parts before its near ones, so the order of calls decides what
 * overlaps what.
 */
#include "story/Furniture.h"

#include <algorithm>

namespace kestrova::art::scene {

// The panelling takes the lower third of the wall: a floor at 120 puts the rail at 80.
Canvas room(Argb wall, Argb panelling, const Ramp& floor, int floorY) {
    Canvas scene(kWidth, kHeight, wall);
    const int rail = floorY * 2 / 3;
    scene.rect(0, rail, kWidth, floorY - rail, panelling)
        .tint(rect(0, rail, kWidth, floorY - rail).striped(1, 0, 9), kSoot, 0.15);
    // The wear goes on before the boards, so the floor is painted fresh over it.
    scene.tint(rect(0, rail, kWidth, 2), kChalk, 0.2)
        .tint(rect(0, floorY - 4, kWidth, 4), kSoot, 0.35)
        .wear(scene.all(), 0.6, floorY);
    const Shape boards = rect(0, floorY, kWidth, kHeight - floorY);
    scene.fill(boards, floor.mid).fill(boards.blotched(0.25, 20, 3, 2), mix(floor.mid, floor.light, 0.35));
    // The seams are 14 pixels apart at the wall and 25 at the bottom edge, spreading from x = 120,
    // which gives the floor its perspective.
    for (int board = -9; board <= 9; ++board)
        scene.line({120 + board * 14, floorY}, {120 + board * 25, kHeight}, floor.dark);
    return scene;
}

// The bars and the sill must follow the view, or it would cover them.
void window(Canvas& scene, Box glass, const Canvas& view) {
    scene.solid(rect(glass.inset(-3)), kPaper).paste(view, glass.x, glass.y, rect(glass));
    scene.rect(glass.centreX() - 1, glass.y, 2, glass.h, kPaper.deep)
        .rect(glass.x, glass.y + glass.h / 3, glass.w, 2, kPaper.deep);
    scene.solid(rect(glass.x - 6, glass.bottom() + 2, glass.w + 12, 3), kPaper);
}

// The seams are painted last so that the blotches of grain do not break them.
void planks(Canvas& scene, const Shape& area, const Ramp& wood, int width) {
    scene.fill(area, wood.light).fill(area.blotched(0.35, 50, 2, 3), mix(wood.light, wood.mid, 0.45));
    scene.fill(area.blotched(0.12, 34, 1, 5), mix(wood.light, wood.pale, 0.5))
        .fill(area.striped(0, 1, width), wood.dark);
}

// The height of the top also serves as its depth: the far edge is drawn in by that much at each
// end, and the far legs stop that much higher on the floor.
void table(Canvas& scene, Box top, int floorY, const Ramp& wood) {
    castShadow(scene, polygon({{top.x + top.h, floorY - top.h},
                               {top.right() - top.h / 2, floorY - top.h},
                               {top.right() + 6, floorY + 2},
                               {top.x, floorY + 2}}));
    // Half of w - 1 mirrors whole pixels exactly. For x = 10 and w = 101 the middle is 60, and a
    // leg on columns 13 to 16 is matched by one on 104 to 107.
    const double middle = top.x + (top.w - 1) / 2.0;
    scene.fill(rect(top.x + top.h + 3, top.bottom(), 3, floorY - top.bottom() - top.h).symmetric(middle), wood.deep);
    scene.solid(rect(top.x + 3, top.bottom(), 4, floorY - top.bottom()).symmetric(middle), wood)
        .rect(top.x + 3, top.bottom(), top.w - 6, 7, wood.dark);
    // Passing the scene's height as the plank width keeps the top from being divided into boards.
    planks(scene,
           polygon({{top.x + top.h, top.y},
                    {top.right() - top.h, top.y},
                    {top.right() - 1, top.bottom()},
                    {top.x, top.bottom()}}),
           wood, kHeight);
    scene.rect(top.x, top.bottom(), top.w, 3, wood.mid).hline(top.x, top.bottom(), top.w, wood.pale);
}

// Uses the same 28 units as the figures in Folk.cpp, so the seat at 7 comes just under a sitter's
// hip at 8.5. Draw the chair first and the person after it, with the same place, height and
// facing.
void chair(Canvas& scene, int x, int y, int height, int facing) {
    const double unit = height / 28.0;
    const auto at = [&](double forward, double up) { return Pt{x + facing * forward * unit, y - up * unit}; };
    const int rod = std::max(2, height / 26);
    const Shape near = polyline({at(-4.2, 16), at(-3, 7), at(-3.4, 0)}, rod) | line(at(4, 7), at(4.3, 0), rod) |
                       line(at(-3, 3), at(4, 3));
    // Offset from the near side to the far side, already in pixels; the negative y moves it up the
    // scene.
    const Pt depth = Pt{facing * 2.2, -1.4} * unit;
    castShadow(scene, polygon({at(-4, -0.5), at(5, -0.5), at(7.5, 1.5), at(-2, 1.5)}));
    scene.fill(near.moved(static_cast<int>(depth.x), static_cast<int>(depth.y)), kWood.dark);
    // The offset of up / 8 follows the slope of the back post, so each slat starts on it.
    for (double up : {15.0, 12.5, 10.0})
        scene.line(at(-2.2 - up / 8, up), at(-2.2 - up / 8, up) + depth, kWood.mid, rod);
    scene.solid(near, kWood)
        .fill(polygon({at(-3, 7), at(4.6, 7), at(4.6, 7) + depth, at(-3, 7) + depth}), kWood.light, kWood.deep);
}

// y is the lower edge of the shade, which is painted last and hides the top of the bulb.
void pendant(Canvas& scene, int x, int y, bool lit) {
    if (lit) glow(scene, {x, y + 4}, {34, 28}, 0.5);
    scene.vline(x, 0, y, kSoot).fill(disc({x, y + 2}, 3), lit ? kAmber.pale : kSnow.dark);
    scene.solid(polygon({{x - 2, y - 7}, {x + 2, y - 7}, {x + 12, y}, {x - 12, y}}), kRiver);
}

// Stacks upwards in steps of 4: with y = 100 the first file starts at 96 and the second at 92. The
// colour depends on i + x, which must not be negative.
void files(Canvas& scene, int x, int y, int width, int count) {
    constexpr Argb kCovers[] = {kRust.light, kSteel.light, kPaper.dark, kOlive.light};
    for (int i = 0; i < count; ++i) {
        const int left = x + static_cast<int>(5 * noise(i, x, 1)), top = y - 4 * (i + 1);
        scene.rect(left, top, width, 4, kCovers[(i + x) % 4])
            .rect(left + 2, top + 1, width - 2, 2, kPaper.light)
            .hline(left, top + 3, width, kUmber);
    }
}

// The shadow is made from the turned canvas and placed by its size, so it matches the thing at any
// angle, 3 pixels to the right and below.
void lay(Canvas& scene, const Canvas& thing, int x, int y, double degrees) {
    const Canvas turned = thing.rotated(degrees);
    castShadow(scene, turned.silhouette().moved(x - turned.width() / 2 + 3, y - turned.height() / 2 + 3));
    scene.pasteCentred(turned, x, y);
}

}  // namespace kestrova::art::scene
