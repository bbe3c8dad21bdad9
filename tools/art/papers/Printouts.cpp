// What the booth's own machines and drawers turn out.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// Every stock goes with one seed, shared by the open and the closed drawing of a paper, such as
// kWireStock with 11. Change either in both places.
constexpr Argb kWireStock = 0xFFDDD9BE;
constexpr Argb kCardStock = 0xFFE6E4D6;
constexpr Argb kSlipStock = 0xFFCFC3CF;
constexpr Argb kSlipInk = 0xFF69536C;
constexpr Argb kCitationStock = 0xFFE2CDB4;
constexpr Argb kManila = 0xFFC2AD7E;
constexpr Argb kTranscriptStock = 0xFFDED6BA;

/// A length off a roll, torn against the printer's teeth.
Shape tornOff(int width, int height, int tooth) {
    return Shape({0, 0, width, height}, [=](int x, int y) {
        // The bite is a triangle wave along x. With a tooth of 2 it runs 2, 1, 0, 1 and starts
        // again, so column 0 loses two rows at the top and two at the bottom while column 2 keeps
        // its full height.
        const int bite = std::abs(x % (2 * tooth) - tooth);
        return y >= bite && y < height - bite;
    });
}

Canvas drawWire() {
    Form form(paperStock(130, 124, tornOff(130, 124, 2), kWireStock, 11), kPaper.deep);
    form.page.fill(rect(1, 6, 128, 2).striped(1, 0, 4, 2).speckled(0.8, 11), kPaper.deep);
    form.page.text(Type::Fixed, tr("REGISTRY WIRE", "REGISTERAUSKUNFT"), 65, 11, 0xFF33302C, Align::Centre);
    form.below(tr("ON RECORD AS", "GEFÜHRT ALS"), 6, 37, 118);
    form.below(tr("ALSO WRITTEN", "AUCH GESCHRIEBEN"), 6, 58, 118);
    form.beside(tr("NO.", "NR."), 6, 21, 75);
    form.beside(tr("SEX", "GES."), 96, 115, 75);
    // The dashed frame starts two pixels up and left of the picture's place at 5, 83. Move the two
    // together.
    form.page.fill(dashedFrame({3, 81, 124, 36}), kPaper.dark);
    form.picture(5, 83);
    return form.finish();
}

Canvas drawWireClosed() {
    // Closed papers are torn with a tooth of 4, against 2 on the open ones, so the jagged edge
    // still reads at the smaller size.
    Canvas closed = paperStock(60, 58, tornOff(60, 58, 4), kWireStock, 11);
    return closed.fill(smallPrint({6, 10, 48, 22}, 6, 2, 11) | ellipse(6, 36, 8, 12).repeated(5, 10, 0), kPaper.deep);
}

Canvas drawPrintCard() {
    Form form(paperStock(130, 58, roundRect(0, 0, 130, 58, 2), kCardStock, 12), kSteel.mid);
    form.page.rect(1, 1, 128, 11, kSteel.mid);
    form.page.text(Type::Small, tr("RIGHT HAND. PRESS FIRMLY.", "RECHTE HAND. FEST DRÜCKEN."), 65, 3, kCardStock,
                   Align::Centre);
    // The five rules are 22 wide and 24 apart, starting at 5, 29, 53, 77 and 101, which leaves a
    // gap of two between fingers.
    form.page.fill(rect(5, 50, 22, 1).repeated(5, 24, 0), kSteel.light);
    for (int finger = 0; finger < 5; ++finger) {
        // The numbers use the same step of 24 as the rules above. Finger 0 is printed as 1 at
        // column 15, close to the middle of its rule, which covers columns 5 to 26.
        form.page.text(Type::Tiny, std::to_string(finger + 1), 15 + 24 * finger, 52, kSteel.light);
    }
    form.picture(5, 15);
    return form.finish();
}

Canvas drawPrintCardClosed(bool inked) {
    Canvas closed = paperStock(62, 30, kCardStock, 12);
    closed.rect(0, 0, 62, 6, kSteel.mid).fill(rect(6, 24, 8, 2).repeated(5, 10, 0), kSteel.light);
    // The inked marks share the start of 6, the width of 8 and the step of 10 with the bars at row
    // 24, so each mark stands over its own bar. They end at row 21 and leave the bars visible.
    return inked ? closed.fill(ellipse(6, 10, 8, 12).repeated(5, 10, 0), kUmber) : closed;
}

