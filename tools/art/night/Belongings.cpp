// What the night report shows of the household's standing: the flat, the booth's upgrades, the place for passports.

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

/// Each class of housing stands higher above the river than the last.
Canvas plot(int groundY) {
    Canvas view(40, 30, kNight.dark);
    view.fill(rect(0, 0, 40, 12).speckled(0.015, groundY), kNight.pale);
    return view.rect(0, groundY, 40, 30, kSnow.deep).hline(0, groundY, 40, kSnow.dark);
}

// Comes last in each drawing, so that the number and the frame lie on top of the scene.
Canvas withClassPlate(Canvas view, std::string_view number) {
    view.rect(0, 0, 9, 11, kSoot).text(Type::Regular, number, 5, 2, kChalk, Align::Centre);
    return view.frame(0, 0, 40, 30, kMoss);
}

Canvas drawBarrack() {
    Canvas view = plot(24);
    // The wall ends at row 24, the first row of the ground, so the hut stands in the snow and not
    // on a gap.
    view.fill(rect(5, 16, 30, 9), kWood.mid).fill(rect(5, 16, 30, 9).striped(1, 0, 3), kWood.dark);
    view.fill(polygon({{3, 16}, {7, 12}, {32, 12}, {36, 16}}), kConcrete.dark).hline(7, 12, 26, kSnow.mid);
    view.rect(20, 14, 5, 2, kRust.mid).vline(29, 7, 5, kSteel.light).rect(18, 18, 4, 7, kSoot);
    view.rect(9, 18, 4, 3, kAmber.mid).rect(27, 18, 4, 3, kSoot);
    view.rect(0, 26, 40, 4, kRiver.dark).fill(rect(4, 27, 5, 1).repeated(4, 9, 0), kRiver.light);
    return withClassPlate(view, "8");
}

Canvas drawPanelBlock() {
    Canvas view = plot(26);
    view.bevel(rect(11, 6, 25, 21), kConcrete.light, kConcrete.mid, kConcrete.dark).hline(11, 5, 25, kSnow.mid);
    // The windows stand in columns 13, 19, 25 and 31 and rows 8, 13 and 18. The lit ones below are
    // painted over three of these cells, so they must move along with the grid.
    view.fill(rect(13, 8, 3, 3).repeated(4, 6, 0).repeated(3, 0, 5), kSteel.deep).rect(22, 23, 3, 4, kSoot);
    view.rect(19, 8, 3, 3, kAmber.light).rect(31, 13, 3, 3, kAmber.mid).rect(13, 18, 3, 3, kAmber.mid);
    view.vline(5, 17, 10, kSteel.mid).rect(5, 16, 2, 1, kAmber.pale);
    return withClassPlate(view, "7");
}

Canvas drawTerrace() {
    Canvas view = plot(25);
    const Shape wall = rect(9, 12, 27, 14);
    view.fill(wall, kRust.mid).fill(wall.striped(0, 1, 2).dithered(0.4), kRust.dark);
    // The chimneys reach down to row 7 and the roof begins at row 6; painting the roof afterwards
    // hides their feet.
    view.fill(rect(15, 3, 3, 5).repeated(2, 13, 0), kRust.dark);
    view.fill(polygon({{7, 12}, {12, 6}, {32, 6}, {37, 12}}), kSnow.mid).hline(7, 12, 31, kSteel.dark);
    // Four windows above, but only the outer two, at x 12 and 30, below: the door needs the space
    // between them.
    view.fill(rect(12, 14, 3, 4).repeated(4, 6, 0) | rect(12, 20, 3, 4).repeated(2, 18, 0), kAmber.light);
    // Darkens the third upper window, at x 24, by painting over it.
    view.rect(24, 14, 3, 4, kSteel.deep).rect(20, 20, 5, 6, kRiver.dark);
    return withClassPlate(view, "6");
}

