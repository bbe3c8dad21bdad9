// How a member of the family fares. The icons overlap when there are several, so each is an opaque tile, and its
// ground colour alone tells it from the others.

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

// The middle of the tile, which covers columns 2 to 27. The head, columns 8 to 21, and the grid of
// features, columns 10 to 19, share it, so moving one of them means moving all.
constexpr double kAxis = 14.5;

Shape tileShape() {
    return roundRect(2, 1, 26, 26, 4);
}

Canvas tile(const Ramp& ground) {
    return Canvas(30, 30).fill(tileShape(), ground.dark, kSoot).fill(tileShape().border(), ground.mid);
}

/// A head in a knitted cap, which could be anyone's of the household. `features` is a grid ten wide, from the brows
/// down.
Canvas portrait(const Ramp& ground, const Ramp& skin, std::string_view features) {
    Canvas icon = tile(ground);
    // The shoulders run past the bottom of the tile; cutting them to the shrunken shape keeps its
    // border visible.
    icon.fill(ellipse(5, 22, 20, 12) & tileShape().shrunk(), ground.deep);
    // Mirrored about 14.5, the ear at x 7 gets its partner at x 22, so both touch the head.
    icon.fill(rect(7, 13, 1, 3).symmetric(kAxis), skin.mid);
    icon.bevel(ellipse(8, 5, 14, 19), skin.pale, skin.light, skin.mid);
    // Cut off below row 9, the cap has a straight brim and leaves row 11, where the features
    // begin, free.
    const Shape cap = ellipse(7, 3, 16, 14) & rect(0, 0, 30, 10);
    icon.fill(cap, kWood.mid).fill(cap.striped(1, 0, 2) & rect(0, 7, 30, 3), kWood.light);
    return icon.grid(10, 11, features,
                     {{'#', kSoot}, {'b', skin.deep}, {'s', skin.mid}, {'r', kStampRed.pale}, {'w', kPaper.pale}});
}

Canvas drawHappy() {
    return portrait(kAmber, kSkin, R"(
        ..........
        .##....##.
        #..#..#..#
        .....s....
        rr...s..rr
        rr..ss..rr
        .b......b.
        ..bwwwwb..
        ...bbbb...)");
}

Canvas drawOk() {
    return portrait(kRiver, kSkin, R"(
        bbb....bbb
        ..........
        w#w....w#w
        sss..s.sss
        .....s....
        ....ss....
        ..........
        ..........
        ...bbbb...
        ....ss....)");
}

Canvas drawSad() {
    Canvas icon = portrait(kPlum, kSkin, R"(
        ..b....b..
        bb......bb
        ..........
        ###..s.###
        .....s....
        ....ss....
        ..........
        ...bbbb...
        ..b....b..)");
    // The tear starts at row 15, right under the outer end of the eye, which the grid puts at x 19
    // in row 14.
    return icon.vline(19, 15, 2, kSnow.pale).rect(19, 17, 2, 2, kNight.pale);
}

Canvas drawCold() {
    Canvas icon = portrait(kNight, kSnow, R"(
        .bb....bb.
        ..........
        ###....###
        .....s....
        ....rr....
        ....rr....)");
    // The scarf covers the face from row 18 down, so the features above stop at row 16 and have no
    // mouth.
    const Shape scarf = roundRect(6, 18, 18, 6, 2) | rect(17, 22, 4, 4);
    icon.fill(scarf, kNight.light).fill(scarf.striped(1, 1, 4, 2), kNight.pale);
    // Drawn around the origin, so that each move below names the centre of a flake.
    const Shape flake = rect(-1, 0, 3, 1) | rect(0, -1, 1, 3);
    return icon.fill(flake.moved(5, 6) | flake.moved(24, 5) | flake.moved(24, 15) | flake.moved(5, 16), kSnow.pale);
}

Canvas drawSick() {
    // Leaves out kOlive.dark, the ground of the tile, and ends in chalk, so that the face stands
    // out from a ground of the same colour.
    constexpr Ramp kSallow{kOlive.deep, kOlive.mid, kOlive.light, kOlive.pale, kChalk};
    Canvas icon = portrait(kOlive, kSallow, R"(
        .bb....bb.
        ..........
        ###....###
        s#s..s.s#s
        .s...s..s.
        ....rr....
        ..........
        ..........
        ...bbb....)");
    // The thermometer starts beside the mouth, which ends at x 15; the red covers the first half
    // of its length.
    return icon.line({16, 20}, {24, 17}, kPaper.pale, 2).line({16, 20}, {20, 18}, kSignal);
}

Canvas drawVerySick() {
    Canvas icon = portrait(kStampRed, kPaper, R"(
        ..........
        sss....sss
        bsb....bsb
        s#s..s.s#s
        r....s...r
        rr..ss..rr
        ..........
        ....##....
        ...####...
        ....##....)");
    // The compress covers rows 7 to 11, and with them the brim of the cap and the first row of
    // features, which is therefore left blank.
    icon.bevel(rect(7, 7, 16, 5), kSnow.pale, kSnow.light, kSnow.dark).hline(10, 9, 8, kSnow.mid);
    return icon.vline(24, 11, 3, kSnow.light).vline(5, 14, 3, kSnow.light);
}

/// A candle that has gone out.
Canvas drawDead() {
    Canvas icon = Canvas(30, 30).fill(tileShape(), kSoot, kSoot).fill(tileShape().border(), kConcrete.dark);
    // The smoke rises from the top of the wick at row 12, and the wick ends where the wax begins
    // at row 14.
    icon.fill(curve({{15, 12}, {13, 9}, {17, 6}, {15, 3}}), kConcrete.mid).vline(15, 12, 2, kConcrete.light);
    icon.bevel(rect(12, 14, 6, 8), kConcrete.pale, kConcrete.light, kConcrete.mid).vline(11, 15, 3, kConcrete.pale);
    return icon.fill(ring({22, 20}, 2) | rect(8, 22, 14, 1) | rect(10, 23, 10, 1), kAmber.dark);
}

/// An empty bowl.
Canvas drawHungry() {
    Canvas icon = tile(kRust);
    icon.bevel((ellipse(5, 5, 20, 18) & rect(0, 14, 30, 9)) | rect(11, 22, 8, 2), kSnow.light, kSnow.mid, kSnow.deep);
    // The rim spans rows 10 to 17 and so hides the straight cut of the bowl at row 14.
    icon.fill(ellipse(5, 10, 20, 8), kSnow.pale).fill(ellipse(6, 11, 18, 6), kSteel.dark);
    icon.line({16, 14}, {23, 5}, kWood.pale, 2).fill(ellipse(12, 13, 6, 4), kWood.pale);
    return icon.rect(9, 19, 2, 1, kSteel.deep);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("Emotions", [] {
        // The tiles are stacked in the order given here.
        return stacked(
            {drawHappy(), drawOk(), drawSad(), drawCold(), drawSick(), drawVerySick(), drawDead(), drawHungry()});
    });
});

}  // namespace
}  // namespace kestrova::art
