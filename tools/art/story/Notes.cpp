// The notes, forms and cuttings that the story's people leave on the counter. Papers.xml holds their running text.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"
#include "story/Props.h"

namespace kestrova::art::props {
namespace {

// The river commission's own blue; drawStatement uses it for crest, letterhead and dotted line
// alike, so that they look printed in one pass.
constexpr Argb kWaterBlue = 0xFF3F6590;

// Tears only the left edge. The frayed rectangle reaches 9 pixels past the sheet at the top, right
// and bottom, so its other three ragged edges fall outside and the intersection with `whole`
// leaves those sides straight.
Canvas tornSheet(int width, int height, Argb colour, int seed) {
    const Shape whole = rect(0, 0, width, height);
    return paperStock(width, height, whole & rect(0, -9, width + 9, height + 18).frayed(3, seed), colour, seed);
}

// Draws a faint line at area.y and one every `pitch` pixels below it. The + 1 counts the line at
// the top: a height of 80 with pitch 9 gives 80 / 9 + 1 = 9 lines, the last 72 pixels down.
// `pitch` must not be zero.
void rule(Canvas& sheet, Box area, int pitch, Argb ink) {
    sheet.tint(rect(area.x, area.y, area.w, 1).repeated(area.h / pitch + 1, 0, pitch), ink, 0.28);
}

// A dark row directly above a light one reads as a fold that catches the light. It takes rows y
// and y + 1, so `y` must leave room for both.
void crease(Canvas& sheet, int y) {
    sheet.tint(rect(0, y, sheet.width(), 1), kSoot, 0.1).tint(rect(0, y + 1, sheet.width(), 1), kWhite, 0.2);
}

// The border is tinted a second time over the patch, which leaves a darker rim, as where dirty
// water has dried.
void stain(Canvas& sheet, const Shape& patch, Argb colour) {
    sheet.tint(patch, colour, 0.12).tint(patch.border(), colour, 0.2);
}

// Returns a shape and not a picture, so that each caller picks the ink: drawNyctarNote fills it in
// umber, drawNyctarGrid in pencil. `x` is the axis of the body.
Shape owlMoth(int x, int y) {
    const Shape wing =
        blob({{x + 1, y}, {x + 7, y - 6}, {x + 14, y - 6}, {x + 12, y + 1}, {x + 8, y + 7}, {x + 2, y + 5}});
    // Only the right half is built: the wing's outline, a spot on it and a feeler. Mirroring at x
    // gives the left half, so a change here keeps both sides equal.
    const Shape half = wing.border() | disc({x + 8, y - 1}, 1.6) | line({x, y - 3}, {x + 3, y - 8});
    return half.symmetric(x) | rect(x - 1, y - 3, 3, 10);
}

Canvas drawNyctarNote() {
    Canvas leaf = tornSheet(124, 108, 0xFFCBD6BC, 3);
    leaf.tint(rect(0, 0, 124, 13), kRiver.mid, 0.75).tint(rect(12, 13, 1, 95), kStampRed.mid, 0.4);
    leaf.text(Type::Tiny, tr("GAUGE BOOK   NIGHT", "PEGELBUCH   NACHT"), 16, 4, kChalk);
    leaf.text(Type::Tiny, "217", 119, 4, kChalk, Align::Right);
    // The lines begin at y 25, clear of the coloured head, and run at 25, 34 and so on down to 97.
    rule(leaf, {0, 25, 124, 80}, 9, kRiver.mid);
    Shape whorl;
    // Four rings around one centre: each step of r moves the corner out by 2 and adds 4 to both
    // sides. The last, r = 6, is 14 by 17 at (16, 87), just one pixel inside the 16 by 19 smudge
    // tinted next.
    for (int r = 0; r < 7; r += 2) whorl |= ellipse(22 - r, 93 - r, 2 * r + 2, 2 * r + 5).border();
    // Taking the specks out of the rings breaks their lines, as in a real fingerprint.
    leaf.tint(ellipse(15, 86, 16, 19), kSoot, 0.25).tint(whorl - whorl.speckled(0.15, 2), kSoot, 0.7);
    return leaf.fill(owlMoth(103, 96), kUmber);
}

Canvas drawNyctarGrid() {
    Canvas sheet = paperStock(130, 100, 0xFFEBE2C4, 5);
    const Shape plot = rect(9, 17, 113, 73);
    // Fine squares of 4 pixels, then stronger ones of 20. Since 20 is a multiple of 4, the strong
    // lines fall on fine ones.
    sheet.tint(plot.striped(1, 0, 4) | plot.striped(0, 1, 4), kRust.light, 0.2);
    sheet.tint(plot.striped(1, 0, 20) | plot.striped(0, 1, 20), kRust.light, 0.35);
    // The printed forecast stays almost level, from y 79 to 78, while the readings below climb
    // from 78 to 37. That contrast is the point of the sheet.
    sheet.fill(polyline({{9, 17}, {9, 89}, {122, 89}}), kUmber).line({10, 79}, {120, 78}, kPenBlue, 2);
    const Points readings{{10, 78}, {30, 76}, {50, 71}, {68, 63}, {84, 51}, {96, 37}};
    // The solid curve ends at the last reading, (96, 37), and the dashed guess starts at that same
    // point. Move one and the other must follow. The dashes are cut by rows because this part is
    // steep; it ends at y 17, the top of the plot.
    sheet.fill(curve(readings, 2), kPencil).fill(curve({{96, 37}, {102, 28}, {107, 17}}).striped(0, 1, 4, 2), kPencil);
    // Only measured points get a dot, so the dashed part carries none.
    for (Pt reading : readings) sheet.fill(disc(reading, 1.6), kUmber);
    sheet.fill(ring({106, 20}, 6), kStampRed.mid).fill(owlMoth(27, 31), kPencil);
    sheet.text(Type::RegularBold, tr("CREEP, LEFT BANK", "VERSATZ, LINKS"), 9, 6, kUmber);
    sheet.text(Type::Small, tr("printed", "gedruckt"), 120, 70, kPenBlue, Align::Right);
    sheet.text(Type::Small, tr("read", "abgelesen"), 68, 53, kUmber, Align::Right);
    return sheet.text(Type::Small, tr("thaw?", "Tauwetter?"), 97, 20, kStampRed.mid, Align::Right);
}

Canvas drawNyctarHoles() {
    constexpr Argb kLine = 0xFFD5E2EA;
    Canvas print = paperStock(130, 112, 0xFF36577F, 7);
    print.frame(3, 3, 124, 106, kLine).hline(3, 16, 124, kLine).hline(3, 96, 124, kLine);
    print.text(Type::RegularBold, tr("BOREHOLES 1-12", "BOHRUNGEN 1-12"), 8, 6, kLine);
    const Shape wall = polygon({{8, 22}, {121, 22}, {110, 44}, {98, 62}, {31, 62}, {19, 44}});
    print.tint(wall.striped(1, 1, 5), kLine, 0.25).fill(wall.border(), kLine);
    // Two rows of six. The second lies 16 lower and 7 to the right, about half the spacing of 13,
    // so the holes are staggered: hole 0 is at (29, 36), hole 6 at (36, 52), hole 11 at (101, 52).
    for (int hole = 0; hole < 12; ++hole) {
        const Pt at{29 + hole % 6 * 13 + hole / 6 * 7, 36 + hole / 6 * 16};
        print.fill(disc(at, 1.5), kLine);
        // Rings the first four holes of the upper row and the first five of the lower one, nine in
        // all; holes 4, 5 and 11 stay plain. The legend at the foot has the same amber as the
        // rings, which ties the two together.
        if (hole % 6 < 4 + hole / 6) print.fill(ring(at, 5), kAmber.light);
    }
    // The border of a thick curve gives two parallel walls. The stripes then break them into
    // dashes, as for something only supposed to be there.
    const Shape culvert = curve({{10, 78}, {40, 71}, {80, 70}, {120, 75}}, 7).border();
    print.fill(culvert.striped(1, 0, 4, 2), kLine);
    print.text(Type::Small, tr("old lock culvert?", "alter Schleusenkanal?"), 65, 84, kLine, Align::Centre);
    print.text(Type::Small, tr("Ringed: running water", "Kreis: Wasser dringt ein"), 8, 99, kAmber.light);
    crease(print, 56);
    return print;
}

Canvas drawInvitation() {
    Canvas card = paperStock(124, 66, 0xFFF0E6C8, 9);
    card.frame(3, 3, 118, 60, kRiver.light).frame(5, 5, 114, 56, mix(kRiver.light, kChalk, 0.6));
    const Shape bell = polygon({{14, 30}, {22, 30}, {25, 41}, {28, 45}, {8, 45}, {11, 41}}) | disc({18, 32}, 4);
    // The clapper and the handle come first, so that the bell covers the clapper's top and the
    // handle's foot.
    card.fill(disc({19, 47}, 2), kAmber.deep).solid(roundRect(17, 15, 3, 14, 1), kWood).solid(bell, kAmber, 2);
    return card.text(Type::Large, tr("ENNET SCHOOL", "SCHULE ENNET"), 33, 10, kRiver.mid);
}

Canvas drawRegister() {
    Canvas leaf = tornSheet(104, 84, kPaper.light, 11);
    // Column lines at x 80, 88 and 96, below the head.
    leaf.tint(rect(0, 0, 104, 18), kPlum.light, 0.4).tint(rect(80, 18, 1, 66).repeated(3, 8, 0), kPlum.mid, 0.4);
    rule(leaf, {0, 18, 104, 60}, 14, kPlum.mid);
    // One row of three rings for each ruled band. The bands start at y 18 and are 14 high, so the
    // rings at 26, 40, 54 and 68 sit between the lines, and x 84, 92 and 100 are the middles of
    // the columns. A new pitch must be changed in both places.
    for (int row = 0; row < 4; ++row) leaf.fill(ring({84, 26 + 14 * row}, 2).repeated(3, 8, 0), kStampRed.mid);
    return leaf.text(Type::Large, tr("STILL ABSENT", "ES FEHLEN NOCH"), 9, 5, kPlum.dark);
}

Canvas drawRota() {
    // Unlike tornSheet, this passes a frayed rectangle of the sheet's own size, so all four edges
    // are ragged.
    Canvas scrap = paperStock(130, 112, rect(0, 0, 130, 112).frayed(3, 4), 0xFFDDD2B4, 13);
    const Shape fold = polygon({{129, 14}, {129, 70}, {96, 44}}).frayed(1, 2);
    Shape roses;
    // Four rows of three, with the middle column 5 pixels lower: i = 0 gives (103, 22), i = 1
    // gives (114, 27), i = 2 gives (125, 22).
    for (int i = 0; i < 12; ++i) roses |= star({103 + i % 3 * 11, 22 + i / 3 * 12 + i % 3 % 2 * 5}, 5, 4, 2.5);
    // The shadow goes down first, moved left and down, so that the flap leaves just a strip of it
    // showing. Intersecting the roses with the flap cuts the pattern off at its edge.
    scrap.tint(fold.moved(-2, 2), kSoot, 0.2).fill(fold, kRiver.pale).fill(roses & fold, kPlum.light);
    scrap.tint(rect(4, 20, 90, 88).blotched(0.2, 14, 9, 3), kAmber.mid, 0.12);
    scrap.text(Type::Regular, tr("UNDERDAM NIGHT WATCH", "NACHTWACHE UNDERDAM"), 8, 8, kUmber);
    return scrap.line({7, 18}, {116, 17}, kPencil);
}

Canvas drawBargeBill() {
    constexpr Argb kStock = 0xFFE2C675;
    Canvas bill = paperStock(112, 112, kStock, 15);
    bill.frame(3, 3, 106, 106, kRiver.dark, 2);
    bill.text(Type::TallBold, tr("THE PATIENT ANNA", "GEDULDIGE ANNA"), 56, 9, kRiver.dark, Align::Centre);
    // The disc comes before the barge, which then hides its lower part.
    bill.fill(disc({30, 40}, 11), kRust.light);
    const Shape hull = polygon({{12, 45}, {24, 48}, {90, 48}, {99, 44}, {95, 56}, {18, 56}});
    bill.fill(hull | rect(72, 37, 16, 11) | rect(70, 36, 20, 1) | rect(82, 30, 3, 6) | rect(28, 44, 40, 3),
              kRiver.dark);
    bill.fill(line({40, 27}, {40, 44}) | polygon({{41, 27}, {50, 29}, {41, 32}}), kRiver.dark);
    // Windows and the line along the hull are painted in the paper's own colour, so they look like
    // gaps in the print. They must follow the hull and use the same kStock as the sheet.
    bill.fill(rect(75, 40, 4, 4).repeated(2, 6, 0) | rect(22, 51, 70, 1), kStock);
    return bill.fill(ripple(8, 57, 96, 8, 1).repeated(2, 0, 4) | ripple(87, 27, 14, 7, 1), kRiver.mid);
}

Canvas drawErratum() {
    Canvas slip = paperStock(136, 58, 0xFFEDEEE6, 17);
    slip.rect(0, 0, 5, 57, kNight.light).fill(tessalyDrop(123, 13), kNight.light).hline(10, 23, 120, kNight.light);
    slip.text(Type::Tiny, tr("OFFICE OF ACCURACY", "AMT FÜR GENAUIGKEIT"), 10, 4, kNight.light);
    return slip.text(Type::LargeBold, tr("ERRATUM", "BERICHTIGUNG"), 10, 12, kNight.dark);
}

Canvas drawLeaflet() {
    constexpr Argb kStencil = 0xFF54386B;
    Canvas sheet = paperStock(120, 116, 0xFFCFC8BE, 19);
    const Shape notch = polygon({{51, 6}, {69, 6}, {64, 22}, {56, 22}});
    // Everything printed is gathered in one shape, lettering included, so that the smudge and the
    // wear below treat picture and words as one impression.
    Shape ink =
        polygon({{10, 10}, {109, 10}, {92, 46}, {27, 46}}) - notch - polygon({{55, 22}, {65, 22}, {71, 46}, {49, 46}});
    ink |= curve({{58, 14}, {57, 30}, {53, 48}}) | curve({{62, 14}, {63, 30}, {67, 48}}) | ripple(22, 50, 76, 8, 1, 2);
    ink |= lettering(Type::TallBold, tr("A SMALL FLOOD NOW", "KLEINE FLUT JETZT"), 60, 58, Align::Centre);
    ink |= lettering(Type::Regular, tr("OR ALL OF IT IN MARCH.", "ODER ALLES IM MÄRZ."), 60, 73, Align::Centre);
    // A faint, patchy copy set off by (2, 1) goes under the real ink and shows at its edges, like
    // a stencil that slipped.
    sheet.tint(ink.moved(2, 1).blotched(0.4, 20, 8, 1), kStencil, 0.2);
    // The specks are taken out only above y 52. The lettering starts at 58 and so stays whole and
    // legible.
    return sheet.fill(ink - rect(0, 0, 120, 52).speckled(0.08, 3), kStencil);
}

Canvas drawStatement() {
    Canvas sheet = paperStock(118, 148, 0xFFEEF0EA, 21);
    const Pt crest{59, 20};
    sheet.fill(star(crest, 16, 14, 12), kWaterBlue)
        .fill(ring(crest, 10) | ripple(52, 16, 15, 7, 1).repeated(3, 0, 4), kSnow.pale);
    // Mirrored at 59, the x of the crest, so the two pairs of lines stay level on either side of
    // it.
    sheet.fill((rect(8, 19, 32, 1) | rect(14, 22, 26, 1)).symmetric(59), kWaterBlue);
    sheet.text(Type::Tiny, tr("RIVER COMMISSION", "FLUSSKOMMISSION"), 59, 38, kWaterBlue, Align::Centre);
    crease(sheet, 47);
    crease(sheet, 108);
    return sheet.fill(rect(22, 135, 74, 1).striped(1, 0, 2), kWaterBlue);
}

Canvas drawRelease() {
    Canvas form = paperStock(124, 122, 0xFFD3CBAE, 23);
    form.fill(rect(0, 0, 123, 4).striped(1, 1, 12, 6), kStampRed.dark).fill(corvaneRoad(15, 16), kStampRed.dark);
    form.text(Type::RegularBold, tr("TRANSFER ORDER", "VERLEGUNG"), 29, 9, kUmber);
    form.fill(signature(30, 23, 40, 4), kPenBlue).hline(7, 29, 110, kInk);
    // The corners lie beyond the sheet on the left, right and bottom, so only the wavy upper edge
    // shows its dark rim.
    stain(form, blob({{-9, 92}, {24, 84}, {60, 99}, {100, 88}, {135, 96}, {135, 135}, {-9, 135}}), kRiver.mid);
    // A second, lower tide line. Where it overlaps the first, the paper is tinted twice and gets
    // darker.
    stain(form, blob({{-9, 112}, {40, 106}, {80, 114}, {135, 105}, {135, 135}, {-9, 135}}), kRiver.mid);
    // The dotted line lies within the stained part, so it is drawn after the stains to keep its
    // full colour.
    return form.fill(rect(25, 111, 74, 1).striped(1, 0, 2), kInk);
}

// Just the ink, with no paper stock beneath it, which is why it is entered without an "Outer"
// form.
Canvas drawSigned() {
    return Canvas(60, 14).fill(signature(2, 8, 54, 12), kPenBlue);
}

Canvas drawArticle() {
    // The corners are a little out of square, as if cut by hand with scissors.
    const Shape cut = polygon({{1, 2}, {121, 0}, {123, 88}, {60, 91}, {0, 89}});
    Canvas cutting = paperStock(124, 92, cut, 0xFFD9D2B8, 25);
    // Scraps of print above and below, at y 2 and y 81, leave the middle free for the article that
    // the game writes.
    cutting.tint(smallPrint({9, 2, 108, 10}, 5, 2, 1) | smallPrint({9, 81, 108, 10}, 5, 2, 2), kSoot, 0.3);
    cutting.fill(curve({{8, 63}, {50, 64}, {112, 63}}) | curve({{8, 66}, {60, 66}, {104, 65}}), kPencil);
    return cutting.fill(curve({{6, 17}, {4, 40}, {5, 68}}), kStampRed.mid);
}

Canvas drawLabel() {
    Canvas label(144, 60);
    // The tag starts at x 20 to leave room for its string. The eyelet, at (7, 30) on the tag,
    // therefore lies at (27, 30) here, where the string begins and, one pixel lower, ends.
    label.paste(luggageTag(124, 60, 0xFFD8B47C), 20, 0).tint(rect(35, 0, 1, 60), kRust.mid, 0.5);
    return label.fill(curve({{27, 30}, {16, 18}, {4, 16}, {2, 32}, {14, 40}, {27, 31}}, 2), kPaper.mid);
}

Canvas drawTelegram() {
    Canvas form = paperStock(130, 74, 0xFFDDBFA8, 27);
    form.rect(0, 0, 129, 21, kSteel.mid).fill(armsOf("Hollmark").device(13, 10), kChalk);
    form.text(Type::LargeBold, tr("TELEGRAM", "TELEGRAMM"), 28, 6, kChalk);
    form.fill(polyline({{104, 14}, {112, 6}, {112, 14}, {122, 6}}, 2), kAmber.light);
    for (int tape = 0; tape < 3; ++tape) {
        // The middle strip starts 1 pixel further right and is 3 shorter, 118 against 121, so the
        // tapes look stuck on by hand. Strips of 11 every 14 pixels leave gaps of 3.
        const Shape strip = rect(4 + tape % 2, 27 + tape * 14, 121 - tape % 2 * 3, 11);
        form.tint(strip.moved(1, 1), kSoot, 0.2).fill(strip, kPaper.pale);
    }
    return form;
}

Canvas drawConsulNote() {
    const Shape outline = roundRect(0, 0, 124, 102, 3);
    Canvas card = paperStock(124, 102, outline, kPaper.pale, 29);
    const Arms& arms = armsOf("Hollmark");
    // The border is taken from the same shape that cuts the card, so it follows the round corners.
    card.fill(outline.border(2), kAmber.mid).fill(arms.device(62, 15), arms.colour);
    return card.fill((rect(12, 14, 36, 1) | rect(24, 17, 24, 1)).symmetric(62), kAmber.mid);
}

// The last box of each entry is in pixels of the open sheet and keeps clear of the printed head.
// The two sheets without one carry all their lettering in the picture. Ids do not always follow
// the function: drawInvitation is "BizCard", drawRota is "Watch".
const Exhibit kExhibit([](Gallery& gallery) {
    addPaper(gallery, "NyctarNote", drawNyctarNote, 4, {16, 20, 96, 56});
    addPaper(gallery, "NyctarGrid", drawNyctarGrid, 4);
    addPaper(gallery, "NyctarHoles", drawNyctarHoles, 4);
    addPaper(gallery, "BizCard", drawInvitation, 4, {34, 24, 80, 32});
    addPaper(gallery, "Register", drawRegister, 4, {8, 24, 64, 56});
    addPaper(gallery, "Watch", drawRota, 4, {8, 24, 84, 76});
    addPaper(gallery, "BargeBill", drawBargeBill, 4, {12, 72, 92, 32});
    addPaper(gallery, "Erratum", drawErratum, 4, {12, 28, 112, 24});
    addPaper(gallery, "Leaflet", drawLeaflet, 4, {12, 92, 96, 16});
    addPaper(gallery, "Statement", drawStatement, 4, {12, 52, 96, 60});
    addPaper(gallery, "Release", drawRelease, 4, {8, 36, 108, 52});
    addPaper(gallery, "Article", drawArticle, 4, {12, 20, 104, 48});
    addPaper(gallery, "Label", drawLabel, 4, {40, 12, 96, 40});
    addPaper(gallery, "Telegram", drawTelegram, 4, {8, 32, 112, 32});
    addPaper(gallery, "ConsulNote", drawConsulNote, 4, {12, 32, 104, 56});
    gallery.add("papers/Signed", drawSigned);
});

}  // namespace
}  // namespace kestrova::art::props
