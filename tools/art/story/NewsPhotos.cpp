// The morning paper's photographs, and the stamp that corrects it.

#include <algorithm>

#include "papers/Stationery.h"
#include "story/Buildings.h"
#include "story/Folk.h"

namespace kestrova::art::scene {
namespace {

// Paints six small scenes, turns them into coarse grey newspaper pictures and adds a red
// correction stamp. A scene starts from plate, which gives it the common size, and is built from
// back to front in ordinary colours. At registration addPhoto wraps the painter in inNewsprint,
// which reduces the colours to five greys and adds the border. What counts in a scene is therefore
// brightness, as two hues of equal brightness print alike. The stamp skips this step and keeps its
// red.
constexpr Box kPhoto{0, 0, 76, 44};

Canvas plate(Argb colour) {
    return {kPhoto.w, kPhoto.h, colour};
}

// Works on its own copy of the photograph and returns a larger canvas with the border around it.
Canvas inNewsprint(Canvas photo) {
    constexpr Argb kGreys[] = {0xFF33322E, 0xFF5E5D55, 0xFF8E8D80, 0xFFBDBCAC, 0xFFE6E4D3};
    photo.paint(photo.all(), [&](int x, int y, Argb colour) {
        const double brightness = 0.3 * (colour >> 16 & 0xFF) + 0.59 * (colour >> 8 & 0xFF) + 0.11 * (colour & 0xFF);
        // The steps are 42 levels of brightness wide, and the offset of 0.1 alternates like a
        // chessboard, so tones near a limit are dithered. A brightness of 100 gives 1.9, which
        // becomes 2 on odd pixels and 1 on even ones. White reaches 5 and needs the clamp.
        const int grey = static_cast<int>((brightness - 20) / 42 + ((x + y) % 2 ? 0.1 : -0.1));
        return kGreys[std::clamp(grey, 0, 4)];
    });
    // With its rule and margin a photograph fills a column, and eight lines of it.
    return Canvas(80, 47, kGreys[4])
        .paste(photo.cropped({0, 0, kPhoto.w, kPhoto.h - 1}), 2, 2)
        .frame(0, 0, 80, 47, kGreys[0]);
}

Canvas damPhoto() {
    Canvas photo = plate(kSnow.pale);
    mountains(photo, 14, 9, kSnow.mid, 0, 2);
    dam(photo, {0, 13, 76, 28});
    // The banks are mirrored about the middle of the 76 columns and painted over the ends of the
    // dam, which then seems to sit in the valley.
    const Shape banks = polygon({{0, 7}, {7, 12}, {20, 44}, {0, 44}}).symmetric(37.5);
    photo.rect(0, 39, 76, 5, kSnow.light).fill(banks, kSteel.mid);
    firs(photo, banks, 0.03, 8, kSoot, kSteel.dark);
    return photo;
}

Canvas boatsPhoto() {
    Canvas photo = plate(kSnow.pale);
    mountains(photo, 18, 11, kSnow.dark, 0, 6);
    floodWater(photo, rect(0, 19, 76, 25), {kSnow.dark, kSnow.mid, kSnow.light, kSnow.pale, kSnow.pale});
    person(photo, 58, 26, {12, kSoot, Pose::Stand, Wear::Hat, -1});
    // The far boat comes after its passenger and the near one after its two, so the hulls hide
    // what is below the edge.
    photo.fill(polygon({{46, 22}, {70, 22}, {67, 26}, {50, 26}}), kSteel.dark);
    person(photo, 16, 37, {24, kUmber, Pose::Sit, Wear::Cap});
    person(photo, 34, 36, {24, kSteel.mid, Pose::Hold, Wear::Scarf});
    const Shape hull = polygon({{4, 30}, {26, 32}, {50, 29}, {44, 38}, {9, 38}});
    return photo.fill(hull, kSoot).fill(hull.rim(0, -1), kSnow.dark).line({22, 26}, {10, 41}, kSnow.pale);
}

Canvas pumpsPhoto() {
    Canvas photo = plate(kSnow.mid);
    masonry(photo, photo.all(), 8, 4);
    photo.rect(0, 36, 76, 8, kConcrete.mid);
    // Everything in a pump is placed relative to x. The pipe starts at row -1 and so leaves
    // through the upper edge of the picture.
    for (int x : {13, 39}) {
        photo.solid(rect(x - 3, -1, 6, 20) | rect(x - 5, 8, 10, 2) | rect(x - 9, 33, 18, 5), kSteel)
            .solid(disc({x, 25}, 10), kSteel);
        photo.fill(ring({x, 25}, 6) | disc({x, 25}, 2), kSnow.light);
    }
    person(photo, 64, 41, {31, kUmber, Pose::Hold, Wear::Cap, -1});
    // The wheel is placed by hand and not by the point that person returns, so it has to be moved
    // along with the figure.
    return photo.fill(ring({54, 21}, 4), kSoot);
}

Canvas blastPhoto() {
    Canvas photo = plate(kSnow.light);
    dam(photo, {-70, -6, 130, 40});
    // Half of the pale tint over the dam pushes it into the distance. The booth, the smoke and the
    // figure are painted later and stay dark against it.
    photo.tint(photo.all(), kSnow.pale, 0.5)
        .rect(0, 33, 76, 11, kSnow.pale)
        .fill(ellipse(26, 34, 38, 7).frayed(2, 1), kSteel.dark);
    booth(photo, 5, 36, 12);
    smoke(photo, {44, 35}, {54, 2}, 12, kSoot);
    billows(photo, {34, 22, 22, 13}, {kSoot, kSoot, kSoot, kSteel.dark, kSteel.light}, 2);
    person(photo, 68, 42, {16, kSoot, Pose::Push, Wear::Cap});
    return photo.fill(rect(24, 12, 44, 28).speckled(0.015, 1), kSoot);
}

Canvas cellarPhoto() {
    Canvas photo = plate(kSnow.light);
    masonry(photo, photo.all(), 8, 4);
    photo.rect(54, 5, 15, 7, kSnow.pale).frame(53, 4, 17, 9, kSoot).vline(61, 5, 7, kSoot);
    // Five slabs, shifted by 6 and 3, overlap into a staircase whose right ends lie at columns 20
    // to 44. They start left of the picture, and as one shape they get a single outline.
    const Shape steps = rect(-30, 23, 50, 24).repeated(5, 6, 3);
    photo.fill(steps, kSteel.mid)
        .fill(steps.rim(0, -1), kSoot)
        .solid(roundRect(54, 22, 13, 14, 3), kWood)
        .fill(rect(54, 25, 13, 1), kSnow.mid);
    const Pt hand = person(photo, 13, 23, {20, kSoot, Pose::Hold});
    photo.line(hand, {44, 34}, kSoot);
    // The water from row 33 comes after the stairs, the barrel and the line, so the lowest step at
    // row 35 and the end of the line at row 34 are under it.
    stillWater(photo, rect(0, 33, 76, 11), 33, kSteel.light, kSnow.pale);
    photo.fill(ripple(0, 33, 76, 8, 0.8) | ripple(24, 38, 40, 8, 0.8), kSnow.pale);
    return photo;
}

Canvas graphPhoto() {
    Canvas photo = plate(kSnow.pale);
    const Shape plot = rect(7, 4, 65, 34);
    photo.fill(plot.striped(1, 0, 7) | plot.striped(0, 1, 7), kSnow.mid).fill(plot.rim(-1, 0) | plot.rim(0, 1), kSoot);
    // The curve sets out from the dashed level at row 33 and climbs to row 6, where the arrowhead
    // painted below takes over.
    photo.fill(rect(9, 33, 61, 1).striped(1, 0, 4, 2), kSteel.mid)
        .fill(curve({{8, 33}, {30, 30}, {50, 22}, {66, 6}}, 2), kSoot);
    return photo.fill(polygon({{68, 3}, {62, 6}, {67, 10}}) | rect(3, 7, 2, 1).repeated(5, 0, 7) |
                          rect(13, 40, 3, 1).repeated(5, 14, 0),
                      kSoot);
}

Canvas drawCorrected() {
    const std::string_view word = tr("CORRECTED", "BERICHTIGT");
    // The words differ in length between the languages, so the width is measured. The 12 extra
    // pixels give 6 on both sides of the lettering.
    const int width = textWidth(Type::TallBold, word) + 12;
    const Shape ink = roundRect(0, 0, width, 21, 3).border(2) | lettering(Type::TallBold, word, 6, 5);
    // Specks are cut out of the ink before it is painted, and the canvas stays unpainted there, as
    // it does between the letters.
    return Canvas(width, 21).fill(ink - ink.speckled(0.04, 1), kStampRed.mid);
}

const Exhibit kExhibit([](Gallery& gallery) {
    const auto addPhoto = [&](const std::string& name, Canvas (*draw)()) {
        // The painter is captured by value, since the parameter is gone once addPhoto returns.
        gallery.add("news/" + name, [draw] { return inNewsprint(draw()); });
    };
    addPhoto("Dam", damPhoto);
    addPhoto("Boats", boatsPhoto);
    addPhoto("Pumps", pumpsPhoto);
    addPhoto("Blast", blastPhoto);
    addPhoto("Cellar", cellarPhoto);
    addPhoto("Graph", graphPhoto);
    gallery.add("news/Corrected", drawCorrected);
});

}  // namespace
}  // namespace kestrova::art::scene
