// The story's interiors.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"
#include "story/Buildings.h"
#include "story/Folk.h"
#include "story/Furniture.h"

namespace kestrova::art::scene {
namespace {

// The pale veil goes over everything last, so the dam looks distant and hazy through the window.
// The dam's box starts left of the picture, which keeps its end out of sight.
Canvas viewOfTheWall() {
    Canvas view = sky({kSnow.mid, kSnow.light}, 10);
    dam(view, {-20, 10, 200, 70});
    return view.tint(view.all(), kSnow.light, 0.35);
}

// Like the other scenes, this one is painted from back to front: whatever comes later covers what
// is there, so the order of the calls decides what stands before what.
Canvas drawEmptyRoom() {
    Canvas scene = room(kSteel.light, kSteel.mid, kWood, 112);
    // Wallpaper: 20 stars across, 13 apart, in 5 rows 14 apart.
    scene.tint(star({6, 6}, 4, 2, 1).repeated(20, 13, 0).repeated(5, 0, 14), kChalk, 0.15);
    // Paler patches where pictures used to hang. The nails, at x 158 and 178, sit 3 pixels above
    // the middle of each patch.
    scene.tint(rect(150, 26, 16, 20) | rect(172, 34, 12, 14), kChalk, 0.2)
        .fill(disc({158, 23}, 0.5).repeated(2, 20, 8), kSoot);
    window(scene, {30, 20, 46, 50}, viewOfTheWall());
    // One curtain, mirrored at 52.5. The window covers columns 30 to 75, whose middle is that
    // half, so the left edge at 20 has its partner at 85.
    scene.fill(polygon({{20, 14}, {36, 14}, {28, 50}, {30, 80}, {20, 80}}).symmetric(52.5), kPlum.mid)
        .hline(16, 14, 74, kSoot);
    scene.solid(rect(206, 0, 7, 82), kConcrete)
        .solid(rect(194, 84, 32, 34) | rect(195, 118, 3, 6).repeated(2, 27, 0), kSteel)
        .solid(rect(191, 80, 38, 4), kSteel);
    // The stove stands open: a dark hole with ash on its floor, and the door swung out to the
    // left.
    scene.rect(201, 94, 18, 14, kSoot)
        .fill(ellipse(203, 104, 14, 4), kConcrete.mid)
        .solid(rect(186, 94, 13, 14), kConcrete);
    scene.solid(roundRect(194, 71, 11, 8, 3), kRust).fill(arc({199, 71}, 5, 270, 450), kSoot);
    // Light from the window on the floor. The line taken out of it joins the middles of the upper
    // and lower edges, x 62 and 105, and stands for the shadow of the window's bar.
    scene.tint(polygon({{40, 118}, {84, 118}, {140, 158}, {70, 158}}) - line({62, 118}, {105, 158}, 3), kSnow.pale,
               0.22);
    // Only the backs of two chairs, since the table drawn next, with its top at y 98, hides
    // whatever would be below.
    for (int x : {104, 134})
        scene.solid(rect(x, 78, 2, 24).repeated(2, 16, 0) | rect(x, 80, 17, 3).repeated(2, 0, 8), kWood);
    chair(scene, 72, 142, 84, 1);
    table(scene, {82, 98, 92, 12}, 144, kWood);
    chair(scene, 190, 150, 84, -1);
    scene.fill(ellipse(96, 100, 22, 8), kSnow.pale, kSnow.deep)
        .fill(ellipse(101, 102, 12, 4), kSnow.mid)
        .line({122, 102}, {124, 107}, kSteel.pale);
    scene.solid(roundRect(24, 141, 16, 5, 2) | polygon({{31, 128}, {38, 139}, {31, 139}}), kStampRed);
    pendant(scene, 126, 36, false);
    // The darkening comes last so that it falls on furniture and walls alike.
    gloom(scene, {88, 84}, {76, 62}, 0.55);
    return scene;
}

// The water is the hinge of this scene: whatever stands in it has to be drawn before stillWater,
// whatever floats on it or drips into it after.
Canvas drawCell() {
    Canvas scene(kWidth, kHeight, kConcrete.mid);
    masonry(scene, scene.all(), 18, 9);
    scene.tint(rect(0, 0, kWidth, 130).blotched(0.3, 5, 40, 2), kRiver.dark, 0.3)
        .tint(land({{-4, 98}, {90, 102}, {244, 96}}), kRiver.dark, 0.45);
    // The pipe starts at x -2, outside the picture, so that its left end does not show.
    scene.solid(rect(-2, 14, 232, 8) | rect(222, 14, 9, 120), kRust, 2)
        .solid(rect(28, 12, 4, 12).repeated(4, 58, 0) | rect(220, 90, 13, 4), kRust);
    scene.fill(ring({226, 62}, 9, 2) | line({218, 62}, {234, 62}) | line({226, 54}, {226, 70}), kStampRed.dark);
    scene.solid(roundRect(12, 42, 42, 100, 3), kSteel)
        .fill(rect(16, 48, 1, 1).repeated(2, 33, 0).repeated(9, 0, 9), kSteel.pale);
    // A lit hatch in the door: amber first, then three bars across it, at x 27, 32 and 37.
    scene.rect(24, 56, 18, 12, kAmber.mid)
        .fill(rect(27, 56, 2, 12).repeated(3, 5, 0), kSoot)
        .solid(rect(44, 88, 7, 9), kConcrete);
    scene.fill(roundRect(170, 32, 32, 22, 3), kSnow.pale, kConcrete.deep)
        .fill(rect(176, 32, 2, 22).repeated(4, 6, 0), kSoot);
    // Four strokes and a slash make five; three such groups stand 13 pixels apart, so the wall
    // counts 15.
    scene.fill((rect(74, 58, 1, 7).repeated(4, 2, 0) | line({72, 63}, {82, 59})).repeated(3, 13, 0), kConcrete.pale);
    scene.solid(rect(92, 110, 4, 26).repeated(2, 94, 0), kWood)
        .solid(rect(84, 107, 114, 4), kWood)
        .solid(roundRect(160, 100, 30, 6, 2), kOlive);
    person(scene, 134, 130, {78, kInspectorsCoat, Pose::Slump, Wear::Hair, -1});
    // The beam starts at two opposite corners of the window, (170, 33) and (201, 54). It comes
    // after the prisoner and so falls across him as well.
    scene.tint(polygon({{170, 33}, {201, 54}, {140, 128}, {80, 128}}), kSnow.pale, 0.16);
    // The surface is at y 127. The legs of the bench reach down to 136 and the door to 142, so
    // their lower ends are under water.
    stillWater(scene, rect(0, 127, kWidth, 33), 127, kRiver.dark, kRiver.pale);
    // Drops fall from the pipe, 2 pixels in every 23. The ring spans x 76 to 100, so its centre,
    // 88, lies right under them.
    scene.fill(rect(88, 26, 1, 100).striped(0, 1, 23, 2) | ellipse(76, 138, 25, 5).border(), kLake.light);
    scene.solid(polygon({{170, 140}, {186, 141}, {183, 146}, {172, 145}}), kSnow).hline(166, 147, 24, kRiver.light);
    gloom(scene, {136, 90}, {66, 54}, 0.6);
    return scene;
}

Canvas drawOffice() {
    Canvas scene = room(kOlive.light, kWood.mid, kRust, 116);
    scene.solid(rect(86, 16, 62, 40), kAmber, 2).rect(89, 19, 56, 34, kSnow.mid);
    Canvas print(56, 34, kSnow.light);
    dam(print, {0, 10, 56, 24});
    // The print is a canvas of its own, 56 by 34, so the dam cannot spill over the frame. It is
    // pasted at (89, 19), exactly on the pale field; the valley's sides are mirrored at 27.5, the
    // middle of columns 0 to 55.
    scene.paste(print.fill(polygon({{0, 4}, {6, 10}, {16, 34}, {0, 34}}).symmetric(27.5), kRiver.mid), 89, 19);
    for (int x : {188, 214}) {
        scene.solid(rect(x, 44, 25, 76), kSteel).fill(rect(x + 2, 47, 21, 16).border().repeated(4, 0, 18), kSteel.dark);
        scene.fill(rect(x + 9, 52, 7, 3).repeated(4, 0, 18), kPaper.mid);
        // The remainder varies the pile on each cabinet: 2 + 188 % 4 is 2, and 2 + 214 % 4 is 4.
        files(scene, x, 43, 20, 2 + x % 4);
    }
    scene.solid(disc({40, 30}, 10), kWood)
        .fill(disc({40, 30}, 8), kPaper.light)
        .fill(polyline({{40, 24}, {40, 30}, {44, 33}}), kSoot);
    scene.fill(polygon({{34, 128}, {206, 128}, {228, 156}, {12, 156}}), kStampRed.dark)
        .fill(polygon({{40, 131}, {200, 131}, {216, 153}, {24, 153}}).border(), kAmber.dark);
    // Chair, sitter, table and desk front follow in this order so that the official sits behind
    // the desk. The visitor's chair comes after it, on the near side.
    chair(scene, 176, 138, 92, -1);
    person(scene, 174, 138, {92, kSteel.dark, Pose::Sit, Wear::Hair, -1});
    table(scene, {74, 94, 92, 9}, 144, kWood);
    scene.solid(rect(80, 107, 80, 30), kWood).fill(rect(85, 111, 32, 22).border().repeated(2, 38, 0), kWood.deep);
    files(scene, 80, 101, 20, 6);
    scene.fill(polygon({{130, 96}, {148, 96}, {152, 101}, {131, 101}}), kPaper.pale)
        .line({150, 94}, {146, 98}, kSoot)
        .solid(rect(122, 98, 6, 3) | rect(124, 92, 2, 6), kStampRed);
    chair(scene, 42, 148, 88, 1);
    // The room is darkened before the lamp's cone, glow and body are drawn; the other way round
    // the light would be dimmed too.
    gloom(scene, {112, 98}, {68, 46}, 0.7, kSoot);
    scene.tint(polygon({{106, 76}, {122, 76}, {146, 103}, {96, 103}}), kAmber.pale, 0.25);
    glow(scene, {114, 82}, {44, 34}, 0.3);
    // The intersection cuts the rounded shade off at y 77, which gives a dome with a flat lower
    // edge. The pale line runs along that cut, and the cone of light begins just above it.
    return scene.solid(rect(112, 76, 2, 22) | rect(107, 97, 12, 2), kAmber)
        .solid(roundRect(103, 68, 22, 16, 6) & rect(0, 0, kWidth, 77), kRiver)
        .hline(105, 77, 18, kAmber.pale);
}

// `x` is the middle and `y` the bottom of the sack, which stands 38 high without its opening or
// knot. To fill an open one, draw potatoes around y - 38 afterwards.
void sack(Canvas& scene, int x, int y, bool open) {
    const Shape cloth =
        blob({{x - 11, y - 38}, {x + 11, y - 38}, {x + 17, y - 18}, {x + 16, y}, {x - 16, y}, {x - 17, y - 18}});
    scene.rounded(cloth, kMud, 8)
        .tint(cloth.striped(0, 1, 3).striped(1, 0, 2), kSoot, 0.12)
        .tint(cloth & rect(x - 2, y - 30, 4, 30), kNight.mid, 0.4);
    if (open) {
        scene.fill(ellipse(x - 13, y - 42, 26, 9), kMud.deep, kMud.pale);
    } else {
        scene.solid(polygon({{x - 2, y - 40}, {x - 6, y - 47}, {x + 6, y - 47}, {x + 2, y - 40}}), kMud);
    }
}

// Fills a heap with rows of single potatoes, from the top down, so that each row overlaps the one
// behind it. They are 8 wide and 7 apart, so neighbours overlap by a pixel.
void potatoes(Canvas& scene, const Shape& heap, const Ramp& skin) {
    const Box box = heap.bounds();
    for (int y = box.y; y < box.bottom(); y += 4) {
        // Rows are 4 apart, so y % 8 switches between two values and shifts every other row by 4:
        // y 110 starts 6 in, 114 starts 2 in, 118 again 6.
        for (int x = box.x + y % 8; x < box.right(); x += 7) {
            const int nudge = static_cast<int>(3 * noise(x, y, 1));
            // Tests the middle of the potato and not its outline, so the edge of the heap is lumpy
            // and reaches a few pixels beyond the shape.
            if (heap.has(x, y))
                scene.fill(ellipse(x - 4, y - 4 + nudge, 8, 6), skin.light, skin.dark)
                    .hline(x - 2, y - 3 + nudge, 3, skin.pale);
        }
    }
}

Canvas drawPotatoes() {
    Canvas scene = room(kPaper.mid, kSnow.mid, kConcrete, 116);
    masonry(scene, rect(0, 0, kWidth, 76), 12, 8);
    scene.fill(rect(96, 18, 44, 26), kSnow.pale, kSteel.dark)
        .fill(rect(102, 18, 2, 26).repeated(5, 8, 0), kSteel.dark)
        .hline(8, 24, 72, kSteel.deep);
    // Pans on a rail. The remainders vary them: radii 4, 6, 8 and 4, every other one 3 pixels
    // lower, steel and rust by turns.
    for (int i = 0; i < 4; ++i)
        scene.vline(16 + i * 18, 24, 16, kSteel.deep)
            .solid(disc({16 + i * 18, 42 + i % 2 * 3}, 4 + i % 3 * 2), i % 2 ? kRust : kSteel);
    scene.solid(rect(-2, 86, 66, 38), kSteel)
        .rect(8, 98, 22, 14, kRust.light)
        .fill(rect(10, 98, 2, 14).repeated(5, 4, 0), kSoot)
        .solid(rect(10, 64, 34, 21) | rect(7, 62, 40, 2), kSnow, 2);
    smoke(scene, {28, 60}, {62, 8}, 10, kSnow.pale);
    // The far sack comes first, then the three nearer ones, then the heap that hides their feet.
    sack(scene, 214, 88, false);
    for (int x : {168, 198, 230}) sack(scene, x, 122, false);
    potatoes(scene, polygon({{150, 154}, {190, 116}, {240, 110}, {240, 160}}), kWood);
    scene.solid(rect(76, 126, 22, 3) | rect(78, 128, 3, 20).repeated(2, 15, 0), kWood);
    // The potato, the knife and the curl of peel are all placed from the hand that person returns,
    // so they follow when the figure is moved or posed anew.
    const Pt hand = person(scene, 86, 149, {84, kSteel.mid, Pose::Slump});
    scene.fill(disc(hand + Pt{5, 0}, 3), kAmber.pale, kWood.mid)
        .line(hand + Pt{1, -2}, hand + Pt{8, -8}, kSnow.pale, 2);
    scene.fill(curve({hand + Pt{7, 3}, hand + Pt{10, 7}, hand + Pt{6, 10}, hand + Pt{10, 14}}), kWood.pale);
    // The peeled potatoes are heaped up before the tub is drawn, and its front hides the lower
    // ones.
    potatoes(scene, ellipse(124, 132, 22, 8), kAmber);
    scene.solid(polygon({{119, 138}, {147, 138}, {144, 156}, {122, 156}}), kSteel, 2)
        .fill(rect(96, 150, 22, 8).speckled(0.06, 1).repeated(3, 1, 0), kWood.pale);
    sack(scene, 24, 166, true);
    // This heap lies over the mouth of the open sack, which spans x 11 to 37 from y 124 down, so
    // it must follow the sack.
    potatoes(scene, ellipse(14, 122, 24, 9), kWood);
    gloom(scene, {116, 100}, {90, 66}, 0.5, kSoot);
    return scene;
}

// Fills a bay with boards and files. Boards lie every 19 pixels, and the files, 12 to 14 high,
// stand on them with some air above. A bay from y -8 with height 138 gets seven boards, at y 12 to
// 126.
void shelves(Canvas& scene, Box bay) {
    constexpr Argb kSpines[] = {kRiver.mid, kRiver.light, kRiver.mid, kRust.mid, kRiver.dark};
    scene.solid(rect(bay), kWood, 2).rect(bay.inset(3), kWood.deep);
    for (int y = bay.y + 20; y < bay.bottom(); y += 19) {
        // The limit keeps the last file, 4 wide, inside the frame of the bay.
        for (int x = bay.x + 4; x + 4 < bay.right() - 2; x += 5) {
            const double lot = noise(x, y, 2);
            const int height = 12 + static_cast<int>(3 * noise(x, y, 3));
            // Does two jobs with one random number: from 0.93 up the place stays empty, and below
            // that lot * 5 is at most 4.65, which cuts to 4, the last of the five spines. Change
            // the number of colours and the factor together.
            if (lot < 0.93)
                scene.rect(x, y - height, 4, height, kSpines[static_cast<int>(lot * 5)])
                    .rect(x + 1, y - 9, 2, 3, kPaper.light);
        }
        scene.rect(bay.x + 2, y, bay.w - 4, 2, kWood.light);
    }
}

Canvas drawArchive() {
    Canvas scene = room(kPaper.mid, kWood.light, kWood, 124);
    Canvas view = sky({0xFF9DB8C2, kPaper.pale}, 44);
    mountains(view, 50, 18, kNight.pale, 38, 3);
    ground(view, land({{-4, 60}, {30, 54}, {70, 62}}), kMeadow.light, kMeadow.pale, 1);
    for (int x : {0, 19, 37}) house(view, {x, 68 + x % 3, 17, 8}, kPaper, kRust);
    window(scene, {94, 14, 52, 72}, view);
    shelves(scene, {-2, -8, 80, 138});
    shelves(scene, {162, -8, 80, 138});
    scene.solid(roundRect(100, 100, 3, 19, 1).repeated(9, 5, 0), kSnow);
    // The shaft begins at the top corners of the window and widens down to the floor. The patch
    // tinted after it is brighter because the two overlap there.
    scene.tint(polygon({{94, 14}, {146, 14}, {196, 158}, {100, 158}, {94, 86}}), kAmber.pale, 0.16)
        .tint(polygon({{100, 130}, {150, 130}, {180, 158}, {108, 158}}), kAmber.pale, 0.25);
    scene.solid(line({206, 20}, {196, 142}, 2).repeated(2, 16, 0), kRust);
    // The ladder leans 10 pixels to the left over a height of 122. One pixel per rung, each 13
    // lower, follows that closely enough to stay between the two rails: the first rung is at (206,
    // 30), the last at (198, 134).
    for (int rung = 0; rung < 9; ++rung) scene.rect(206 - rung, 30 + rung * 13, 15, 2, kRust.light);
    // The reader sits behind the table, so the table is drawn after him and the open book after
    // the table.
    chair(scene, 62, 148, 76, 1);
    person(scene, 63, 148, {76, kInspectorsCoat, Pose::Sit});
    table(scene, {76, 110, 70, 8}, 150, kWood);
    scene.fill(polygon({{88, 111}, {99, 112}, {110, 111}, {113, 116}, {85, 116}}), kPaper.pale, kRiver.dark)
        .vline(99, 112, 5, kPaper.dark);
    files(scene, 118, 117, 17, 4);
    gloom(scene, {120, 90}, {84, 70}, 0.5, kSoot);
    return scene;
}

Canvas drawHearing() {
    // One entry for each of the seven places in the loop below, which also takes the first seven
    // of riverNations().
    constexpr int kDelegates[] = {3, 4, 8, 1, 18, 22, 13};
    Canvas scene = room(kPaper.dark, kWood.dark, kConcrete, 98);
    for (int i = 0; i < 7; ++i) {
        const Arms& arms = riverNations()[static_cast<std::size_t>(i)];
        const int x = 30 + i * 30;
        // The point at (x, 45) lies 7 above the lower corners and cuts a notch into the hem.
        const Shape banner = polygon({{x - 10, 8}, {x + 10, 8}, {x + 10, 52}, {x, 45}, {x - 10, 52}});
        castShadow(scene, banner.moved(2, 2));
        scene.fill(banner, mix(arms.colour, kSoot, 0.3))
            .fill(arms.device(x, 27), kPaper.light)
            .hline(x - 12, 8, 25, kAmber.light);
        scene.solid(roundRect(x - 9, 60, 19, 30, 4), kAmber).fill(roundRect(x - 7, 62, 15, 28, 3), kStampRed.dark);
        // The first three delegates face one way and the other four the opposite one. They are
        // standing figures, but the long table drawn after the loop covers them from y 86 down, so
        // they seem to sit in front of their chair backs.
        person(scene, x, 106, anybody(44, Pose::Stand, i < 3 ? 1 : -1, kDelegates[i]));
    }
    scene.rect(12, 86, 216, 22, kRiver.mid)
        .fill(rect(12, 90, 216, 18).blotched(0.3, 3, 30, 1), kRiver.dark)
        .rect(12, 86, 216, 4, kRiver.light);
    scene.fill(rect(24, 87, 10, 2).repeated(7, 30, 0) | rect(44, 81, 3, 7).repeated(3, 60, 0), kPaper.pale)
        .rect(6, 108, 228, 4, kWood.mid)
        .hline(6, 108, 228, kWood.pale);
    scene.solid(rect(-2, -2, 11, 120).repeated(2, 233, 0), kPaper, 3)
        .fill(polygon({{104, 112}, {136, 112}, {152, 160}, {88, 160}}), kStampRed.dark);
    // Gloom, then the pool of light, then the shadow and the lone figure: in this order the hall
    // is dark and the person questioned stays clear.
    gloom(scene, {120, 100}, {80, 64}, 0.55, kSoot);
    glow(scene, {120, 142}, {44, 14}, 0.5, kAmber.pale);
    castShadow(scene, ellipse(112, 141, 22, 5));
    person(scene, 118, 144, {36, kInspectorsCoat, Pose::Hold});
    scene.fill(rect(129, 121, 1, 23) | rect(126, 143, 7, 1) | disc({128, 117}, 1.5), kSoot);
    // Listeners in the foreground, seen from behind. The gap between x 56 and 184 keeps the figure
    // at 118 in view. The remainder sets them 1 to 4 pixels lower, so the heads do not form a
    // straight line.
    for (int x : {8, 32, 56, 184, 208, 232}) {
        const Shape listener = disc({x, 139 + x % 5}, 6) | roundRect(x - 12, 146 + x % 5, 25, 22, 7);
        // A thin light along the upper edges keeps the black shapes apart from the dark hall.
        scene.fill(listener, kSoot).fill(listener.rim(0, -1), kWood.mid);
    }
    return scene;
}

Canvas drawCrack() {
    Canvas scene(kWidth, kHeight, kConcrete.light);
    // Seven vaults, one inside the other, make the gallery's depth. `half` shrinks by integer
    // steps, 128, 89, 62, 43, 30, 21, 14, around the fixed point (96, 84). They must be drawn from
    // large to small, or the big ones would cover the rest.
    for (int bay = 0, half = 128; bay < 7; ++bay, half = half * 7 / 10) {
        // The intersection cuts the tall rounded shape off below, which removes its lower corners
        // and leaves a flat floor.
        const Shape vault = roundRect(96 - half, 84 - half * 9 / 10, 2 * half, 3 * half, half * 4 / 5) &
                            rect(0, 0, kWidth, 84 + half * 7 / 10);
        // The share of night grows from 0.1 for the first vault to 0.15 * 6 + 0.1 = 1 for the
        // last, which is wholly dark.
        const Argb tone = mix(kConcrete.light, kNight.deep, 0.15 * bay + 0.1);
        scene.fill(vault, tone).fill(vault.border(2), mix(tone, kSoot, 0.3));
    }
    scene.tint(scene.all().blotched(0.25, 4, 30, 3), kRiver.dark, 0.22);
    // The water narrows to x 86 to 106 at y 94, around the same centre line as the vaults and just
    // below the smallest of them.
    floodWater(scene, polygon({{86, 94}, {106, 94}, {206, 160}, {-14, 160}}), kLake);
    scene.fill(stroke({{-4, 52}, {40, 68}, {82, 82}}, 6, 4, 1).repeated(2, 0, 9), kRust.dark);
    const Shape crack = polyline({{168, 0},
                                  {178, 18},
                                  {174, 30},
                                  {190, 48},
                                  {186, 62},
                                  {198, 78},
                                  {192, 98},
                                  {204, 116},
                                  {200, 134},
                                  {210, 158}},
                                 3);
    // A ragged wet patch and a pale edge 2 pixels to the left go down first, so that the black
    // crack lies on top of both.
    scene.tint(crack.grown(7).frayed(4, 1), kRiver.dark, 0.4).fill(crack.moved(-2, 0), kConcrete.pale);
    // The two branches start at corners of the crack, (190, 48) and (192, 98), and have to move
    // with them.
    scene.fill(crack | polyline({{190, 48}, {208, 42}, {220, 50}}) | polyline({{192, 98}, {178, 108}, {176, 120}}),
               kSoot);
    const Pt hand = person(scene, 76, 142, {78, kRust.dark, Pose::Hold, Wear::Scarf});
    scene.solid(rect(132, 128, 6, 18) | rect(127, 144, 16, 3), kRust).solid(rect(118, 123, 32, 6), kPaper);
    scene.fill(rect(120, 123, 29, 3).striped(1, 0, 3), kSoot).rect(122, 123, 2, 6, kStampRed.mid);
    gloom(scene, {128, 90}, {68, 56}, 0.7);
    // Three jets leave the wall at different heights, (188, 56), (192, 78) and (196, 100), and all
    // land at y 142, where the spray is drawn over their ends. They come after the gloom and so
    // stay bright.
    for (int jet = 0; jet < 3; ++jet) {
        const Pt source{188 + jet * 4, 56 + jet * 22};
        fallingWater(
            scene,
            stroke({source, source + Pt{-18 + jet * 3, 6}, {156 + jet * 8, 104 + jet * 8}, {150 + jet * 10, 142}}, 1, 3,
                   5),
            kLake);
    }
    billows(scene, {144, 140, 36, 7}, kLake, 1);
    // Drawn after the gloom so that the light is not darkened; the hand was kept from the figure
    // for this.
    lantern(scene, hand, 9);
    // The plumb bob's tip ends at y 121, just above the scale, at x 136. The red mark on the scale
    // is at 122, well to the left of it.
    return scene.vline(136, 0, 108, kPaper.light)
        .solid(polygon({{133, 108}, {139, 108}, {139, 113}, {136, 121}, {133, 113}}), kAmber);
}

Canvas drawBell() {
    Canvas scene = room(kPaper.dark, kRiver.mid, kConcrete, 140);
    // Doors are 72 high. The two below, at y 68, reach the floor at 140; the one at -4 ends at 68,
    // level with the upper landing.
    const auto door = [&](int x, int y) {
        scene.solid(rect(x, y, 34, 72), kWood, 2)
            .fill(rect(x + 6, y + 8, 22, 24).border().repeated(2, 0, 32), kWood.deep)
            .fill(disc({x + 5, y + 36}, 1.5), kAmber.light);
    };
    door(6, 68);
    door(62, 68);
    door(200, -4);
    // The outline of the stairs, from the lower left. Each step adds both ends of a tread, 9 wide
    // and 8 higher than the one before: (116, 133) and (125, 133), then (125, 125) and so on. The
    // ninth, at y 69, runs on to x 244 and becomes the landing.
    Points flight{{116, 160}};
    for (int step = 0; step < 9; ++step) {
        flight.emplace_back(116 + step * 9, 133 - step * 8);
        flight.emplace_back(step == 8 ? 244 : 125 + step * 9, 133 - step * 8);
    }
    flight.emplace_back(244, 160);
    const Shape stairs = polygon(flight) & rect(0, 0, kWidth, 146);
    scene.fill(stairs, kConcrete.dark).fill(stairs.rim(0, -2), kConcrete.pale).wear(stairs, 1, 2);
    person(scene, 194, 68, {54, kSteel.mid, Pose::Reach, Wear::Cap});
    person(scene, 166, 92, {38, kPaper.light, Pose::Walk});
    // The posts repeat by 9 and -8, the measure of the steps, and the rail rises at nearly the
    // same slope. If the steps change, these numbers must change too.
    scene.fill(rect(120, 107, 1, 26).repeated(9, 9, -8), kSoot)
        .fill(polyline({{116, 110}, {192, 42}, {240, 42}}, 2) | rect(201, 42, 1, 27).repeated(5, 9, 0), kWood.deep);
    // Painted over the first door, this turns it into a lit doorway. The matching light on the
    // floor starts from the same edge, x 8 to 30 at y 140, but follows the gloom so as not to be
    // dimmed.
    scene.rect(8, 70, 22, 70, kAmber.light);
    person(scene, 18, 140, {58, kNight.light, Pose::Stand, Wear::Hair});
    const Pt hand = person(scene, 100, 154, {78, kPlum.mid, Pose::Reach, Wear::Scarf, -1});
    gloom(scene, {88, 100}, {76, 56}, 0.6);
    scene.tint(polygon({{8, 140}, {30, 140}, {70, 160}, {14, 160}}), kAmber.light, 0.35);
    pendant(scene, 128, 26, true);
    // Where the bell's opening ends up, above and to the left of the hand; the arcs of sound
    // spread from here.
    const Pt mouth = hand + Pt{-9, -13};
    Canvas bell(17, 24);
    bell.solid(rect(7, 1, 3, 9), kWood)
        .solid(disc({8, 12}, 4) | polygon({{4, 12}, {12, 12}, {15, 20}, {1, 20}}), kAmber, 2)
        .fill(disc({9, 22}, 1), kSoot);
    // The bell is drawn upright and then turned so far that its handle comes to lie in the hand.
    // The angle, this offset and `mouth` belong together: change one and the others no longer fit.
    scene.pasteCentred(bell.rotated(145), static_cast<int>(hand.x) - 5, static_cast<int>(hand.y) - 7);
    for (int radius : {11, 16, 21}) scene.fill(arc(mouth, radius, 285, 365), kAmber.pale);
    return scene;
}

// Only finished scenes are entered, each under "intro/" and its function's name without "draw".
const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("intro/EmptyRoom", drawEmptyRoom);
    gallery.add("intro/Cell", drawCell);
    gallery.add("intro/Office", drawOffice);
    gallery.add("intro/Potatoes", drawPotatoes);
    gallery.add("intro/Archive", drawArchive);
    gallery.add("intro/Hearing", drawHearing);
    gallery.add("intro/Crack", drawCrack);
    gallery.add("intro/Bell", drawBell);
});

}  // namespace
}  // namespace kestrova::art::scene
