// What the inspector watches the border with, and answers it with: monitors, scoreboard, rifles and their sights.

#include "kit/Kit.h"

namespace kestrova::art::border {
namespace {

constexpr int kRackWidth = 160;
constexpr int kRackHeight = 85;
constexpr int kLockWidth = 38;

/// Green for darts and red for live rounds, like the tags of their keys.
const Ramp& colourOf(bool tranq) {
    return tranq ? kRiver : kStampRed;
}

/// Muzzle to the left, towards the border.
Canvas drawGun(bool tranq) {
    Canvas gun(146, 36);
    const Ramp& furniture = tranq ? kOlive : kWood;
    // Both rifles share barrel, stock, guard and sight. Only the barrel's thickness and the
    // colours differ until the branch further down.
    gun.solid(rect(2, 13, 80, tranq ? 4 : 3), kSteel).rect(5, 10, 2, 3, kSteel.dark);
    const Shape stock = polygon(
        {{40, 17}, {98, 16}, {108, 18}, {142, 17}, {142, 33}, {136, 33}, {112, 24}, {105, 27}, {100, 22}, {44, 21}});
    gun.solid(stock, furniture)
        .fill(stock.shrunk(2).blotched(0.25, 12, 1, 3), furniture.dark)
        .rect(141, 17, 3, 17, kSoot);
    gun.solid(rect(72, 12, 28, 5), kSteel)
        .fill(arc({95, 23}, 4.5, 80, 280), kSteel.light)
        .vline(96, 23, 3, kSteel.pale);
    gun.rect(74, 9, 2, 3, kSteel.mid).rect(90, 9, 2, 3, kSteel.mid);
    // The three boxes are joined before shading, so that the sight reads as one body. The strip at
    // its front end carries the colour of the ammunition.
    gun.solid(rect(68, 5, 28, 4) | rect(62, 4, 8, 6) | rect(95, 4, 6, 6), kSteel).vline(62, 5, 4, colourOf(tranq).pale);
    if (tranq) {
        gun.solid(roundRect(16, 19, 26, 6, 2), kRiver)
            .rect(24, 19, 3, 6, kChalk)
            .fill(disc({50, 23}, 2.5), kChalk, kSoot);
    } else {
        gun.solid(rect(78, 22, 9, 5), kSteel)
            .line({97, 14}, {100, 19}, kSteel.pale)
            .fill(disc({100, 20}, 1.5), kSteel.pale);
        gun.rect(52, 13, 2, 9, kSteel.mid);
    }
    return gun;
}

/// A drawer lined with felt. The game lays the rounds into the tray at its lower left.
Canvas drawRack(bool tranq, bool selected) {
    const Ramp& colour = colourOf(tranq);
    Canvas rack(kRackWidth, kRackHeight);
    // The steel starts two columns before the canvas and ends two after it, so its side edges are
    // cut off and the drawer runs through from side to side.
    rack.solid(rect(-2, 3, kRackWidth + 4, 79), kSteel, 2).wear(rack.all(), 0.4, 3);
    const Shape felt = rect(2, 8, kRackWidth - 6, 69);
    const Argb lining = selected ? mix(colour.dark, colour.mid, 0.5) : colour.deep;
    rack.bevel(felt, kSoot, lining, kSteel.light).tint(felt.speckled(0.12, 5), kSoot, 0.2);

    const Canvas gun = drawGun(tranq);
    // The offset must equal the one the gun is pasted at below, or the shadow and the glowing
    // outline part from the rifle.
    const Shape outline = gun.silhouette().moved(6, 11);
    // The shadow goes down before the gun, which then covers most of it. A selected gun stays
    // where it is and only its shadow drops further, 4 rows instead of 2, which makes it look
    // lifted.
    rack.tint(outline.moved(1, selected ? 4 : 2), kSoot, 0.6).paste(gun, 6, 11);
    if (selected) rack.fill(outline.outline(), kAmber.pale).frame(1, 7, kRackWidth - 4, 71, kAmber.light);
    // The tray is 29 by 26, which leaves room for five rounds of 5 by 21 from drawRound side by
    // side.
    rack.bevel(rect(4, 40, 29, 26), kSoot, kSteel.deep, kSteel.mid);
    rack.solid(roundRect(44, 53, 102, 15, 2), kPaper).dot(47, 60, kInk).dot(142, 60, kInk);
    const std::string_view label = tranq ? tr("SLEEP DARTS", "BETÄUBUNG") : tr("LIVE ROUNDS", "SCHARFE MUN.");
    // Column 95 is the middle of the paper label, 44 plus half of 102.
    return rack.text(Type::RegularBold, label, 95, 57, colour.dark, Align::Centre);
}

/// A touch screen has no cursor to turn into a sight, so the rifle in hand shows one.
Canvas drawInHandMark() {
    constexpr Pt kCentre{132, 18};
    // As large as the whole rack, so the mark can be laid over it without an offset.
    Canvas mark(kRackWidth, kRackHeight);
    // The hairs lose their middle below, which leaves four strokes that cross the ring and an open
    // centre.
    const Shape hairs = line(kCentre - Pt{7, 0}, kCentre + Pt{7, 0}) | line(kCentre - Pt{0, 7}, kCentre + Pt{0, 7});
    return mark.fill(ring(kCentre, 5) | (hairs - disc(kCentre, 2)), kAmber.pale);
}

enum class Key { Absent, Inserted, Turned };

/// The front of the drawer, which is all that shows while it is locked.
Canvas drawLock(bool tranq, Key key) {
    const Ramp& colour = colourOf(tranq);
    constexpr Pt kBarrel{19, 42};
    Canvas lock(kLockWidth, kRackHeight);
    // Wider than the canvas on purpose: the right-hand corners fall outside, so only the left side
    // of the front is rounded.
    lock.solid(roundRect(1, 1, kLockWidth + 6, kRackHeight - 2, 4), kSteel, 2).wear(lock.all(), 0.5, 8);
    for (int y : {6, 77}) lock.fill(disc({7, y}, 1) | disc({31, y}, 1), kSteel.pale);
    lock.solid(rect(4, 12, 31, 11), colour);
    lock.text(Type::Tiny, tranq ? tr("DART", "PFEIL") : tr("LIVE", "SCHARF"), 20, 15, kChalk, Align::Centre);
    lock.fill(ring(kBarrel, 13, 2), colour.light).solid(disc(kBarrel, 9), kAmber);
    lock.fill(rect(8, 62, 23, 1).repeated(4, 0, 3), kSteel.deep);
    // Without a key the bare keyhole completes the picture. Everything after this draws the key
    // and its tag.
    if (key == Key::Absent) return lock.fill(disc(kBarrel - Pt(0, 2), 2.5) | rect(18, 41, 3, 7), kSoot);

    const bool turned = key == Key::Turned;
    // Both shapes are 5 by 23 or 23 by 5 and centred on the barrel at {19, 42}, so the key seems
    // to turn on the spot.
    const Shape bow = turned ? roundRect(8, 40, 23, 5, 2) : roundRect(17, 31, 5, 23, 2);
    lock.tint(bow.moved(2, 2), kSoot, 0.5).fill(bow, kSteel.pale, kSteel.deep).fill(bow.rim(1, 1), kSteel.light);
    // The tag hangs straight down in either state, from the lower end of an upright key or from
    // the left end of a turned one. Its string takes 7 rows and the tag starts right under it, at
    // row 59 or 51.
    const int x = turned ? 10 : 19;
    const int y = turned ? 44 : 52;
    return lock.vline(x, y, 7, kChalk).solid(roundRect(x - 4, y + 7, 9, 13, 2), colour).dot(x, y + 9, kSoot);
}

Canvas drawRound(bool tranq) {
    // Both kinds fill the same 5 by 21 canvas with the point at the top, so one can stand in the
    // place of the other.
    if (tranq) {
        Canvas dart(5, 21);
        dart.vline(2, 0, 6, kSteel.pale).bevel(rect(1, 6, 3, 9), kChalk, kSteel.pale, kSteel.light);
        return dart.rect(1, 9, 3, 3, kAmber.light).fill(polygon({{2, 14}, {4, 20}, {0, 20}}), kRiver.pale);
    }
    Canvas round(5, 21);
    round.bevel(polygon({{2, 0}, {3, 3}, {3, 6}, {1, 6}, {1, 3}}), kStampRed.pale, kStampRed.light, kStampRed.mid);
    return round.bevel(rect(0, 8, 5, 13) | rect(1, 7, 3, 1), kAmber.pale, kAmber.mid, kAmber.dark)
        .hline(0, 19, 5, kAmber.deep);
}

/// Open in the middle, so that the man aimed at can be seen.
Canvas drawScope(bool tranq) {
    constexpr Pt kMiddle{15, 15};
    // Taking a disc out of the full cross leaves only the outer ends as ticks. The small cross
    // added last covers five pixels in the very centre, which exists because the canvas has an odd
    // size.
    const Shape ticks = (rect(15, 1, 1, 29) | rect(1, 15, 29, 1)) - disc(kMiddle, 6);
    Canvas scope(31, 31);
    scope.fill(ring(kMiddle, 13, 1), tranq ? kRiver.pale : kStampRed.light, kSoot).fill(ticks, kSoot);
    return scope.fill(rect(15, 14, 1, 3) | rect(14, 15, 3, 1), tranq ? kRiver.mid : kSignal);
}

Canvas drawBulletHoles() {
    Canvas holes(32, 8);
    for (int i = 0; i < 4; ++i) {
        // One hole in each cell of 8 columns, with centres at 4, 12, 20 and 28. The index also
        // goes into the speckle, to vary the chipped edge from hole to hole.
        const Pt middle(8 * i + 4, 4);
        holes.fill(disc(middle, 3).speckled(0.35, i), kConcrete.dark).fill(disc(middle, 1), kSoot);
    }
    return holes;
}

// Ordered from dark to light. The palette and the noise both read it, so the static keeps to the
// colours of the swatches.
constexpr Argb kPhosphor[] = {kRiver.deep, kRiver.dark, kRiver.mid, kRiver.light};

Canvas drawCamPalette() {
    Canvas palette(40, 10);
    for (int i = 0; i < 4; ++i) palette.rect(10 * i, 0, 10, 10, kPhosphor[i]);
    return palette;
}

Canvas drawCamNoise() {
    Canvas snow(128, 96);
    return snow.paint(snow.all(), [](int x, int y, Argb) {
        // The first term gives specks two columns wide, the second depends on the row alone and
        // lightens or darkens bands of three rows. The weights add up to 4, the number of colours,
        // so noise below 1 keeps the index within 0 to 3: values of 0.9 and 0.5 give 2.52 + 0.6 =
        // 3.12, the lightest.
        return kPhosphor[static_cast<int>(noise(x / 2, y, 1) * 2.8 + noise(0, y / 3, 2) * 1.2)];
    });
}

/// An enamel board with a window for each figure. The game writes into them.
Canvas drawScoreboard() {
    Canvas board(180, 24);
    board.solid(roundRect(29, 1, 150, 22, 2), kSteel);
    // The second window ends at column 178, flush with the board. Moving either window means
    // moving what the game writes there.
    for (const Box window : {Box{31, 1, 63, 22}, Box{98, 4, 81, 16}}) {
        board.bevel(rect(window), kSoot, kNight.deep, kSteel.mid);
    }
    return board;
}

const Exhibit kExhibit([](Gallery& gallery) {
    for (const bool tranq : {true, false}) {
        const std::string kind = tranq ? "Tranq" : "Kill";
        // The lambdas copy the loop variable, so each keeps its own kind however late it is
        // called. The resting state comes first, the selected one second.
        gallery.add("Rifle" + kind, [=] { return stacked({drawRack(tranq, false), drawRack(tranq, true)}); });
        gallery.add("RifleLock" + kind, [=] {
            return sideBySide(
                {drawLock(tranq, Key::Absent), drawLock(tranq, Key::Inserted), drawLock(tranq, Key::Turned)});
        });
        gallery.add("RifleBullet" + kind, [=] { return drawRound(tranq); });
        gallery.add("CursorScope" + kind, [=] { return drawScope(tranq); });
    }
    // Given twice to match the two states of the rifle pictures, so the mark sits in the same
    // place in both.
    gallery.add("RifleSelOver", [] { return stacked({drawInHandMark(), drawInHandMark()}); });
    gallery.add("BulletHoles", drawBulletHoles);
    gallery.add("BorderCamPalette", drawCamPalette);
    gallery.add("BorderCamNoise", drawCamNoise);
    gallery.add("EndlessScore", drawScoreboard);
});

}  // namespace
}  // namespace kestrova::art::border
