// An achievement drops from the top of the screen as a tally on a ribbon, like those that hung in the lock house.

#include <cctype>
#include <string>

#include "kit/Kit.h"
#include "papers/Heraldry.h"
#include "screens/Plates.h"

namespace kestrova::art {
namespace {

/// The side of the picture on a tally.
constexpr int kFace = 27;

// The ribbon goes down first and the metal over its end, where the lug at rows 13 to 16 joins the
// two. The plate is 33 wide from column 1 and row 16, which leaves 3 pixels of metal round a face
// of 27, so the window begins at 4 and 19. A new kFace needs a new plate as well.
Canvas hang(const Canvas& face, const Ramp& metal, Argb ribbon) {
    Canvas tally(35, 50);
    const Shape band = polygon({{10, 0}, {24, 0}, {21, 14}, {13, 14}});
    tally.fill(band, ribbon, kSoot).fill(band & rect(16, 0, 3, 15), kChalk).tint(band.rim(1, 0), kSoot, 0.4);
    tally.solid(roundRect(1, 16, 33, 33, 5) | rect(12, 13, 11, 4), metal);
    const Shape window = roundRect(4, 19, kFace, kFace, 3);
    return tally.fill(window.outline(), metal.deep).paste(face, 4, 19, window);
}

// kFace / 2 is 13, the middle pixel of 0 to 26. The shadow is the same device one pixel down and
// right, filled before the device goes over it.
Canvas drawToken(const Arms& arms) {
    const Shape device = arms.device(kFace / 2, kFace / 2);
    Canvas face(kFace, kFace, mix(arms.colour, kSoot, 0.25));
    return hang(face.fill(device.moved(1, 1), kSoot).fill(device, kAmber.pale), kAmber, arms.colour);
}

/// The gauge readers' figures, tied up and handed in.
Canvas drawFile() {
    Canvas face(kFace, kFace, kNight.mid);
    face.fill(rect(7, 3, 15, 18), kPaper.pale, kSoot).fill(polyline({{9, 8}, {13, 7}, {16, 7}, {20, 4}}), kInk);
    // The folder hides the sheet from row 11 down, so the trace stays within rows 4 to 8 to be
    // seen.
    face.fill(rect(3, 11, 21, 13) | rect(3, 9, 7, 2), kPaper.dark, kSoot);
    return face.fill(rect(3, 17, 21, 1) | rect(13, 11, 1, 13) | disc({13, 17}, 2), kStampRed.mid);
}

Canvas drawSurveyCoat() {
    Canvas face(kFace, kFace, kConcrete.light);
    const Shape coat =
        polygon({{10, 5}, {16, 5}, {21, 8}, {23, 19}, {19, 19}, {19, 24}, {7, 24}, {7, 19}, {3, 19}, {5, 8}});
    face.vline(13, 1, 4, kSoot).fill(coat, kStampRed.mid, kSoot).fill(polygon({{11, 5}, {15, 5}, {13, 10}}), kSoot);
    // The coat's outline is even about column 13, so the seam at column 7 gets its twin at 19.
    return face.fill(rect(7, 11, 1, 8).symmetric(13) | rect(13, 11, 1, 14), kStampRed.dark)
        .fill(rect(15, 13, 1, 1).repeated(3, 0, 3), kAmber.pale);
}

/// A light on the top floor, as far from the water as a flat can be.
Canvas drawTopFlat() {
    Canvas face(kFace, kFace, kNight.mid);
    face.fill(face.all().speckled(0.02, 3), kSnow.mid)
        .fill(rect(5, 6, 17, 21), kConcrete.mid, kSoot)
        .rect(4, 4, 19, 2, kSnow.pale);
    // All twelve windows are filled dark, then the top three again in amber. Both fills start from
    // the same rectangle and must move together.
    face.fill(rect(7, 8, 3, 3).repeated(3, 5, 0).repeated(4, 0, 5), kNight.deep);
    return face.fill(rect(7, 8, 3, 3).repeated(3, 5, 0), kAmber.pale);
}

Canvas drawCulvertWheel() {
    Canvas face(kFace, kFace);
    face.bands(face.all(), {kRiver.mid, kRiver.dark, kRiver.deep}).fill(valveWheel({14, 15}, 8), kSoot);
    return face.fill(valveWheel({13, 14}, 8), kAmber.light)
        .fill(ring({23, 5}, 1) | rect(3, 4, 1, 1) | rect(21, 1, 1, 1), kRiver.pale);
}

Canvas drawBusUphill() {
    Canvas face(kFace, kFace);
    face.bands(face.all(), {kNight.pale, kAmber.pale, kAmber.pale})
        .fill(polygon({{0, 20}, {8, 4}, {20, 20}}), kNight.light);
    face.fill(polygon({{8, 4}, {11, 8}, {8, 7}, {6, 8}}), kSnow.pale)
        .fill(polygon({{0, 24}, {26, 18}, {26, 26}, {0, 26}}), kOlive.dark);
    Canvas bus(18, 11);
    bus.fill(roundRect(1, 1, 16, 7, 1), kStampRed.mid, kSoot).fill(rect(3, 2, 2, 2).repeated(5, 3, 0), kSnow.pale);
    bus.fill(disc({4, 8}, 1.5).repeated(2, 9, 0), kSoot);
    // The bus is drawn level and pasted in slices one pixel wide, each five columns one pixel
    // higher: columns 0 to 4 go to row 13, columns 15 to 17 to row 10. That keeps its windows
    // upright and comes close to the road, which climbs 6 pixels in 26.
    for (int x = 0; x < bus.width(); ++x) face.paste(bus.cropped({x, 0, 1, bus.height()}), 5 + x, 13 - x / 5);
    return face;
}

/// The lake at the brim, and the booth's lamp still lit below.
Canvas drawBrim() {
    Canvas face(kFace, kFace, kNight.mid);
    face.rect(0, 5, kFace, 5, kRiver.light).fill(rect(0, 6, kFace, 3).blotched(0.3, 4, 1, 2), kRiver.pale);
    face.rect(0, 10, kFace, 17, kConcrete.mid)
        .hline(0, 10, kFace, kSnow.pale)
        .fill(rect(2, 12, 2, 12).repeated(5, 6, 0), kConcrete.dark);
    face.fill(polygon({{0, 10}, {7, 26}, {0, 26}}).symmetric(13) | rect(0, 24, kFace, 3), kNight.deep);
    return face.rect(10, 18, 7, 6, kSoot).rect(12, 20, 3, 2, kAmber.pale);
}

const Exhibit kExhibit([](Gallery& gallery) {
    for (const Arms& arms : riverNations()) {
        std::string name = "achievements/ACH_TOKEN_";
        for (const char letter : arms.nation) name += static_cast<char>(std::toupper(letter));
        // The closure refers to an entry of riverNations() and does not copy it, so that list must
        // live until the picture has been drawn.
        gallery.add(name, [&arms] { return drawToken(arms); });
    }
    const auto addScene = [&](const std::string& id, Canvas (*drawFace)(), Argb ribbon) {
        // Copies are needed here, because drawFace and ribbon end with the call to addScene.
        gallery.add("achievements/" + id, [=] { return hang(drawFace(), kSnow, ribbon); });
    };
    addScene("ACH_END_TURNEDOVERNYCTARDOCS", drawFile, kNight.light);
    addScene("ACH_END_KILLEDTARGET", drawSurveyCoat, kUmber);
    addScene("ACH_APT_CLASS5", drawTopFlat, kAmber.dark);
    addScene("ACH_END_HELPNYCTARHOLDFIRE", drawCulvertWheel, kRiver.light);
    addScene("ACH_END_ESCAPE", drawBusUphill, kOlive.mid);
    addScene("ACH_END_IGNORENYCTAR", drawBrim, kStampRed.dark);
});

}  // namespace
}  // namespace kestrova::art