Canvas drawScannerPlate() {
    Canvas plate = paperStock(150, 196, kSnow.light, 13);
    const Shape film = rect(3, 3, 144, 182);
    plate.fill(film, kRiver.deep).fill(film.striped(0, 1, 12) | rect(75, 3, 1, 182), kRiver.dark);
    // The ticks run from row 6 to row 180 inside the film. Mirroring about 74.5, the middle of
    // columns 0 to 149, turns columns 3 to 5 into 144 to 146, flush with the film's right edge.
    plate.fill(rect(3, 6, 3, 1).repeated(30, 0, 6).symmetric(74.5), kRiver.mid);
    // The captions are centred on the two halves of the film, which the rule at column 75 divides,
    // and sit below its last row, 184.
    plate.text(Type::Tiny, tr("FRONT", "VORN"), 39, 188, kSteel.mid, Align::Centre);
    return plate.text(Type::Tiny, tr("BACK", "HINTEN"), 111, 188, kSteel.mid, Align::Centre);
}

Canvas drawScannerPlateClosed() {
    Canvas closed = paperStock(60, 80, kSnow.light, 13);
    // One figure is built from head, body and legs, then copied 25 columns to the right, so front
    // and back views cannot differ.
    const Shape figure = disc({17, 15}, 4) | roundRect(10, 21, 15, 24, 3) | rect(12, 44, 4, 22).repeated(2, 7, 0);
    return closed.rect(4, 4, 52, 68, kRiver.deep).fill(figure.repeated(2, 25, 0), kRiver.pale);
}

Canvas drawSeizureSlip() {
    Form form(paperStock(130, 148, tornOff(130, 148, 2), kSlipStock, 14), kSlipInk);
    // The hatching goes down first, in a colour only 18 per cent of the way from stock to ink, so
    // that the dashed frame and anything placed in the box stay readable over it.
    form.page.fill(rect(8, 9, 114, 60).striped(1, 1, 7), mix(kSlipStock, kSlipInk, 0.18));
    form.page.fill(dashedFrame({8, 9, 114, 60}), kSlipInk).rect(0, 73, 130, 13, kSlipInk);
    form.page.text(Type::RegularBold, tr("SEIZURE SLIP", "EINZUGSBELEG"), 65, 76, kPaper.pale, Align::Centre);
    form.below(tr("IN PLACE OF THE PASSPORT OF", "ANSTELLE DES PASSES VON"), 7, 104, 116);
    // This row and the next pass the same two columns, 7 and 42, so that their labels and their
    // values line up.
    form.beside(tr("NUMBER", "NUMMER"), 7, 42, 119);
    form.beside(tr("HELD ON", "SEIT"), 7, 42, 130);
    form.page.text(Type::Tiny, tr("NOT VALID FOR LEAVING", "GILT NICHT ZUR AUSREISE"), 65, 137, kSlipInk,
                   Align::Centre);
    return form.finish();
}

Canvas drawSeizureSlipClosed() {
    Canvas closed = paperStock(58, 68, tornOff(58, 68, 4), kSlipStock, 14);
    return closed.frame(6, 8, 46, 22, kSlipInk, 2)
        .rect(0, 34, 58, 8, kSlipInk)
        .fill(smallPrint({6, 46, 46, 14}, 6, 2, 14), kSlipInk);
}

Canvas drawCitation() {
    Form form(paperStock(180, 92, tornOff(180, 92, 2), kCitationStock, 15), kStampRed.dark);
    form.page.fill(corvaneRoad(163, 12), kStampRed.dark);
    form.page.text(Type::LargeBold, tr("REPRIMAND", "RÜGE"), 8, 8, kStampRed.dark);
    // Aligned right to end at column 150, which keeps the words clear of the road device centred
    // at 163.
    form.page.text(Type::Tiny, tr("AUDIT OFFICE", "PRÜFSTELLE"), 150, 11, kStampRed.dark, Align::Right);
    form.page.hline(8, 20, 164, kStampRed.dark).rect(1, 73, 178, 13, kStampRed.dark);
    form.value(8, 30);
    form.value(90, 82);
    return form.finish();
}

Canvas drawCitationClosed() {
    Canvas closed = paperStock(72, 42, tornOff(72, 42, 4), kCitationStock, 15);
    return closed.rect(6, 8, 28, 4, kStampRed.dark)
        .rect(0, 28, 72, 6, kStampRed.dark)
        .fill(smallPrint({6, 16, 60, 8}, 4, 2, 15), kPaper.dark);
}

