// The mole bait and the sounding charge. Their loose parts are pictures of their own, which vanish when used and
// uncover what the page shows beneath them; Papers.xml must place them where the pages leave room.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"
#include "story/Props.h"

namespace kestrova::art::props {
namespace {

// Paints a packet of bait and a charge in their successive states, together with the loose parts
// that lie on them. The states of one prop grow from a common base, blankPacket or chargeCase, so
// that nothing jumps when one page replaces another. The sealed charge is painted over the closed
// one, and the open charge starts again from the bare case. Loose parts repeat the measures of the
// page beneath, through shared shapes such as leadRun or through equal numbers, and the two must
// change together.
constexpr Argb kPacket = 0xFFC9B283;
constexpr Argb kPacketInk = 0xFF4A2A3A;
constexpr Ramp kBait{0xFF4E6A6A, 0xFF6F9490, 0xFF9CC0B4, 0xFFC4DED0, 0xFFE8F4E8};
constexpr Ramp kWorksYellow{0xFF4A3812, 0xFF96741E, 0xFFD0A52E, 0xFFE8C858, 0xFFF6E6A0};

// Holds what both sides of the packet share. The frame leaves 3 pixels at the sides and 7 above
// and below. The ribbed strip is put on the bottom edge alone, because the open packet loses its
// top; drawBaitLabel adds the upper one itself.
Canvas blankPacket() {
    Canvas packet = paperStock(90, 136, kPacket, 31);
    return packet.tint(rect(0, 131, 90, 5).striped(1, 0, 2), kSoot, 0.2).frame(3, 7, 84, 122, kPacketInk);
}

Canvas drawBaitLabel() {
    Canvas packet = blankPacket();
    packet.tint(rect(0, 0, 90, 5).striped(1, 0, 2), kSoot, 0.2).rect(3, 7, 84, 23, kPacketInk);
    packet.text(Type::RegularBold, tr("SEXTON'S\nFRIEND", "KÜSTERS\nFREUND"), 45, 10, kPacket, Align::Centre);
    const Shape mole = ellipse(32, 36, 24, 22) | polygon({{50, 38}, {63, 41}, {54, 48}});
    packet.fill(mole, kUmber)
        .fill(disc({63, 41}, 1.5) | star({36, 51}, 5, 5, 2) | star({54, 52}, 5, 5, 2), kStampRed.pale);
    // The mound covers the lower part of the mole. Its ellipse would reach down to row 71, so it
    // is cut off below row 60, where the ruled line closes it.
    packet.fill(ellipse(20, 53, 50, 18).frayed(1, 2) & rect(0, 0, 90, 61), kWood.mid).hline(50, 41, 3, kPacket);
    packet.fill(rect(13, 38, 3, 22) | rect(9, 43, 11, 3), kPacketInk).hline(7, 60, 76, kPacketInk);
    // The arrow is the mirror image of the one in drawOpenBait: its tip at column 82 answers to 7
    // there, as 89 - 82 is 7 on a packet 90 wide.
    return packet.fill(polygon({{74, 119}, {82, 123}, {74, 127}}) | rect(66, 122, 9, 3), kStampRed.mid);
}

Canvas drawOpenBait() {
    Canvas packet = blankPacket();
    // Clears the torn top. The rectangle starts outside the packet, so its frayed lower edge is
    // the one that shows, around row 6. The opening is painted afterwards, or it would be cleared
    // as well.
    packet.fill(rect(-9, -9, 108, 15).frayed(3, 2), kClear).fill(ellipse(9, 11, 72, 32), kWood.dark, kPaper.light);
    packet.text(Type::Small, tr("DO NOT TOUCH", "NICHT BERÜHREN"), 45, 48, kStampRed.dark, Align::Centre);
    // The mark left by the bellows has the same size and corners as the picture in
    // drawFullBellows, which therefore belongs at 20, 66. The spout is part of the page and stays
    // when the bellows go; its first two columns lie beneath them.
    const Shape bellows = roundRect(20, 66, 56, 40, 8);
    packet.tint(bellows, kSoot, 0.2).tint(bellows.blotched(0.4, 9, 3, 1), kSoot, 0.15);
    packet.solid(polygon({{74, 80}, {88, 83}, {88, 88}, {74, 91}}), kSteel);
    return packet.fill(polygon({{15, 119}, {7, 123}, {15, 127}}) | rect(15, 122, 9, 3), kStampRed.mid);
}

Canvas drawLoosePowder() {
    const Shape heap = blob({{1, 15}, {14, 7}, {29, 1}, {44, 8}, {57, 15}, {30, 22}});
    Canvas powder(60, 24);
    // Loose grains are scattered over the heap and up to two pixels around it, which breaks up its
    // smooth edge.
    return powder.rounded(heap, kBait, 5).fill(heap.grown(2).speckled(0.12, 1), kBait.pale);
}

Canvas drawFullBellows() {
    Canvas bellows(56, 40);
    bellows.rounded(roundRect(0, 0, 56, 40, 8), kPaper, 7).fill(dashedFrame({6, 7, 43, 25}), kPacketInk);
    bellows.text(Type::Small, tr("PRESS", "DRÜCKEN"), 28, 12, kPacketInk, Align::Centre);
    return bellows.fill(rect(18, 24, 15, 1) | polygon({{33, 21}, {38, 24}, {33, 27}}), kPacketInk);
}

/// The puff begins at the bellows' corner and settles beyond the spout.
Canvas drawDusting() {
    // Three clouds lie inside one another, and the inner ones are denser and paler. With the
    // corner at 20, 66 of the open packet, the mouth of the spout at column 88 falls on column 68
    // here, where the densest cloud begins. The picture then reaches beyond the packet's right
    // edge.
    Canvas dust(116, 44);
    dust.fill(ellipse(62, 0, 54, 44).speckled(0.12, 1), kBait.dark);
    return dust.fill(ellipse(66, 8, 38, 26).speckled(0.35, 2), kBait.mid)
        .fill(ellipse(68, 14, 22, 13).speckled(0.5, 3), kBait.pale);
}

// The lid of the closed charge and the hollow of the open one both use this box, so they coincide.
constexpr Box kHatch{50, 26, 92, 76};

Canvas chargeCase() {
    Canvas charge(150, 110);
    const Shape body = roundRect(1, 1, 148, 108, 6);
    charge.solid(body, kWorksYellow, 2).fill(rect(5, 88, 40, 14).striped(1, 1, 10, 5), kUmber);
    charge.text(Type::Small, tr("TESSALY SOUNDING CHARGE No. 6", "TESSALY LOTLADUNG Nr. 6"), 75, 10, kUmber,
                Align::Centre);
    const Pt dial{25, 44};
    charge.solid(disc(dial, 17), kSteel)
        .fill(disc(dial, 14), kPaper.pale)
        .fill(arc(dial, 13, 300, 360, 3), kStampRed.mid);
    // Twelve marks, 30 degrees apart, run from radius 11 to 13. The hand at 250 stops short of the
    // red stretch, which starts at 300.
    for (int hour = 0; hour < 12; ++hour) charge.line(polar(dial, 11, hour * 30), polar(dial, 13, hour * 30), kUmber);
    charge.line(dial, polar(dial, 11, 250), kSoot, 2).fill(tessalyDrop(25, 75), kUmber);
    // Rust and wear come last so that they also age the lettering and the dial. The rust keeps to
    // a border 4 pixels wide.
    return charge.tint(body.border(4).blotched(0.25, 6, 5, 3), kRust.dark, 0.7).wear(body, 0.8, 5);
}

Canvas drawClosedCharge() {
    Canvas charge = chargeCase();
    charge.solid(rect(kHatch), kWorksYellow).fill(rect(78, 44, 36, 2).repeated(7, 0, 6), kWorksYellow.deep);
    // The two repeats multiply into four holes, at columns 61 and 131 and rows 37 and 91. The
    // centre of a loose screw is at 8, 8, so the first one covers its hole when placed at 53, 29.
    return charge.fill(disc({61, 37}, 3).repeated(2, 70, 0).repeated(2, 0, 54), kSoot);
}

Canvas drawSealedCharge() {
    Canvas charge = drawClosedCharge();
    // The straps span columns 53 to 69 and 123 to 139 and so run centrally over the screw holes.
    // The seal at column 96 hangs midway between them and is painted after its wire.
    const Shape straps = rect(53, 22, 17, 87).repeated(2, 70, 0);
    charge.solid(straps, kOlive).fill(straps.shrunk(2).border().striped(0, 1, 3, 2), kOlive.pale);
    charge.fill(curve({{62, 60}, {80, 68}, {96, 66}, {112, 68}, {131, 60}}), kSteel.pale);
    return charge.solid(disc({96, 67}, 6), kSteel).fill(ring({96, 67}, 3), kSteel.deep);
}

Canvas drawScrew() {
    return Canvas(17, 17).solid(disc({8, 8}, 6.5), kSnow, 2).line({4, 11}, {12, 5}, kSteel.deep, 2);
}

/// In the order in which they must be cut.
constexpr Ramp kLeads[] = {kRiver, kStampRed, kSnow, kNight};

// Shared by the page and the loose leads so that their waves match. The page starts the run at
// column 94 and drawLead at -1, which puts the loose picture at column 95 and the top of its row.
Shape leadRun(int x, int y) {
    return ripple(x, y + 6, 44, 44, 2, 4);
}

Canvas drawOpenCharge() {
    const struct {
        int lead;
        std::string_view tag;
    } rows[] = {
        {2, tr("LOCK", "SCHLEUSE")}, {0, tr("SPRING", "QUELLE")}, {3, tr("SEA", "MEER")}, {1, tr("MILL", "MÜHLE")}};
    Canvas charge = chargeCase();
    charge.bevel(rect(kHatch), kSoot, kUmber, kWorksYellow.pale);
    // Four rows of 18 pixels fill the hatch of 76 with 2 to spare above and below, starting at
    // rows 28, 46, 64 and 82. The number in a row picks from kLeads, so the rows hang out of
    // cutting order: Wire0 belongs to the second.
    int y = kHatch.y + 2;
    for (const auto& [lead, tag] : rows) {
        const Shape run = leadRun(94, y);
        // The page shows the lead already cut. Columns 109 to 122 are left out and the two copper
        // ends put in the gap; the loose picture hides this until it vanishes.
        charge.fill(run - rect(109, y, 14, 18), kLeads[lead].light)
            .fill(run & rect(109, y + 7, 2, 2).repeated(2, 12, -2), kAmber.light);
        charge.solid(rect(137, y + 4, 3, 9), kAmber).rect(53, y + 3, 42, 11, kPaper.light);
        charge.text(Type::Tiny, tag, 74, y + 6, kSoot, Align::Centre);
        y += 18;
    }
    return charge;
}

Canvas drawLead(const Ramp& colour) {
    return Canvas(42, 17).bevel(leadRun(-1, 0), colour.pale, colour.light, colour.mid);
}

Canvas drawManual() {
    Canvas card = paperStock(130, 112, roundRect(0, 0, 130, 112, 3), kPaper.light, 33);
    card.rect(1, 1, 128, 14, kWorksYellow.mid);
    card.text(Type::Regular, tr("SOUNDING CHARGE No. 6", "LOTLADUNG Nr. 6"), 65, 4, kSoot, Align::Centre);
    // The river, read from left to right, gives the cutting order: the peak, the mill, the lock
    // and the waves stand in the same order as the SPRING, MILL, LOCK and SEA leads in kLeads.
    // Neither can be rearranged without the other.
    card.fill(stroke({{18, 84}, {36, 91}, {62, 93}, {90, 94}, {112, 96}}, 1, 4, 7) |
                  ripple(104, 85, 22, 7, 1, 2).repeated(4, 0, 4),
              kNight.pale);
    card.fill(polygon({{5, 92}, {14, 72}, {20, 82}, {17, 92}}), kInk);
    Shape wheel = ring({49, 86}, 7);
    // The spokes reach radius 8, one pixel beyond the ring, and stand out as paddles.
    for (int spoke = 0; spoke < 8; ++spoke) wheel |= line({49, 86}, polar({49, 86}, 8, spoke * 45));
    card.fill(wheel | rect(34, 76, 8, 12) | polygon({{32, 76}, {38, 70}, {43, 76}}), kInk);
    card.fill((rect(73, 84, 3, 14) | rect(66, 84, 8, 2)).symmetric(80), kInk);
    card.text(Type::Tiny, tr("MILL", "MÜHLE"), 44, 102, kInk, Align::Centre);
    card.text(Type::Tiny, tr("LOCK", "SCHLEUSE"), 81, 102, kInk, Align::Centre);
    return card.tint(ellipse(96, 40, 40, 30).frayed(4, 2) | disc({8, 104}, 9).frayed(2, 1), kAmber.dark, 0.2);
}

// The box passed with Poison covers rows 68 to 115, which the label leaves empty between its line
// at row 60 and the arrow at 119. The box for Manual covers rows 20 to 59, between the yellow
// heading and the map.
const Exhibit kExhibit([](Gallery& gallery) {
    addPaper(gallery, "Poison", drawBaitLabel, 4, {8, 68, 72, 48});
    gallery.add("papers/PoisonOpen", drawOpenBait);
    gallery.add("papers/PoisonPowder1", drawLoosePowder);
    gallery.add("papers/PoisonPowder2", drawFullBellows);
    gallery.add("papers/PoisonPowder3", drawDusting);
    addPaper(gallery, "TimeBomb", drawSealedCharge, 4);
    gallery.add("papers/TimeBombShut", drawClosedCharge);
    gallery.add("papers/TimeBombOpen", drawOpenCharge);
    gallery.add("papers/Screw", drawScrew);
    // The number is captured by value because the function may run after the loop has ended. It is
    // both the index into kLeads and the end of the name.
    for (int i = 0; i < 4; ++i) gallery.add("papers/Wire" + std::to_string(i), [i] { return drawLead(kLeads[i]); });
    addPaper(gallery, "Manual", drawManual, 4, {8, 20, 112, 40});
});

}  // namespace
}  // namespace kestrova::art::props
