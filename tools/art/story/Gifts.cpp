// Money, keys and the small things that people push through the slot.

#include "night/Tokens.h"
#include "papers/Heraldry.h"
#include "papers/Stationery.h"
#include "story/Props.h"

namespace kestrova::art::props {
namespace {

// Shared by the mitten and the jersey in the photograph, so that their wool matches.
constexpr Ramp kWool{0xFF1F2A3A, 0xFF33455E, 0xFF4D6585, 0xFF7A93AE, 0xFFB4C5D2};

// The engraving is layered inside the oval: the sky lines, the two banks, then the wall across
// them. Shapes that could reach past the oval are cut to it.
Canvas drawBanknote(int value, const Ramp& ink) {
    const std::string figure = std::to_string(value);
    const Argb stock = mix(ink.pale, kPaper.pale, 0.5);
    Canvas note = paperStock(108, 52, stock, value);
    note.frame(3, 3, 102, 46, ink.mid, 4).fill(ripple(4, 4, 100, 4, 0.9).repeated(2, 0, 42), ink.pale);
    note.tint(rect(7, 7, 94, 38).striped(1, 1, 3), ink.light, 0.3);
    const Shape oval = ellipse(44, 9, 55, 34);
    const Shape wall = polygon({{48, 20}, {94, 20}, {82, 38}, {60, 38}});
    note.fill(oval, stock).fill(oval & rect(44, 16, 55, 27).striped(0, 1, 2), ink.light);
    // One bank is drawn and mirrored about 71, the middle column of the oval, which spans 44 to
    // 98.
    note.fill(oval & polygon({{40, 10}, {50, 17}, {62, 42}, {40, 42}}).symmetric(71), ink.dark);
    note.fill(wall, stock, ink.dark)
        .fill(wall.striped(1, 0, 4), ink.mid)
        .fill(rect(62, 16, 3, 4).symmetric(71), ink.dark);
    note.fill(oval.border(), ink.deep).fill(star({24, 23}, 14, 14, 12), ink.dark);
    note.text(Type::TallBold, figure, 25, 18, kPaper.pale, Align::Centre);
    note.text(Type::Tiny, "KALVORIA", 25, 39, ink.deep, Align::Centre);
    // The faint line at 54, half of the 108 pixels of width, is the crease.
    return note.tint(rect(54, 0, 1, 52), kSoot, 0.1);
}

// Drawn at 28 by 13 and doubled to 56 by 26, about half the open note each way. The paper is mixed
// as in drawBanknote, so both look like the same note.
Canvas drawFoldedBanknote(int value, const Ramp& ink) {
    Canvas note = paperStock(28, 13, mix(ink.pale, kPaper.pale, 0.5), value);
    note.frame(1, 1, 26, 11, ink.mid).fill(ellipse(14, 3, 11, 7), ink.mid).hline(16, 5, 7, ink.pale);
    return note.text(Type::Tiny, std::to_string(value), 8, 4, ink.deep, Align::Centre).scaled(2);
}

Canvas drawRifleKey(std::string_view word, const Ramp& tagColour) {
    Canvas key(44, 72);
    // The teeth are 3 pixels high and repeat every 7, at 42, 49 and 56.
    const Shape blade =
        rect(9, 24, 6, 38) | polygon({{9, 62}, {14, 62}, {11, 67}}) | rect(15, 42, 3, 3).repeated(3, 0, 7);
    key.solid((disc({12, 17}, 10) | blade) - disc({12, 12}, 3), kSteel, 2).vline(11, 28, 34, kSteel.deep);
    // The gap in the ring lets the head of the key show there, so the ring seems to pass through
    // it. The tag is painted afterwards, over the ring's lower part.
    key.fill(ring({21, 9}, 8) - rect(8, 14, 14, 9), kSteel.pale);
    key.solid(roundRect(24, 12, 18, 46, 5) - disc({30, 16}, 1.5), tagColour).rect(27, 21, 12, 33, kPaper.pale);
    // The word is written level on 33 by 12 and then given a quarter turn, which fits the 12 by 33
    // panel exactly. A change to either size needs the other changed too, and a longer word has
    // only those 33 pixels.
    const Canvas label = Canvas(33, 12).text(Type::Small, word, 17, 3, tagColour.deep, Align::Centre);
    return key.paste(label.turned(1), 27, 21);
}

Canvas drawDoorKey() {
    Canvas key(124, 64);
    const Shape bow = (ellipse(2, 2, 24, 26) - ellipse(8, 8, 12, 14)) | roundRect(28, 10, 4, 10, 1);
    const Shape bit = rect(82, 17, 16, 13) - rect(86, 24, 3, 6) - rect(92, 21, 2, 9);
    const Shape iron = bow | roundRect(24, 12, 80, 6, 2) | bit;
    // The rust is taken from the iron's own shape, so it cannot stain the holes or the background.
    key.solid(iron, kConcrete, 2).tint(iron.blotched(0.45, 7, 5, 2), kRust.mid, 0.6);
    key.paste(luggageTag(98, 28, 0xFFD8B47C), 24, 35);
    // The two strings go on last because they lie over both the bow and the tag.
    return key.fill(curve({{14, 22}, {12, 34}, {20, 47}, {31, 49}}) | curve({{17, 21}, {21, 36}, {31, 48}}),
                    kPaper.light);
}

// The lid is the same ellipse as each half in drawOpenLocket; keep the two alike so that the
// locket does not change size when it opens.
Canvas drawLocket() {
    Canvas locket(58, 72);
    const Shape lid = ellipse(3, 12, 52, 58);
    locket.solid(ring({29, 7}, 6, 2), kSteel).rounded(lid, kSteel, 8).fill(lid.shrunk(7).border(), kSteel.dark);
    const Shape knight =
        polygon({{21, 54}, {37, 54}, {36, 38}, {33, 30}, {28, 26}, {27, 29}, {19, 37}, {21, 40}, {28, 38}, {23, 49}});
    // The dark copy, one pixel down and to the right, goes first and makes the figure look raised.
    locket.fill(knight.moved(1, 1), kSteel.deep).fill(knight, kSteel.pale).dot(27, 33, kSteel.deep);
    return locket.solid(rect(53, 37, 3, 8), kAmber).wear(lid, 0.8, 2);
}

// The second half is the first moved by 57, which leaves room for the hinge between them. The
// paper goes on last and covers much of that half, ending at x = 122 on a canvas 124 wide.
Canvas drawOpenLocket() {
    Canvas locket(124, 72);
    const Shape half = ellipse(3, 12, 52, 58);
    const Shape glass = half.shrunk(4);
    locket.solid(ring({29, 7}, 6, 2) | rect(53, 35, 10, 12), kSteel).solid(half | half.moved(57, 0), kSteel, 2);
    locket.fill(glass, kSnow.mid).fill(glass & (line({8, 56}, {40, 14}, 7) | line({18, 62}, {48, 22}, 2)), kSnow.pale);
    locket.fill(disc({29, 41}, 1.5), kSoot).fill(glass.moved(57, 0), kSteel.deep);
    return locket.paste(paperStock(62, 42, kPaper.pale, 4), 60, 20);
}

/// A plait of two strands running down from (x, y), whose crossing number `fault` goes the wrong way.
void knitCable(Canvas& wool, int x, int y, int crossings, int fault, const Ramp& yarn) {
    // Rows taken by each crossing; the strand's points below fit within them. Five crossings make
    // a panel 51 pixels high.
    constexpr int kPitch = 10;
    wool.rect(x - 7, y, 15, crossings * kPitch + 1, yarn.deep);
    for (int i = 0; i < crossings; ++i) {
        const int top = y + i * kPitch;
        const Shape strand = curve({{x - 4, top + 1}, {x - 3, top + 3}, {x + 3, top + 7}, {x + 4, top + 9}}, 4);
        // Crossings count from zero, so a fault of 2 turns the third one. A number outside the
        // range gives a plait without a fault.
        const Shape over = i == fault ? strand.mirrored(x) : strand;
        // The strand beneath is kept dark, so that the one that leans the wrong way can be seen.
        wool.fill(over.mirrored(x), yarn.dark).fill(over.outline() & over.mirrored(x), yarn.deep);
        // The upper strand must be painted after the lower one, since this order alone shows which
        // way the crossing goes.
        wool.fill(over, yarn.pale).fill(over.rim(0, 1), yarn.light);
    }
}

// The two stripings together leave separate stitches, and shrinking the shape first keeps them off
// the shaded edge.
void knit(Canvas& wool, const Shape& garment, const Ramp& yarn) {
    wool.solid(garment, yarn).fill(garment.shrunk().striped(1, 0, 3).striped(0, 1, 2), yarn.dark);
}

Canvas drawMitten() {
    Canvas mitten(60, 88);
    // The thumb is joined to the hand before knitting, so no edge is drawn between them.
    knit(mitten, roundRect(3, 2, 40, 68, 17) | stroke({{36, 56}, {47, 46}, {51, 33}}, 15, 14, 12), kWool);
    const Shape cuff = rect(7, 66, 32, 20);
    mitten.solid(cuff, kWool).fill(cuff.striped(1, 0, 3), kWool.deep);
    // Five crossings with the fault at 2, just as on the jersey in drawMortuaryPhoto. Change both
    // together, or the mitten and the jersey will no longer show the same mistake. The plait ends
    // at row 61, above the cuff at 66.
    knitCable(mitten, 23, 11, 5, 2, kWool);
    return mitten;
}

Canvas drawMortuaryPhoto() {
    Canvas print = paperStock(116, 116, kSnow.pale, 6);
    // The picture leaves 5 pixels of border on three sides and a deeper strip of 27 below it.
    const Shape slab = rect(5, 5, 106, 84);
    print.fill(slab, kConcrete.light).tint(slab.striped(1, 0, 18) | slab.striped(0, 1, 18), kSoot, 0.15);
    const Shape jersey = polygon({{22, 18}, {42, 12}, {72, 12}, {92, 18}, {90, 80}, {24, 80}});
    // The shadow is cut to the slab, or it could spill onto the border of the print.
    print.tint(jersey.grown(4).frayed(3, 2).moved(2, 2) & slab, kSoot, 0.3);
    knit(print, jersey, kWool);
    print.fill(ellipse(43, 7, 29, 16), kWool.light, kWool.deep).fill(ellipse(47, 9, 21, 10), kWool.deep);
    print.fill(line({32, 17}, {35, 79}).symmetric(57), kWool.deep);
    knitCable(print, 57, 26, 5, 2, kWool);
    print.paste(luggageTag(28, 14, kPaper.light), 80, 64).line({78, 58}, {87, 71}, kPaper.pale);
    return print.text(Type::Small, "2", 98, 68, kUmber);
}

Canvas drawPear() {
    constexpr Ramp kRusset{0xFF4A3A1C, 0xFF7A6428, 0xFFA58C3C, 0xFFC4B05A, 0xFFE0D48C};
    Canvas pear(44, 62);
    const Shape fruit =
        blob({{22, 11}, {29, 16}, {32, 28}, {41, 43}, {35, 57}, {21, 60}, {8, 56}, {3, 43}, {12, 28}, {15, 16}});
    // Blotches and specks are derived from the fruit's outline and so stay inside it, while the
    // stalk and leaf are added afterwards.
    pear.rounded(fruit, kRusset, 10).tint(fruit.blotched(0.3, 9, 12, 3).dithered(0.6), kRust.mid, 0.45);
    pear.tint(fruit.speckled(0.04, 1), kRust.dark, 0.5).fill(curve({{22, 13}, {22, 7}, {26, 1}}, 2), kWood.mid);
    return pear.fill(blob({{21, 8}, {13, 2}, {4, 5}, {12, 10}}), kOlive.mid).line({7, 5}, {20, 8}, kOlive.light);
}

Canvas drawPotato() {
    Canvas potato(56, 50);
    const Shape skin = blob({{4, 22}, {14, 5}, {36, 3}, {52, 16}, {52, 38}, {34, 48}, {12, 42}});
    // The paler cut face lies up and to the left within the skin, leaving the potato's thickness
    // visible on the other side.
    const Shape face = blob({{3, 21}, {12, 5}, {31, 4}, {43, 16}, {42, 34}, {27, 41}, {10, 36}});
    potato.rounded(skin, kWood, 6).fill(skin.speckled(0.04, 2), kWood.deep).fill(face, 0xFFE6D9A0, kWood.pale);
    // The device is mirrored, as on any stamp, so that it would print the right way round.
    const Shape seal =
        ring({23, 22}, 14, 2).rotated(20, {24, 21}) | corvaneRoad(23, 22).mirrored(23).rotated(9, {23, 22});
    // The speckles taken out of the seal let the potato show through, like patchy ink.
    return potato.tint(seal.moved(1, 1), kWood.mid, 0.4).fill(seal - seal.speckled(0.12, 5), kStampRed.mid);
}

// The lambdas capture by value, and that copies the ramp itself although ink is a reference, so
// they remain valid after this function returns.
void addBanknote(Gallery& gallery, int value, const Ramp& ink) {
    const std::string name = "papers/Money" + std::to_string(value);
    gallery.add(name, [=] { return drawBanknote(value, ink); });
    gallery.add(name + "Outer", [=] { return drawFoldedBanknote(value, ink); });
}

// Constructed during start-up, before main uses the gallery, so a new drawing needs only an entry
// here.
const Exhibit kExhibit([](Gallery& gallery) {
    constexpr Ramp kDartGreen{0xFF17301D, 0xFF28552F, 0xFF3F8447, 0xFF6FAE6A, 0xFFA9D39A};
    addBanknote(gallery, 5, kRiver);
    addBanknote(gallery, 10, kNight);
    addBanknote(gallery, 20, kRust);
    addBanknote(gallery, 50, kPlum);
    for (const Arms& arms : riverNations()) {
        const std::string name = "papers/Token" + std::string(arms.nation);
        // Captures a reference, unlike addBanknote, so the nations must live for as long as the
        // gallery may draw from them.
        gallery.add(name, [&arms] { return tollToken(arms.nation, 2); });
        gallery.add(name + "Outer", [&arms] { return tollToken(arms.nation); });
    }
    // kDartGreen is local and has to be captured, whereas the red ramp below is not a local and
    // needs no capture.
    addPaper(
        gallery, "KeyTranq", [=] { return drawRifleKey(tr("DART", "PFEIL"), kDartGreen); }, 3);
    addPaper(
        gallery, "KeyKill", [] { return drawRifleKey(tr("LIVE", "SCHARF"), kStampRed); }, 3);
    // The box lies within the luggage tag, which drawDoorKey pastes at (24, 35) with a size of 98
    // by 28. Move the two together.
    addPaper(gallery, "DoorKey", drawDoorKey, 3, {42, 45, 72, 12});
    addPaper(gallery, "Locket", drawLocket, 3);
    gallery.add("papers/LocketOpen", drawOpenLocket);
    addPaper(gallery, "Mitten", drawMitten, 3);
    // The box falls in the blank strip under the picture, which ends at row 89.
    addPaper(gallery, "VictimPhoto", drawMortuaryPhoto, 4, {8, 96, 92, 16});
    addPaper(gallery, "Pear", drawPear, 3);
    addPaper(gallery, "Potato", drawPotato, 3);
});

}  // namespace
}  // namespace kestrova::art::props
