// The papers that the ministries ask of travellers. A closed paper is shown at half size, so its strokes are two
// pixels thick.

#include "papers/Heraldry.h"
#include "papers/Stationery.h"

namespace kestrova::art {
namespace {

// A paper's open and closed drawings share these colours, so one change here keeps the two alike.
constexpr Argb kWaterStock = 0xFFB9D0D2;
constexpr Argb kWaterInk = 0xFF3F6580;
constexpr Argb kRoadStock = 0xFFE4DCC4;
constexpr Argb kRoadInk = 0xFF86705A;
// Used for the barriers and the road sign, and also for the bands on the lifebuoy of the recovery
// card.
constexpr Argb kBarrierRed = 0xFFA2463A;
constexpr Argb kGraveStock = 0xFFDCDDD6;
constexpr Argb kMourning = 0xFF2A2B30;
constexpr Argb kTagStock = 0xFFDDA772;
constexpr Argb kTagInk = 0xFF7A4426;
constexpr Argb kLetterStock = 0xFFEFEDDC;
constexpr Argb kLetterInk = 0xFF6C6490;
constexpr Argb kOilcloth = 0xFFE3CB6C;
constexpr Argb kOilclothInk = 0xFF7D6228;
constexpr Argb kSurveyStock = 0xFFC8D3AC;
constexpr Argb kSurveyInk = 0xFF5E7548;
constexpr Argb kFeverStock = 0xFFE3BDB8;
constexpr Argb kFeverInk = 0xFF93545A;

// The last argument of paperStock numbers the papers from 1 to 8 in the order drawn here. The
// closed drawing repeats its paper's number, as does its small print where it has any.
Canvas drawWaterCard() {
    const Shape card = roundRect(0, 0, 130, 84, 4);
    Form form(paperStock(130, 84, card, kWaterStock, 1), kWaterInk);
    // The wave starts at row 11, inside the band of 13 rows, so that no gap opens between them.
    // Cutting both with `card` keeps the ink off the rounded corners, and the foot band needs the
    // same.
    form.page.fill(card & (rect(0, 0, 130, 13) | ripple(0, 11, 130, 10, 1, 3)), kWaterInk);
    form.page.text(Type::RegularBold, tr("WATER CARD", "WASSERKARTE"), 7, 3, 0xFFE4EEEA);
    form.page.fill(disc({98, 6}, 2).repeated(4, 8, 0), kWaterStock);
    form.page.fill(tessalyDrop(116, 56), mix(kWaterStock, kWaterInk, 0.3));
    form.page.fill(card & rect(0, 71, 130, 13), kWaterInk);
    form.photograph(6, 19);
    form.page.text(Type::Tiny, tr("DRAWN BY", "BEZIEHER"), 52, 19, kWaterInk);
    form.value(52, 32);
    form.below(tr("BORN", "GEBOREN"), 52, 63, 52);
    // This value stands in the dark band at the foot, rows 71 to 83, so its ink has to be a pale
    // one.
    form.value(65, 79);
    return form.finish();
}

Canvas drawWaterCardClosed() {
    const Shape card = roundRect(0, 0, 64, 42, 4);
    Canvas closed = paperStock(64, 42, card, kWaterStock, 1);
    // Again the wave overlaps the band by a row, and `card` trims the corners.
    closed.fill(card & (rect(0, 0, 64, 8) | ripple(0, 7, 64, 12, 1, 3) | rect(0, 36, 64, 6)), kWaterInk);
    return closed.fill(tessalyDrop(13, 23) | smallPrint({26, 16, 34, 16}, 6, 2, 1), kWaterInk);
}

// Paints the whole boom pale and then lays slanting red stripes over it. Half the period is red: a
// period of 16 gives 8 red and 8 pale.
void paintBarrier(Canvas& page, Box boom, int period) {
    page.rect(boom, kPaper.pale).fill(rect(boom).striped(1, 1, period, period / 2), kBarrierRed);
}

Canvas drawRoadWarrant() {
    Form form(paperStock(124, 172, kRoadStock, 2), kRoadInk);
    paintBarrier(form.page, {0, 0, 124, 6}, 16);
    paintBarrier(form.page, {0, 166, 124, 6}, 16);
    form.page.fill(corvaneRoad(14, 19), kBarrierRed);
    form.page.text(Type::TallBold, tr("ROAD WARRANT", "WEGESCHEIN"), 28, 11, 0xFF4A3A30);
    form.page.text(Type::Tiny, tr("MINISTRY OF CORVANE", "MINISTERIUM CORVANE"), 28, 25, kRoadInk);
    form.page.hline(6, 33, 112, kRoadInk);
    form.below(tr("THE ROAD IS OPEN TO", "DER WEG STEHT OFFEN FÜR"), 6, 51, 112);
    form.below(tr("PASSPORT NUMBER", "PASSNUMMER"), 6, 72, 112);
    form.below(tr("PURPOSE", "ZWECK"), 6, 93, 112);
    // The lines lie 21 rows apart. The first three are 112 wide, but from here they stop at column
    // 65 to leave room for the seal, which starts at column 71. The seal's last row is 162, clear
    // of the lower barrier at 166.
    form.below(tr("STAY", "DAUER"), 6, 114, 60);
    form.below(tr("GOOD UNTIL", "GÜLTIG BIS"), 6, 135, 60);
    form.page.fill(signature(10, 154, 44, 2), kNight.light);
    form.sealPlace({71, 117, 48, 46});
    return form.finish();
}

Canvas drawRoadWarrantClosed() {
    Canvas closed = paperStock(56, 80, kRoadStock, 2);
    paintBarrier(closed, {0, 0, 56, 8}, 16);
    paintBarrier(closed, {0, 72, 56, 8}, 16);
    closed.fill(corvaneRoad(28, 21), kBarrierRed);
    return closed.fill(smallPrint({6, 34, 46, 34}, 6, 2, 2), kRoadInk);
}

/// A rowing boat on the water, and under it the tip of a steeple.
Shape boatOverSteeple(int x, int y) {
    // Drawn about the origin with the water at row 0, so negative rows lie above it and positive
    // ones below. `moved` then sets the whole scene at (x, y), which is therefore a point on the
    // waterline.
    const Shape boat =
        polygon({{-21, -4}, {-5, -4}, {-8, -1}, {-18, -1}}) | rect(-14, -9, 3, 5) | disc({-13, -11}, 1.4);
    const Shape steeple = polygon({{10, 8}, {14, 20}, {6, 20}}) | rect(10, 3, 1, 6) | rect(8, 5, 5, 1);
    return (boat | line({-11, -6}, {-3, 2}) | steeple | ripple(-26, 0, 53, 7, 0.6)).moved(x, y);
}

Canvas drawGravePass() {
    Form form(paperStock(96, 142, kGraveStock, 3), kConcrete.mid);
    // The heavy frame covers the outer 3 pixels and the thin one starts at 4, which leaves a
    // single pixel of paper between them.
    form.page.frame(0, 0, 96, 142, kMourning, 3).frame(4, 4, 88, 134, kConcrete.light);
    form.page.text(Type::RegularBold, tr("GRAVE PASS", "GRÄBERSCHEIN"), 48, 9, kMourning, Align::Centre);
    // With the waterline at row 31 the steeple's foot comes to row 51, the last of the tinted
    // water, and the ripple spans the same columns, 22 to 74. Move both together. The tint goes
    // first, so that the drawing stays dark on top.
    form.page.fill(rect(22, 33, 53, 19).fadedDown(0.5, 0.05), kSnow.mid).fill(boatOverSteeple(48, 31), kMourning);
    form.value(48, 61);
    form.page.text(Type::Tiny, tr("ONE SEAT, ONLY ON", "EIN PLATZ, NUR AM"), 48, 75, kConcrete.mid, Align::Centre);
    form.value(48, 88);
    form.sealPlace({25, 91, 46, 44});
    return form.finish();
}

Canvas drawGravePassClosed() {
    Canvas closed = paperStock(48, 68, kGraveStock, 3);
    // Half pixels put the ring in the true middle of 48 columns, which are numbered 0 to 47.
    closed.frame(0, 0, 48, 68, kMourning, 4).fill(ring({23.5, 23.5}, 11, 4).frayed(1, 3), kRiver.mid);
    return closed.fill(smallPrint({10, 42, 30, 16}, 6, 2, 3), kConcrete.mid);
}

// Draws the bare tag for both sizes, with its upper corners cut off. It reaches its full width
// only at row `shoulder`, so bands across it must start lower: at 23 for a shoulder of 20, and at
// 18 for one of 12.
Canvas drawTag(int width, int height, int shoulder, double hole) {
    const int right = width - 1;
    const Pt eye{right / 2.0, shoulder * 0.6};
    const Shape tag = polygon(
        {{shoulder, 0}, {right - shoulder, 0}, {right, shoulder}, {right, height - 1}, {0, height - 1}, {0, shoulder}});
    Canvas sheet = paperStock(width, height, tag, kTagStock, 4);
    // The ring is a full disc three pixels wider than the hole, so the hole must be filled in
    // after it. Callers must not paint over this place again, or the hole closes.
    return sheet.fill(disc(eye, hole + 3), kTagInk).fill(disc(eye, hole), kClear);
}

Canvas drawCrewDocket() {
    Form form(drawTag(100, 160, 20, 3), kTagInk);
    form.page.rect(1, 23, 98, 13, kTagInk);
    form.page.text(Type::RegularBold, tr("CREW DOCKET", "HEUERMARKE"), 50, 26, 0xFFF3DC96, Align::Centre);
    form.page.text(Type::Tiny, tr("HAND", "NAME"), 8, 41, kTagInk);
    form.value(8, 54);
    form.below(tr("TRADE", "GEWERK"), 8, 82, 84);
    form.below(tr("HIRED UNTIL", "GEHEUERT BIS"), 8, 103, 84);
    // The mark fills columns 8 to 38 and so stays left of the seal, which starts at column 47.
    form.page.fill(ring({23, 128}, 11, 2) | rect(22, 118, 3, 21) | rect(13, 127, 21, 3) | rect(20, 139, 7, 6) |
                       rect(8, 145, 31, 6),
                   mix(kTagStock, kTagInk, 0.4));
    form.sealPlace({47, 111, 46, 44});
    // The smudge goes on after the print so that it darkens whatever lies beneath it.
    form.page.tint(disc({88, 46}, 9).frayed(3, 4).dithered(0.5), kSoot, 0.14);
    return form.finish();
}

Canvas drawCrewDocketClosed() {
    Canvas closed = drawTag(46, 76, 12, 2.5);
    return closed.rect(0, 18, 46, 8, kTagInk).fill(smallPrint({6, 32, 36, 38}, 8, 2, 4), kTagInk);
}

// A star with two ribbon tails. Just the left tail is given, and symmetric(x) adds the right one,
// with a narrow gap at column x. For a radius of 9 the tails hang 21.6 rows below y and are
// notched at 18. radius / 2 drops the fraction, so 9 gives 4.
Shape rosette(int x, int y, int radius) {
    const Shape tail = polygon(
        {{x - 1, y}, {x - radius, y + radius * 2.4}, {x - radius / 2, y + radius * 2}, {x - 1, y + radius * 2.4}});
    return star({x, y}, 12, radius, radius - 2) | tail.symmetric(x);
}

Canvas drawRiverLetter() {
    Form form(paperStock(130, 180, kLetterStock, 5), kLetterInk);
    Canvas& page = form.page;
    // Creases at rows 60 and 120, which divide the 180 rows into three equal folds.
    page.tint(rect(1, 60, 128, 1).repeated(2, 0, 60), kWood.mid, 0.1);
    page.frame(3, 3, 124, 174, kAmber.mid).fill(rect(5, 5, 120, 170).border().striped(1, 1, 2), kAmber.light);
    page.text(Type::Large, tr("River Letter", "Flussbrief"), 65, 11, 0xFF2B2A3C, Align::Centre);
    page.fill(ripple(30, 24, 70, 12, 1), kLetterInk);
    // From here captions and values read as one sentence: a government, its envoy, his passport
    // number and the waters he is sent to. The order has to hold in both languages, so a caption
    // cannot be moved or reworded alone.
    page.text(Type::Small, tr("The government of", "Die Regierung von"), 65, 30, kLetterInk, Align::Centre);
    form.value(65, 46);
    page.text(Type::Small, tr("sends as its envoy", "entsendet"), 65, 52, kLetterInk, Align::Centre);
    form.value(65, 69);
    page.text(Type::Small, tr("holder of passport", "mit der Passnummer"), 65, 75, kLetterInk, Align::Centre);
    form.value(65, 91);
    page.text(Type::Small, tr("to the waters of", "an die Gewässer von"), 65, 97, kLetterInk, Align::Centre);
    form.value(65, 113);
    // The ring in the colour of the paper is laid over the rosette and looks like a cut in it.
    page.fill(rosette(21, 144, 9), kLetterInk).fill(ring({21, 144}, 4), kLetterStock);
    page.fill(signature(37, 158, 36, 5), kNight.mid);
    form.sealPlace({79, 131, 42, 42});
    return form.finish();
}

Canvas drawRiverLetterClosed() {
    Canvas closed = paperStock(60, 84, kLetterStock, 5);
    closed.frame(4, 4, 52, 76, kAmber.mid, 2).fill(smallPrint({12, 12, 38, 26}, 6, 2, 5), kPaper.dark);
    return closed.fill(rosette(30, 51, 10), kLetterInk).fill(ring({30, 51}, 5, 2), kLetterStock);
}

void paintLifebuoy(Canvas& page, Pt centre, int radius) {
    // Whole pixels: a radius of 8 gives a ring 4 wide, and 15 gives 7.
    const int width = radius / 2;
    page.fill(ring(centre, radius, width), kPaper.pale, kOilclothInk);
    // Four red bands start at 25, 115, 205 and 295 degrees. Each spans 40, which leaves 50 pale
    // between them, and the last ends at 335 without passing the full circle.
    for (int degrees = 25; degrees < 360; degrees += 90)
        page.fill(arc(centre, radius, degrees, degrees + 40, width), kBarrierRed);
}

Canvas drawOilcloth(int width, int height, int radius) {
    Canvas cloth = paperStock(width, height, roundRect(0, 0, width, height, radius), kOilcloth, 6);
    // The stitching runs two pixels inside the edge with a radius smaller by two, so it stays
    // parallel round the corners. `radius` must therefore be more than 2.
    cloth.fill(roundRect(2, 2, width - 4, height - 4, radius - 2).border().striped(1, 1, 4, 2), kOilclothInk);
    // Measured from the right edge, so the eyelet keeps its distance from the corner in both
    // sizes: column 118 on the open card and 52 on the closed one. Headings have to end left of
    // it.
    const Pt eyelet{width - 12, 12};
    return cloth.fill(disc(eyelet, 5), kSteel.light, kSteel.mid).fill(disc(eyelet, 2.6), kClear);
}

Canvas drawRecoveryCard() {
    Form form(drawOilcloth(130, 112, 10), kOilclothInk);
    paintLifebuoy(form.page, {14, 14}, 8);
    form.page.text(Type::RegularBold, tr("RECOVERY CARD", "BERGUNGSKARTE"), 26, 7, 0xFF4A3A1C);
    form.page.text(Type::Tiny, tr("TIE ROUND THE NECK", "UM DEN HALS TRAGEN"), 26, 17, kOilclothInk);
    form.below(tr("IF FOUND, THIS IS", "FALLS GEFUNDEN, IST DIES"), 7, 41, 116);
    form.beside(tr("HEIGHT", "GRÖSSE"), 7, 42, 59);
    form.beside(tr("WEIGHT", "GEWICHT"), 7, 42, 73);
    // The frame is 36 pixels square and the picture starts two pixels inside it, which leaves 32
    // by 32 with even margins.
    form.page.rect(86, 48, 36, 36, mix(kOilcloth, kPaper.pale, 0.65)).frame(86, 48, 36, 36, kOilclothInk);
    form.picture(88, 50);
    form.page.text(Type::Tiny, tr("TO BE KNOWN BY", "KENNZEICHEN"), 7, 83, kOilclothInk);
    form.value(7, 96);
    return form.finish();
}

Canvas drawRecoveryCardClosed() {
    Canvas closed = drawOilcloth(64, 54, 8);
    // The ring reaches from column 8 to 38, so the small print beside it can start at 44.
    paintLifebuoy(closed, {23, 27}, 15);
    return closed.fill(smallPrint({44, 26, 14, 18}, 6, 2, 6), kOilclothInk);
}

/// Field boundaries, with the part that is now lake hatched over.
void paintParcel(Canvas& page, Box map, int width) {
    // Turns fractions of the map into pixels, so that one drawing serves both sizes. On the open
    // claim at(0.4, 0.45) is 6 + 0.4 * 68 = 33.2 across and 134 + 0.45 * 43 = 153.35 down.
    const auto at = [&](double x, double y) { return Pt{map.x + x * map.w, map.y + y * map.h}; };
    // The hedges meet because they share points: (0.4, 0.45) joins the first two, and (0.72, 0.7)
    // the third and the last. Move such a point in both places.
    const Shape hedges = polyline({at(0, 0.35), at(0.4, 0.45), at(1, 0.2)}, width) |
                         polyline({at(0.3, 0), at(0.4, 0.45), at(0.3, 1)}, width) |
                         polyline({at(0.7, 0), at(0.72, 0.7), at(1, 0.8)}, width) |
                         line(at(0.35, 0.75), at(0.72, 0.7), width);
    // Points below 0 or above 1 carry the lake past the edge, so that its shore does not close
    // within the map. The box cuts off what lies outside.
    const Shape lake = blob({at(-0.2, 0.5), at(0.3, 0.2), at(0.8, 0.4), at(1.1, 1.1), at(0, 1.2)}) & rect(map);
    // The hatching goes under the hedges so that the drowned boundaries can still be read, and the
    // frame comes last to cover the cut ends. Hatching and gaps are both `width` thick.
    page.fill(lake.striped(0, 1, 2 * width, width), 0xFF8FB0AE).fill(hedges & rect(map), kSurveyInk);
    page.frame(map.x, map.y, map.w, map.h, kSurveyInk, width);
}

Canvas drawLandClaim() {
    Form form(paperStock(130, 182, kSurveyStock, 7), kSurveyInk);
    // A scale along the upper edge: 26 ticks, five pixels apart, from column 2 to 127.
    form.page.rect(0, 0, 130, 3, kSurveyInk).fill(rect(2, 3, 1, 2).repeated(26, 5, 0), kSurveyInk);
    form.page.text(Type::LargeBold, tr("LAND CLAIM", "LANDANSPRUCH"), 6, 8, 0xFF33452A);
    form.page.text(Type::Tiny, "ART. 9", 124, 11, kSurveyInk, Align::Right);
    form.photograph(83, 21);
    form.page.text(Type::Tiny, tr("CLAIMANT", "ANTRAG VON"), 6, 21, kSurveyInk);
    form.value(6, 34);
    form.below(tr("BORN", "GEBOREN"), 6, 64, 70);
    form.beside(tr("NATION", "STAAT"), 6, 48, 79);
    form.beside(tr("LAPSES", "VERFÄLLT"), 6, 48, 91);
    // The pale strip must be painted before the picture that goes on it. It ends at row 129, above
    // the seal at 133 and the parcel at 134.
    form.page.rect(3, 96, 124, 34, mix(kSurveyStock, kPaper.pale, 0.6));
    form.picture(5, 97);
    paintParcel(form.page, {6, 134, 68, 43}, 1);
    form.sealPlace({79, 133, 46, 44});
    return form.finish();
}

Canvas drawLandClaimClosed() {
    Canvas closed = paperStock(62, 84, kSurveyStock, 7);
    closed.rect(0, 0, 62, 4, kSurveyInk).fill(smallPrint({6, 10, 50, 22}, 6, 2, 7), kSurveyInk);
    // Strokes of two pixels here, against one on the open claim.
    paintParcel(closed, {6, 38, 50, 40}, 2);
    return closed;
}

void paintThermometer(Canvas& page, int x, int y, int length) {
    // Tube and bulb are joined into one shape before the outline is drawn, so no line runs between
    // them.
    page.fill(roundRect(x, y - 2, length, 5, 2) | disc({x, y}, 3.6), kPaper.pale, kFeverInk);
    // Multiplies before it divides, because 2 / 3 alone would be 0 in whole numbers. A length of
    // 34 gives a column of 22, and 42 gives 28.
    page.fill(rect(x, y - 1, length * 2 / 3, 2) | disc({x, y}, 2.2), kStampRed.mid);
}

Canvas drawFeverCard() {
    Form form(paperStock(126, 114, kFeverStock, 8), kFeverInk);
    form.page.text(Type::RegularBold, tr("FEVER CARD", "FIEBERKARTE"), 6, 6, 0xFF5A2A32);
    paintThermometer(form.page, 86, 9, 34);
    form.page.hline(0, 17, 126, kFeverInk).hline(0, 19, 126, kFeverInk);
    form.below(tr("PATIENT", "PATIENT"), 6, 37, 114);
    form.below(tr("PASSPORT NUMBER", "PASSNUMMER"), 6, 58, 114);
    form.page.rect(4, 67, 118, 42, mix(kFeverStock, kPaper.pale, 0.6)).frame(4, 67, 118, 42, kFeverInk);
    // The head of the table takes 9 rows, 67 to 75, and the line at column 57 parts the two
    // columns. Captions and values keep to 7 and 61, so move the line and both of these together.
    form.page.rect(4, 67, 118, 9, kFeverInk).vline(57, 67, 42, kFeverInk);
    form.page.text(Type::Tiny, tr("DOSED ON", "GEIMPFT AM"), 7, 69, kPaper.pale);
    form.page.text(Type::Tiny, tr("AGAINST", "GEGEN"), 61, 69, kPaper.pale);
    form.value(7, 85);
    form.value(61, 85);
    return form.finish();
}

Canvas drawFeverCardClosed() {
    Canvas closed = paperStock(58, 54, kFeverStock, 8);
    paintThermometer(closed, 10, 11, 42);
    closed.rect(4, 22, 50, 28, mix(kFeverStock, kPaper.pale, 0.6)).frame(4, 22, 50, 28, kFeverInk, 2);
    // The same table in little: the upright starts 22 pixels into a width of 50, close to the 53
    // of 118 on the open card.
    return closed.rect(4, 22, 50, 6, kFeverInk).rect(26, 22, 2, 28, kFeverInk).rect(4, 38, 50, 2, kFeverInk);
}

const Exhibit kExhibit([](Gallery& gallery) {
    // Registers a paper's two pictures together, so that neither is forgotten. "Outer" ends the
    // name here, whereas for passports it stands before the nation.
    const auto add = [&](const std::string& paper, Gallery::Draw open, Gallery::Draw closed) {
        gallery.add("papers/" + paper, std::move(open));
        gallery.add("papers/" + paper + "Outer", std::move(closed));
    };
    add("WaterCard", drawWaterCard, drawWaterCardClosed);
    add("RoadWarrant", drawRoadWarrant, drawRoadWarrantClosed);
    add("GravePass", drawGravePass, drawGravePassClosed);
    add("CrewDocket", drawCrewDocket, drawCrewDocketClosed);
    add("RiverLetter", drawRiverLetter, drawRiverLetterClosed);
    add("RecoveryCard", drawRecoveryCard, drawRecoveryCardClosed);
    add("LandClaim", drawLandClaim, drawLandClaimClosed);
    add("FeverCard", drawFeverCard, drawFeverCardClosed);
});

}  // namespace
}  // namespace kestrova::art