/// The label sits at the top, where it shows when envelopes lie one over another.
Canvas drawEnvelope(bool open) {
    Canvas envelope = paperStock(184, 58, kManila, 16);
    const Argb crease = mix(kManila, kSoot, 0.25);
    // An open envelope has a shorter label, ending at column 150, because the dark mouth begins at
    // 152. Closed, the label runs on to column 176.
    envelope.rect(9, 1, open ? 142 : 168, 18, mix(kManila, kPaper.pale, 0.55));
    envelope.fill(polyline({{1, 56}, {40, 34}, {143, 34}, {182, 56}}), crease);
    // The mouth is painted after the crease and hides its right end. Returning here also leaves
    // out the fastening, which belongs to the shut envelope alone.
    if (open) return envelope.rect(152, 1, 31, 56, mix(kManila, kSoot, 0.55));
    envelope.fill(disc({82, 42}, 4).repeated(2, 20, 0), kRust.mid, kRust.dark);
    // The two strings cross halfway between the discs, at 92, 42. Their ends lie three rows above
    // and below the disc centres, within the radius of 4.
    return envelope.fill(line({82, 39}, {102, 45}) | line({82, 45}, {102, 39}), kPaper.pale);
}

Canvas drawSealedEnvelope() {
    Form form(drawEnvelope(false), kInk);
    // This value falls on the pale label, which covers rows 1 to 18. The open envelope is
    // registered without a form and so has no such value.
    form.value(13, 7);
    return form.finish();
}

Canvas drawEnvelopeClosed() {
    Canvas closed = paperStock(80, 36, kManila, 16);
    closed.fill(polyline({{1, 2}, {20, 16}, {59, 16}, {78, 2}}, 2), mix(kManila, kSoot, 0.25));
    return closed.fill(disc({33, 20}, 3).repeated(2, 14, 0), kRust.mid);
}

Canvas drawTranscript() {
    Canvas sheet = paperStock(190, 196, tornOff(190, 196, 1), kTranscriptStock, 17);
    // Nineteen holes run from row 7 to row 187. The mirror about 94.5 puts the second column of
    // them at 186 on a sheet 190 wide.
    sheet.fill(disc({3, 7}, 1.3).repeated(19, 0, 10).symmetric(94.5), kPaper.dark);
    sheet.text(Type::Tiny, tr("HEARD AT THE WINDOW", "AM SCHALTER GEHÖRT"), 9, 5, kPaper.deep);
    return sheet.hline(8, 13, 174, kPaper.dark);
}

Canvas drawTranscriptDocked() {
    Canvas roll = paperStock(37, 46, tornOff(37, 46, 1), kTranscriptStock, 17);
    roll.fill(rect(2, 4, 1, 1).repeated(10, 0, 4).symmetric(18), kPaper.deep);
    // The bars come every 10 rows, and the small print below is given the same 10 and starts at
    // row 11, so speech seems to follow each bar.
    roll.fill(rect(6, 5, 19, 3).repeated(4, 0, 10), kInk);
    return roll.fill(smallPrint({6, 11, 26, 32}, 10, 1, 17), kPaper.deep);
}

Canvas drawTranscriptArrow() {
    Canvas button(22, 11);
    // The arrow points right. The button for going back is this same drawing flipped, so a change
    // here alters both.
    return button.fill(roundRect(0, 0, 22, 11, 2), kInk)
        .fill(polygon({{12, 2}, {16, 5}, {12, 8}}) | rect(6, 4, 7, 3), kTranscriptStock);
}

// Constructing this constant is what registers the drawings, and nothing else here refers to it.
// Functions that need an argument are wrapped in lambdas that fix it.
const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("papers/Wire", drawWire);
    gallery.add("papers/WireOuter", drawWireClosed);
    gallery.add("papers/Prints", drawPrintCard);
    gallery.add("papers/PrintsOuter", [] { return drawPrintCardClosed(false); });
    gallery.add("papers/PrintsOuterInked", [] { return drawPrintCardClosed(true); });
    gallery.add("papers/Photo", drawScannerPlate);
    gallery.add("papers/PhotoOuter", drawScannerPlateClosed);
    gallery.add("papers/Seizure", drawSeizureSlip);
    gallery.add("papers/SeizureOuter", drawSeizureSlipClosed);
    gallery.add("papers/Citation", drawCitation);
    gallery.add("papers/CitationOuter", drawCitationClosed);
    gallery.add("papers/FilerEnvelope", drawSealedEnvelope);
    gallery.add("papers/FilerEnvelopeOpen", [] { return drawEnvelope(true); });
    gallery.add("papers/FilerEnvelopeOuter", drawEnvelopeClosed);
    gallery.add("papers/Transcript", drawTranscript);
    gallery.add("papers/TranscriptOuter", drawTranscriptDocked);
    gallery.add("papers/TranscriptNext", drawTranscriptArrow);
    gallery.add("papers/TranscriptPrev", [] { return drawTranscriptArrow().flippedX(); });
});

}  // namespace
}  // namespace kestrova::art
