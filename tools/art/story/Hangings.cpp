// What the inspector may hang on the booth's wall. The small picture serves on the counter as well.

#include "papers/Stationery.h"
#include "story/Props.h"

namespace kestrova::art::props {
namespace {

// Paints five wall hangings, two enamel signs, a maker's plate, a child's drawing and a family
// photograph, as an open picture and as a much smaller hung one. The signs start from enamelPlate
// and the maker's plates from ironOval, which return a finished blank in either size for the
// callers to letter. Painting goes strictly by call order, so a later fill covers an earlier one.
// The two drawings share their staircase through cellarSteps, and the hung photograph is cut from
// the open one. The object at the end hands the painters to the gallery in pairs.
constexpr Argb kBlueEnamel = 0xFF2F4F86;
constexpr Argb kGreenEnamel = 0xFF2F6B4A;

// The width picks the level of detail. Above 60 pixels the margin is 4, otherwise 1, and the
// corners, the pale line and the screws are derived from it. A sign 128 wide gets corners of 5 and
// screws of radius 2 at column 11; one 38 wide gets corners of 2 and screws of radius 0.5 at
// column 3.5.
Canvas enamelPlate(int width, int height, Argb colour) {
    const int margin = width > 60 ? 4 : 1;
    const Shape plate = roundRect(0, 0, width, height, margin + 1);
    Canvas sign(width, height);
    sign.bevel(plate, mix(colour, kChalk, 0.3), colour, mix(colour, kSoot, 0.5));
    sign.fill(plate.shrunk(margin).border(margin > 1 ? 2 : 1), kSnow.pale);
    const Shape chips = plate.border(margin + 2).blotched(0.16, 5, 5, width);
    // Narrow signs have no room for chips and skip them. The soot reuses the shrunken rust shape,
    // which leaves a rusty edge around a dark core.
    if (margin > 1) sign.fill(chips, kRust.dark).fill(chips.shrunk(), kSoot);
    // The axis lies midway between the first and the last pixel column. At width 128 it is 63.5
    // and mirrors column 11 to 116, equally far from its own edge; an integer division here would
    // move the right screw by one pixel.
    const Shape screws = disc({2.5 * margin + 1, height / 2}, 0.5 * margin).symmetric((width - 1) / 2.0);
    return sign.fill(screws, kSteel.light);
}

Canvas drawFirstNotice() {
    Canvas sign = enamelPlate(128, 68, kBlueEnamel);
    sign.text(Type::Large, tr("THIS STRUCTURE", "DIESES BAUWERK"), 64, 13, kSnow.pale, Align::Centre);
    sign.fill(lettering(Type::TallBold, tr("IS SAFE", "IST SICHER"), 64, 28, Align::Centre, 2), kSnow.pale);
    return sign.text(Type::Small, tr("By order", "Laut Erlass"), 64, 48, kSnow.mid, Align::Centre);
}

Canvas drawSecondNotice() {
    Canvas sign = enamelPlate(140, 76, kGreenEnamel);
    sign.text(Type::Large, tr("THIS STRUCTURE", "DIESES BAUWERK"), 70, 15, kSnow.pale, Align::Centre);
    sign.fill(lettering(Type::TallBold, tr("REMAINS SAFE", "BLEIBT SICHER"), 70, 31, Align::Centre, 1), kSnow.pale);
    return sign.text(Type::Small, tr("By further order", "Laut weiterem Erlass"), 70, 53, kSnow.mid, Align::Centre);
}

// Strokes replace the lines that would be unreadable at this size. The upper pair leaves 7 pixels
// free on both sides and the lower one 13: at width 38 they end at columns 30 and 24. Narrower
// than 27 pixels, the lower stroke would have no length left.
Canvas hungNotice(int width, int height, Argb colour) {
    Canvas sign = enamelPlate(width, height, colour);
    sign.fill(rect(7, 5, 7, 1) | rect(16, 5, width - 23, 1) | rect(13, height - 5, width - 26, 1), kSnow.mid);
    return sign.text(Type::Tiny, tr("SAFE", "SICHER"), width / 2, height / 2 - 2, kSnow.pale, Align::Centre);
}

Canvas ironOval(int width, int height) {
    // Integer division gives a rim of 4 at width 148 and of 1 at width 38. Below 36 it would drop
    // to 0.
    const int rim = width / 36;
    const Shape oval = ellipse(1, 1, width - 2, height - 2);
    Canvas plate(width, height);
    plate.solid(oval, kConcrete, rim).bevel(oval.shrunk(rim + 1), kSoot, kConcrete.deep, kConcrete.dark);
    plate.tint(oval.blotched(0.35, width / 9.0, height / 7.0, 4), kRust.mid, 0.4);
    const Shape weed = oval.border(2 * rim + 1).blotched(0.3, width / 12.0, height / 4.0, 9);
    return plate.fill(weed, kRiver.mid).fill(weed.rim(0, -1), kRiver.light);
}

Canvas drawMakersPlate() {
    Canvas plate = ironOval(148, 84);
    // The four lines are joined into one shape so that they can be painted twice, first one pixel
    // down and right in soot, then pale on top. The shadow has to come first or it would cover the
    // letters.
    const Shape words =
        lettering(Type::TallBold, "KALHAMMERS", 74, 17, Align::Centre, 1) |
        lettering(Type::Small, tr("ENNET LOCK CULVERT", "SCHLEUSENKANAL ENNET"), 74, 34, Align::Centre) |
        lettering(Type::Regular, tr("14 LEFT 3 RIGHT 9 LEFT", "14 LINKS 3 RECHTS 9 LINKS"), 74, 46, Align::Centre) |
        lettering(Type::LargeBold, "1911", 74, 61, Align::Centre);
    plate.fill(disc({14, 38}, 2).symmetric(73.5), kSoot);
    return plate.fill(words.moved(1, 1), kSoot).fill(words, kConcrete.pale);
}

Canvas drawHungMakersPlate() {
    Canvas plate = ironOval(38, 23);
    return plate.fill(rect(10, 6, 18, 2).striped(1, 0, 3, 2), kConcrete.pale)
        .text(Type::Tiny, "1911", 19, 11, kConcrete.pale, Align::Centre);
}

// Builds the outline as one line from the top left, adding a tread corner and then a riser corner
// per step, so count steps take 2 * count + 1 points. The end is at x + count * tread, y + count *
// riser. A count of 0 leaves the starting point alone.
Shape cellarSteps(int x, int y, int tread, int riser, int count) {
    Points edge{{x, y}};
    for (int step = 1; step <= count; ++step) {
        edge.emplace_back(x + step * tread, y + (step - 1) * riser);
        edge.emplace_back(x + step * tread, y + step * riser);
    }
    return polyline(edge);
}

Canvas drawSonDrawing() {
    constexpr Argb kCrayon = 0xFF5E8CB8;
    Canvas page = paperStock(126, 110, kPaper.pale, 5);
    page.tint(page.all().striped(1, 0, 6) | page.all().striped(0, 1, 6), kCrayon, 0.14);
    page.text(Type::Large, tr("OUR CELLAR", "UNSER KELLER"), 42, 6, kPencil);
    page.fill(polyline({{8, 30}, {9, 6}, {23, 7}, {23, 30}}) | disc({20, 19}, 1), kPencil);
    const Shape water = polygon({{44, 54}, {118, 54}, {118, 89}, {80, 89}, {80, 78}, {62, 78}, {62, 66}, {44, 66}});
    page.tint(water.striped(1, 1, 3, 2).frayed(1, 3), kCrayon, 0.55);
    // Five steps of 18 by 12 from 8, 30 end at 98, 90, which is where the floor line starts.
    // Changing the steps means moving that line too.
    page.fill(cellarSteps(8, 30, 18, 12, 5) | line({98, 90}, {119, 90}) | line({119, 90}, {118, 22}), kPencil);
    const char* const dates[] = {"9.12.", "1.12.", "24.11."};
    for (int step = 0; step < 3; ++step) {
        // The start moves right by 18 as the width shrinks by 18, so the three lines end at column
        // 118, the right side of the water. They lie one pixel below the corners at rows 54, 66
        // and 78.
        page.fill(ripple(45 + step * 18, 55 + step * 12, 73 - step * 18, 7, 1), kPenBlue);
        page.text(Type::Tiny, dates[step], 42 + step * 18, 58 + step * 12, kPencil, Align::Right);
    }
    const Shape boat = polygon({{72, 47}, {104, 47}, {98, 55}, {78, 55}});
    const Shape rat = ellipse(82, 37, 13, 11) | polygon({{74, 38}, {83, 33}, {86, 41}}) | disc({85, 32}, 2);
    page.fill(rat | curve({{94, 44}, {102, 41}, {103, 34}, {109, 32}}), kPencil).dot(81, 36, kChalk);
    // The boat follows the rat so that its side hides the lower edge of the body.
    page.fill(boat, kAmber.light, kPencil).line({84, 43}, {70, 58}, kRust.mid);
    return page.text(Type::Small, tr("2/10. Not the set subject.", "2/10. Thema verfehlt."), 9, 98, kStampRed.mid);
}

Canvas drawHungSonDrawing() {
    Canvas page = paperStock(32, 29, kPaper.pale, 2);
    page.fill(polygon({{13, 14}, {28, 14}, {28, 22}, {21, 22}, {13, 16}}), 0xFF9CB8CE);
    page.fill(cellarSteps(2, 8, 5, 4, 4) | rect(10, 4, 17, 1).striped(1, 0, 4, 3) | ellipse(20, 9, 5, 4), kPencil);
    page.rect(18, 13, 9, 2, kAmber.mid).dot(19, 10, kPencil).hline(3, 25, 5, kStampRed.mid);
    return page.hline(10, 25, 14, kStampRed.light).rect(15, 0, 2, 2, kStampRed.mid);
}

// Stands a figure on row 66 whatever its height, so people of different sizes share one ground
// line. The hips sit two fifths of the height above the feet, rounded down: a height of 33 gives
// the top at row 33 and the hips at 53.
void poseForSnapshot(Canvas& photo, int x, int height, Argb clothes, bool skirt) {
    constexpr int kFeet = 66;
    const int top = kFeet - height;
    const int hips = kFeet - height * 2 / 5;
    photo.fill(rect(x - 3, hips, 2, kFeet - hips).symmetric(x), kWood.dark);
    // The body ends one row below the hips, so no gap opens between it and the legs.
    photo.fill(roundRect(x - 5, top + 7, 11, hips - top - 6, 2), clothes);
    if (skirt)
        photo.fill(polygon({{x - 4, hips - 3}, {x + 4, hips - 3}, {x + 6, kFeet - 5}, {x - 6, kFeet - 5}}), clothes);
    photo.tint(rect(x + 3, top + 8, 3, hips - top - 8), kSoot, 0.2)
        .fill(ellipse(x - 3, top - 1, 7, skirt ? 8 : 5), kWood.deep);
    // The face goes over the hair and leaves it showing around the edge. A figure with a skirt has
    // hair 8 pixels deep instead of 5, which reaches further down beside the face.
    photo.fill(roundRect(x - 2, top + 1, 5, 6, 1), kSkin.pale)
        .dot(x - 1, top + 3, kWood.mid)
        .dot(x + 1, top + 3, kWood.mid);
}

Canvas drawFamilyPhoto() {
    Canvas photo(108, 72, kPaper.light);
    photo.fill(blob({{-9, 34}, {20, 20}, {60, 28}, {115, 16}, {115, 60}, {-9, 60}}), kWood.pale);
    photo.fill(rect(76, 16, 28, 34), kPaper.mid).fill(polygon({{72, 17}, {90, 4}, {108, 17}}), kWood.mid);
    photo.fill(rect(81, 22, 5, 7).repeated(2, 12, 0) | rect(9, 24, 3, 26), kWood.dark);
    photo.fill(disc({9, 16}, 15).frayed(3, 1), kWood.mid).fill(disc({6, 12}, 10).speckled(0.25, 1), kWood.pale);
    photo.rect(0, 50, 108, 22, kPaper.dark)
        .rect(0, 67, 108, 5, kWood.dark)
        .fill(rect(4, 68, 1, 4).repeated(14, 8, 0), kWood.light);
    photo.line({0, 51}, {107, 46}, kWood.deep, 4).line({0, 49}, {107, 44}, kPaper.pale);
    poseForSnapshot(photo, 25, 33, kWood.dark, true);
    poseForSnapshot(photo, 39, 40, kPaper.pale, false);
    poseForSnapshot(photo, 52, 36, kWood.light, true);
    poseForSnapshot(photo, 68, 38, kWood.mid, false);
    poseForSnapshot(photo, 84, 40, kPaper.deep, false);
    // Placed by hand between the figures at 39 and 52 and painted after them, so that it lies in
    // front. It does not follow if they move.
    photo.fill(ellipse(47, 39, 10, 6), kPaper.pale).fill(disc({56, 40}, 2), kSkin.pale);

    // Taking a striped border away from the sheet notches its edge. The photograph of 108 by 72
    // then leaves 6 pixels at the top and sides and 14 at the bottom, where the caption goes.
    Canvas print =
        paperStock(120, 92, rect(0, 0, 120, 92) - rect(0, 0, 120, 92).border().striped(1, 1, 4), kPaper.pale, 3);
    print.paste(photo, 6, 6).text(Type::Small, tr("Ennet lock, 1973", "Schleuse Ennet, 1973"), 9, 82, kPenBlue);
    // The stain runs past the right and bottom edges, so what shows of its outline is the curved
    // front. It is tinted after the photograph is pasted and crosses picture and margin alike.
    const Shape tide = blob({{130, 30}, {104, 52}, {99, 74}, {84, 100}, {130, 100}});
    return print.tint(tide, kRiver.light, 0.25).tint(tide.border(), kRust.mid, 0.3);
}

Canvas drawHungFamilyPhoto() {
    Canvas print = paperStock(33, 26, kPaper.pale, 1);
    // The crop of 112 by 72 divides evenly by 4 into 28 by 18 pixels. It takes in the photograph
    // with 2 pixels of margin at the sides, and changes to the large picture carry over.
    print.paste(miniature(drawFamilyPhoto().cropped({4, 6, 112, 72}), 4), 2, 2);
    return print.hline(4, 22, 13, kNight.pale).rect(15, 0, 2, 2, kAmber.mid);
}

// The hung picture goes by the same name as the open one with Wall added, so the pair stays
// together under one id.
void addHanging(Gallery& gallery, const std::string& id, Gallery::Draw open, Gallery::Draw hung) {
    gallery.add("papers/" + id, std::move(open));
    gallery.add("papers/" + id + "Wall", std::move(hung));
}

// The painters have internal linkage, so this object is their way out to the gallery. The sizes of
// the small signs are fixed here, and both stay under the 60 pixels at which enamelPlate changes
// its detail.
const Exhibit kExhibit([](Gallery& gallery) {
    addHanging(gallery, "PlaqueOne", drawFirstNotice, [] { return hungNotice(38, 21, kBlueEnamel); });
    addHanging(gallery, "PlaqueTwo", drawSecondNotice, [] { return hungNotice(42, 23, kGreenEnamel); });
    addHanging(gallery, "Kalhammers", drawMakersPlate, drawHungMakersPlate);
    addHanging(gallery, "SonDrawing", drawSonDrawing, drawHungSonDrawing);
    addHanging(gallery, "FamilyPhoto", drawFamilyPhoto, drawHungFamilyPhoto);
});

}  // namespace
}  // namespace kestrova::art::props