Canvas drawHillHouse() {
    // With the ground at 30, the lower edge of the picture, the hill drawn next takes the place of
    // the flat snow.
    Canvas view = plot(30);
    // The path starts at row 22, just under the door, whose last row is 21.
    view.fill(ellipse(-6, 20, 56, 26), kSnow.dark).fill(curve({{23, 22}, {20, 25}, {24, 29}}, 2), kSnow.deep);
    view.rect(27, 4, 2, 5, kRust.mid).dot(29, 2, kSnow.dark).dot(31, 1, kSnow.dark);
    view.fill(polygon({{15, 21}, {15, 12}, {23, 5}, {31, 12}, {31, 21}}), kPaper.mid);
    view.fill(polyline({{13, 12}, {23, 3}, {33, 12}}, 2), kStampRed.dark);
    view.fill(rect(17, 14, 3, 4).repeated(2, 10, 0) | rect(22, 8, 3, 3), kAmber.mid).rect(22, 15, 3, 7, kWood.dark);
    view.fill(polygon({{7, 12}, {10, 22}, {4, 22}}) | polygon({{36, 13}, {38, 22}, {34, 22}}), kRiver.mid);
    return withClassPlate(view, "5");
}

/// Two pixels thick, so that no side vanishes at the phone's scale.
Canvas dashedPlace(int width, int height) {
    return Canvas(width, height).fill(roundRect(0, 0, width, height, 2).border(2).striped(1, 1, 6, 4), kRiver.dark);
}

/// An enamel plate with what the upgrade does on the left and how it is worked on the right.
Canvas upgradePlate(const Shape& what, const Shape& how) {
    // Both shapes are given in the plate's own coordinates. The signs on the left end before x 14
    // and those on the right start at 17 or later, so they don't touch.
    const Shape plate = roundRect(0, 0, 45, 15, 2);
    return Canvas(45, 15)
        .fill(plate, kRiver.dark)
        .fill(plate.border(), kMoss)
        .fill(what, kAmber.light)
        .fill(how, kChalk);
}

Shape lens() {
    return ring({7, 6}, 3.5) | line({10, 9}, {12, 11}, 2);
}

Shape keyCap() {
    return roundRect(17, 2, 25, 11, 1).border();
}

Canvas drawUpgrades() {
    const Shape stamp = disc({8, 4}, 2) | rect(7, 5, 3, 4) | rect(4, 9, 9, 3);
    const Shape book = rect(4, 3, 9, 10) - rect(6, 3, 1, 10) - rect(8, 5, 3, 2);
    const Shape finger = roundRect(5, 5, 3, 8, 1) | rect(5, 2, 3, 1);
    // The two uprights stand at x 22 and 36, the ends of the 15-pixel bar, and make it a bracket.
    const Shape spaceBar = rect(22, 9, 15, 1) | rect(22, 6, 1, 3).repeated(2, 14, 0);
    const Shape tabKey = rect(22, 7, 12, 1) | polygon({{31, 5}, {34, 7}, {31, 9}}) | rect(36, 4, 1, 7);
    // Three tabs, 8 wide, start at x 17, 25 and 33. The last rectangle fills exactly the inside of
    // the middle one, which marks it as the open tab.
    const Shape tabs = roundRect(17, 4, 8, 8, 1).border().repeated(3, 8, 0) | rect(17, 11, 25, 1) | rect(26, 5, 6, 6);
    // The filled block is the left button, inside the outline and above the dividing line.
    const Shape mouse = roundRect(18, 2, 9, 11, 3).border() | rect(19, 3, 4, 4) | rect(18, 7, 9, 1);
    const Shape twoSheets = rect(18, 5, 7, 8) | rect(34, 2, 7, 8) | rect(27, 7, 5, 1);
    // The empty place comes first and has the size of the plates, so all six frames are equally
    // high.
    return stacked({dashedPlace(45, 15), upgradePlate(lens(), keyCap() | spaceBar),
                    upgradePlate(stamp, keyCap() | tabKey), upgradePlate(book, tabs),
                    upgradePlate(lens(), mouse | lettering(Type::Regular, "x2", 30, 4)),
                    upgradePlate(finger.repeated(2, 5, 0), twoSheets)});
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("ApartmentClass", [] {
        // From left to right the plates read 8, 7, 6 and 5.
        return sideBySide({drawBarrack(), drawPanelBlock(), drawTerrace(), drawHillHouse()});
    });
    gallery.add("Upgrades", drawUpgrades);
    gallery.add("NightPassportFrame", [] { return dashedPlace(30, 40); });
});

}  // namespace
}  // namespace kestrova::art
