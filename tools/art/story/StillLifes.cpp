// Things left lying, seen from close by.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"
#include "story/Buildings.h"
#include "story/Folk.h"
#include "story/Furniture.h"
#include "story/Props.h"

namespace kestrova::art::scene {
namespace {

// Planks cover the whole canvas, so the still lifes laid on it need no other background.
Canvas tabletop(const Ramp& wood) {
    Canvas scene(kWidth, kHeight);
    planks(scene, scene.all(), wood, 37);
    return scene;
}

// Seen from straight above, as nested discs on one centre. The second shadow has to fall between
// saucer and cup: after the saucer, so it shows on it, and before the cup, so it does not darken
// it.
void teacup(Canvas& scene, int x, int y) {
    castShadow(scene, disc({x + 3, y + 3}, 21));
    scene.rounded(disc({x, y}, 21), kSnow, 3).fill(ring({x, y}, 18), kNight.pale);
    castShadow(scene, disc({x + 3, y + 3}, 13));
    scene.fill(disc({x, y}, 13) | roundRect(x + 11, y - 2, 10, 5, 2), kSnow.pale, kSnow.deep)
        .fill(disc({x, y}, 10), kRust.dark)
        .fill(arc({x, y}, 7, 290, 350), kRust.pale);
}

// Sheet, envelope and windlass get canvases of their own so they can be drawn upright and turned
// as a whole by lay. The envelope goes down after the sheet and covers its lower corner.
Canvas drawLetter() {
    Canvas scene = tabletop(kWood);
    const Shape cloth = polygon({{0, 0}, {96, 0}, {0, 104}});
    castShadow(scene, cloth.moved(2, 2));
    // Two crossing sets of diagonal stripes make the check. Where they cross, the tint is applied
    // twice and reaches about 0.58 instead of 0.35.
    scene.fill(cloth, kPaper.light)
        .tint(cloth.striped(1, 1, 16, 8), kNight.light, 0.35)
        .tint(cloth.striped(1, -1, 16, 8), kNight.light, 0.35);
    teacup(scene, 34, 34);
    Canvas sheet = paperStock(72, 94, kPaper.pale, 3);
    sheet.fill(corvaneRoad(36, 14), kStampRed.dark)
        .fill(smallPrint({8, 30, 58, 40}, 5, 1, 3), kInk)
        .fill(signature(32, 80, 30, 2), props::kPenBlue);
    // The tint darkens the middle third of the 94 rows, 31 to 61, so the sheet looks as if it had
    // been folded in three.
    lay(scene, sheet.tint(rect(0, 31, 72, 31), kSoot, 0.06), 140, 58, 7);
    Canvas envelope = paperStock(92, 54, 0xFFC9A972, 4);
    // The mirror axis is 45.5 because the 92 columns run from 0 to 91. The lower seams stop at the
    // flap's edge, and the seal then covers the flap's tip.
    envelope.fill(polyline({{1, 1}, {46, 31}, {90, 1}}) | line({1, 52}, {34, 24}).symmetric(45.5), kWood.light);
    envelope.solid(disc({46, 30}, 10).frayed(1, 1), kStampRed)
        .fill(corvaneRoad(46, 30) & disc({46, 30}, 8), kStampRed.deep);
    lay(scene, envelope, 98, 112, -9);
    Canvas windlass(64, 92);
    // The square hole is cut from the outline rather than painted, so the table shows through it.
    // It is 9 wide in a 21 wide plate, which leaves 6 pixels of iron on either side.
    const Shape iron =
        (polyline({{12, 20}, {12, 74}, {18, 82}, {58, 82}}, 6) | roundRect(2, 2, 21, 21, 3)) - rect(8, 8, 9, 9);
    windlass.solid(iron, kSteel, 2)
        .tint(iron.blotched(0.25, 5, 7, 2), kRust.mid, 0.6)
        .solid(roundRect(28, 77, 33, 10, 3), kAmber, 2);
    lay(scene, windlass, 202, 96, 14);
    glow(scene, {120, 76}, {110, 84}, 0.14);
    gloom(scene, {122, 80}, {92, 66}, 0.65, kSoot);
    return scene;
}

Canvas drawRedCoat() {
    Canvas scene = room(kConcrete.light, kConcrete.mid, kWood, 118);
    // The view is a full-size canvas although the window is only 62 by 52. Its dam is therefore
    // placed near the top left, in the window's own coordinates.
    Canvas view = sky({kSnow.dark, kSnow.light}, 20);
    dam(view, {-30, 20, 130, 44});
    window(scene, {150, 14, 62, 52}, view);
    scene.fill(rect(22, 16, 56, 36), 0xFF36577F)
        .fill(polygon({{34, 21}, {41, 21}, {46, 32}, {66, 47}, {32, 47}}).border() | rect(24, 25, 9, 1), kSnow.light);
    table(scene, {110, 88, 124, 18}, 152, kWood);
    // The sheet is 32 wide at the back and 40 at the front, to lie flat on a table seen at an
    // angle.
    scene.fill(polygon({{132, 93}, {164, 93}, {168, 104}, {128, 104}}), kPaper.pale)
        .fill(smallPrint({135, 95, 28, 5}, 2, 1, 1), kPaper.dark)
        .hline(148, 102, 14, kInk);
    scene.line({160, 101}, {176, 97}, kSoot, 2).dot(159, 101, kAmber.light);
    const Shape roll = line({180, 92}, {220, 100}, 8);
    scene.fill(roll, kNight.pale, kNight.dark)
        .fill(roll.rim(0, -2), kSnow.light)
        .fill(disc({220, 100}, 3), kSnow.pale)
        .fill(ring({220, 100}, 1.5), kNight.dark)
        .line({199, 92}, {197, 99}, kStampRed.mid);
    castShadow(scene, ellipse(42, 144, 76, 12));
    // The chair comes before the coat that hangs over it, so that the coat hides most of the
    // frame.
    scene.solid(rect(56, 54, 4, 96).repeated(2, 36, 0) | rect(56, 136, 40, 2), kWood)
        .solid(roundRect(54, 52, 44, 8, 3), kWood);
    // The two hem corners are listed twice, which pulls the curve into a corner there instead of
    // rounding it off.
    const Shape body = blob({{66, 58},
                             {86, 58},
                             {102, 64},
                             {102, 96},
                             {106, 130},
                             {106, 130},
                             {76, 134},
                             {47, 131},
                             {47, 131},
                             {50, 96},
                             {50, 64}});
    const Shape sleeves =
        stroke({{52, 68}, {44, 92}, {43, 120}}, 12, 12, 10) | stroke({{100, 68}, {108, 92}, {107, 118}}, 12, 12, 10);
    scene.rounded(body, kStampRed, 6)
        .fill(curve({{64, 80}, {62, 106}, {60, 131}}, 2) | curve({{88, 84}, {90, 108}, {93, 131}}, 2) |
                  line({76, 104}, {76, 133}),
              kStampRed.dark);
    // The pale band is a strip across the whole canvas, cut to the coat by the intersection, so it
    // follows the body if the outline changes. The cuffs further down are made the same way.
    scene.fill(body & rect(0, 76, kWidth, 4), kSnow.light)
        .solid(rect(58, 98, 37, 5), kStampRed)
        .fill(disc({62, 100}, 1).repeated(2, 28, 0), kAmber.light);
    // The sleeves go on after the body and its band. The dark outline comes first and remains
    // visible as an edge between red and red.
    scene.fill(sleeves.outline(), kStampRed.deep)
        .rounded(sleeves, kStampRed, 3)
        .fill(sleeves & rect(0, 110, kWidth, 3), kSnow.light);
    // The collar is last because it covers the top of the body and the chair back.
    scene.solid(polygon({{64, 54}, {88, 54}, {92, 65}, {76, 68}, {60, 65}}), kStampRed);
    gloom(scene, {110, 92}, {82, 60}, 0.6);
    return scene;
}

Canvas drawRifle() {
    Canvas scene = tabletop(kWood);
    scene.rect(0, 0, kWidth, 30, kSteel.mid)
        .fill(rect(0, 0, kWidth, 30).striped(0, 1, 8, 2), kSteel.dark)
        .solid(rect(-2, 28, 244, 5), kSteel);
    castShadow(scene, rect(0, 34, kWidth, 5));
    for (int x : {24, 52}) {
        // The test tells the two knobs apart: x = 24 gets the red one, x = 52 the other.
        const Ramp& knob = x < 40 ? kStampRed : kRiver;
        scene.solid(rect(x - 10, 52, 21, 8), kSteel).solid(rect(x - 2, 42, 5, 10) | disc({x, 40}, 6), knob, 2);
    }
    // Drawn level on its own canvas and turned by lay. Barrel and trigger come first, then the
    // wood that overlaps the barrel's lower edge, then the fittings that sit on the wood.
    Canvas rifle(224, 44);
    const Shape stock = polygon(
        {{2, 20}, {44, 20}, {58, 22}, {70, 17}, {168, 17}, {168, 22}, {84, 27}, {66, 28}, {58, 34}, {48, 30}, {4, 42}});
    rifle.solid(ring({78, 29}, 6) | line({77, 27}, {75, 32}) | rect(70, 14, 150, 4) | rect(214, 10, 2, 4), kSteel)
        .solid(stock, kRust, 2)
        .tint(stock.blotched(0.25, 20, 1.5, 1), kSoot, 0.2);
    rifle.solid(rect(68, 12, 42, 7) | rect(92, 27, 16, 7) | rect(152, 13, 4, 11) | rect(1, 20, 3, 22), kSteel)
        .solid(line({76, 15}, {72, 23}, 2) | disc({72, 24}, 2), kSnow);
    // The two mounts fill rows 8 to 11, exactly the gap between the tube, which ends at row 7, and
    // the metal below, which starts at row 12.
    rifle.solid(rect(72, 4, 44, 4) | roundRect(64, 2, 12, 8, 1) | roundRect(110, 1, 16, 9, 1) |
                    rect(82, 8, 3, 4).repeated(2, 20, 0),
                kSteel);
    // The strap is painted before the rifle and passes beneath it; the string of the tag is
    // painted after it and lies on top.
    scene.fill(curve({{30, 114}, {70, 132}, {130, 116}, {164, 80}}, 4), kOlive.mid, kOlive.deep);
    lay(scene, rifle, 120, 88, -10);
    scene.fill(curve({{87, 106}, {96, 122}, {112, 126}, {126, 131}}), kPaper.pale);
    Canvas tag = props::luggageTag(54, 26, 0xFFE0C68C);
    lay(scene, tag.fill(smallPrint({16, 5, 22, 16}, 5, 1, 1), kInk).fill(ring({44, 14}, 6, 2), kStampRed.mid), 146, 135,
        10);
    Canvas shell(16, 7);
    lay(scene, shell.solid(rect(1, 1, 11, 5) | rect(11, 2, 4, 3), kAmber), 202, 116, 35);
    gloom(scene, {120, 92}, {94, 54}, 0.65, kSoot);
    return scene;
}

Canvas drawBadge() {
    Canvas scene = tabletop(kWood);
    // The tunic spans 48 to 192, so its middle is 120. Collar, pockets and shoulder pieces are
    // given for the left half and mirrored about that column; moving the tunic means moving the
    // axis too.
    const Shape tunic = roundRect(48, 18, 144, 128, 9);
    castShadow(scene, tunic.moved(5, 8));
    // The copy five rows lower shows as a thick edge beneath the tunic and makes it look like
    // folded cloth.
    scene.solid(tunic.moved(1, 5), kRiver).rounded(tunic, kRiver, 5).tint(tunic.striped(1, 1, 3), kSoot, 0.07);
    scene.fill(blob({{96, 14}, {120, 11}, {144, 14}, {120, 48}}), kRiver.deep)
        .line({122, 48}, {122, 145}, kRiver.deep)
        .line({113, 52}, {113, 145}, kRiver.dark);
    const Shape collar = polygon({{96, 13}, {119, 46}, {100, 58}, {84, 24}}).symmetric(120);
    castShadow(scene, collar.moved(1, 3));
    scene.solid(collar, kRiver, 2)
        .fill(polygon({{98, 38}, {106, 35}, {111, 44}, {102, 50}}).symmetric(120), kStampRed.dark);
    scene.solid(polygon({{52, 28}, {80, 22}, {82, 31}, {54, 37}}).symmetric(120), kRiver)
        .solid(rect(62, 94, 38, 36).symmetric(120), kRiver);
    scene.solid(polygon({{60, 90}, {101, 90}, {101, 99}, {80, 105}, {60, 99}}).symmetric(120), kRiver);
    scene.solid(
        disc({118, 66}, 3.5).repeated(3, 0, 30) | disc({80, 98}, 2.5).symmetric(120) | disc({76, 27}, 2).symmetric(120),
        kAmber);
    const Pt middle{160, 72};
    castShadow(scene, star(middle + Pt{2, 3}, 14, 23, 19));
    scene.solid(star(middle, 14, 23, 19), kAmber, 2).bevel(disc(middle, 15), kAmber.deep, kAmber.dark, kAmber.pale);
    // The same device twice, dark and then pale one pixel up and to the left, so that it seems
    // raised from the metal.
    scene.fill(corvaneRoad(161, 73), kAmber.deep).fill(corvaneRoad(160, 72), kAmber.pale);
    gloom(scene, {140, 76}, {76, 62}, 0.65, kSoot);
    // The glint sits on the badge's edge: 13 left and 15 up of its middle is about 20 pixels,
    // between the star's radii of 19 and 23.
    return scene.fill(star({147, 57}, 4, 6, 1), kPaper.pale);
}

// The pages are as large as the cover but sit one pixel right and two down, so a pale edge shows
// on those sides. Device and lettering are centred on column 19, the middle of the cover beyond
// the spine line at 3.
Canvas hollmarkPassport() {
    const Arms& arms = armsOf("Hollmark");
    const Argb cover = mix(arms.colour, kNight.mid, 0.45);
    Canvas passport(36, 48);
    passport.fill(roundRect(1, 2, 35, 46, 2), kPaper.light)
        .bevel(roundRect(0, 0, 35, 46, 2), mix(cover, kChalk, 0.3), cover, kNight.dark);
    passport.vline(3, 1, 44, kNight.mid).fill(arms.device(19, 19), kSnow.pale);
    return passport.rect(10, 33, 19, 2, kSnow.light).hline(13, 38, 13, kSnow.light);
}

// Works from the outside in: landscape, wall with two windows cut out, seat, passports. The
// mountains fill everything below their ridge, and the wall and seat must cover the rest of them.
Canvas drawPassports(int count) {
    Canvas scene = sky({kPlum.light, kStampRed.pale, kAmber.pale}, 30);
    mountains(scene, 36, 22, kNight.pale, 24, 5);
    // The firs are rooted from row 36 down, just under the window openings, which end at row 35.
    // Their crowns show and their feet stay hidden.
    firs(scene, rect(0, 36, kWidth, 6), 0.03, 12, kRiver.dark, kRiver.mid);
    scene.solid(rect(-2, -2, 244, 164) - roundRect(8, 4, 106, 32, 6).symmetric(119.5), kPaper);
    const Shape back = roundRect(10, 44, 220, 50, 10), seat = roundRect(2, 80, 236, 74, 12);
    scene.rect(0, 100, kWidth, 60, kSoot).fill(roundRect(7, 40, 226, 60, 12).border(2), kSteel.pale);
    scene.rounded(back, kRust, 7).fill(back.shrunk(3).striped(1, 0, 20), kRust.dark).rounded(seat, kRust, 7);
    // Pleats are 20 apart at the top and 22 at the bottom, so they fan out towards the viewer.
    for (int pleat = -5; pleat <= 5; ++pleat) scene.line({120 + pleat * 20, 84}, {120 + pleat * 22, 150}, kRust.dark);
    scene.wear(seat | back, 1, 3);
    scene.solid(rect(192, 54, 18, 14), kWood).fill(dashedFrame({193, 55, 16, 12}), kWood.pale);
    // Six passports 42 apart would put the outer ones at 15 and 225, and at 36 wide they would run
    // off the canvas. With 34 they sit at 35 and 205, slightly overlapping.
    const int step = count > 4 ? 34 : 42;
    for (int i = 0; i < count; ++i)
        lay(scene, hollmarkPassport(), 120 + (2 * i - count + 1) * step / 2, 112 + i % 2 * 7,
            (i * 7 + count * 3) % 19 - 9);
    gloom(scene, {120, 84}, {104, 76}, 0.5, kSoot);
    return scene;
}

// The names carry the count, Passport1 to Passport6. `count` is captured by value so that the
// entries keep their own number; a reference would dangle once the loop ends.
const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("intro/Letter", drawLetter);
    gallery.add("intro/RedCoat", drawRedCoat);
    gallery.add("intro/Rifle", drawRifle);
    gallery.add("intro/Badge", drawBadge);
    for (int count = 1; count <= 6; ++count)
        gallery.add("intro/Passport" + std::to_string(count), [count] { return drawPassports(count); });
});

}  // namespace
}  // namespace kestrova::art::scene
