// The menu of the endless mode: a sign for each style of scoring, and a small still life for each course.

#include <cmath>

#include "kit/Kit.h"
#include "screens/Plates.h"

namespace kestrova::art {
namespace {

/// The game turns this grey white.
constexpr Argb kIconGrey = 0xFFB5B5B5;
/// The scoreboard has no more room beside its clock.
constexpr int kIconWidth = 27;
// Just enough for waves(18, ...), which can touch rows 17 to 19.
constexpr int kIconHeight = 20;
constexpr Argb kPlateEdge = kRiver.dark;

// One pixel for each column. The sine is scaled to 0.9 and rounds to -1, 0 or 1, so three rows
// hold the whole line: column 2 gives 0.89 and lies one row below y. A swing of 1.5 or more would
// be cut off by the rectangle.
Shape waves(int y, int width) {
    return rect(0, y - 1, width, 3).where([&](int px, int py) {
        return py == y + std::lround(0.9 * std::sin(px * 0.7));
    });
}

// The canvas is as wide as the translated word plus 10 pixels on either side.
Canvas drawTitle() {
    const Shape word = lettering(Type::TallBold, tr("ENDLESS", "ENDLOS"), 0, 0, Align::Left, 1).scaled(2, 2);
    Canvas title(word.bounds().w + 20, 30);
    // On a tablet it interrupts the header's line, just below the dam.
    title.rect(0, 8, title.width(), 22, kBlack);
    // Taking off the bounds' own corner puts the ink at exactly 10 and 8, wherever the lettering
    // happened to begin.
    const Shape placed = word.moved(10 - word.bounds().x, 8 - word.bounds().y);
    // The word is filled twice, first whole in chalk and then its part below this line in the
    // river's colour. The line swings about row 22 and repeats about every 25 columns.
    const Shape water = title.all().where([](int x, int y) { return y > 22 + 1.2 * std::sin(x * 0.25); });
    return title.fill(placed, kChalk).fill(placed & water, kRiver.light);
}

Canvas drawFerry() {
    // The windows are cut out of the cabin, not painted on it, so they stay as empty as the
    // canvas.
    const Shape cabin = rect(7, 6, 13, 5) - rect(8, 8, 2, 2).repeated(3, 4, 0);
    Canvas icon(kIconWidth, kIconHeight);
    icon.fill(polygon({{1, 12}, {25, 12}, {22, 16}, {4, 16}}) | cabin | rect(5, 5, 17, 1) | rect(14, 1, 3, 4),
              kIconGrey);
    return icon.fill(rect(8, 0, 4, 1) | rect(3, 1, 3, 1), kConcrete.light).fill(waves(18, kIconWidth), kRiver.light);
}

Canvas drawCleanSheet() {
    Canvas icon(21, kIconHeight);
    icon.fill(polygon({{2, 0}, {12, 0}, {17, 5}, {17, 19}, {2, 19}}), kIconGrey);
    icon.fill(polygon({{12, 0}, {17, 5}, {12, 5}}), kConcrete.light);
    return icon.fill(polyline({{5, 12}, {8, 15}, {14, 9}}, 2), kRiver.mid);
}

Canvas drawGauge() {
    Canvas icon(kIconWidth, kIconHeight);
    // Short marks stand on each odd row from 1 to 17, and the long ones at 1, 7 and 13 fall on
    // every third of them.
    icon.rect(9, 0, 9, kIconHeight, kIconGrey)
        .fill(rect(9, 1, 3, 1).repeated(9, 0, 2) | rect(9, 1, 6, 1).repeated(3, 0, 6), kBlack);
    icon.rect(9, 3, 9, 1, kSignal);
    return icon.fill(waves(10, kIconWidth), kRiver.pale)
        .fill(waves(14, kIconWidth), kRiver.light)
        .fill(waves(18, kIconWidth), kRiver.mid);
}

// The ruled lines begin 3 rows down and are 3 apart, h / 3 - 1 of them: a sheet 15 high gets four,
// at 3, 6, 9 and 12, and keeps its last two rows free. A sheet needs a height of at least 6 to get
// a line, and a width above 4.
void addSheet(Canvas& scene, Box at, Argb stock) {
    scene.fill(rect(at), stock, kSoot)
        .fill(rect(at.x + 2, at.y + 3, at.w - 4, 1).repeated(at.h / 3 - 1, 0, 3), kPaper.dark);
}

void addPassport(Canvas& scene, int x, int y, const Ramp& cover) {
    scene.fill(roundRect(x, y, 16, 22, 1), cover.mid, kSoot).vline(x + 1, y, 22, cover.dark);
    scene.fill(ring({x + 8, y + 8}, 3) | rect(x + 5, y + 16, 8, 1), kAmber.light);
}

/// The course's number on the left, and room for its things on the right.
Canvas courseScene(int number) {
    return Canvas(58, 30).text(Type::TallBold, std::to_string(number), 5, 9, kChalk, Align::Centre);
}

// The passport comes last because it overlaps the sheet's left edge at columns 33 and 34.
Canvas drawFirstWeek() {
    Canvas scene = courseScene(1);
    addSheet(scene, {33, 8, 20, 15}, kPaper.light);
    addPassport(scene, 19, 4, kRiver);
    return scene;
}

Canvas drawSealsAndPrints() {
    Canvas scene = courseScene(2);
    addSheet(scene, {16, 2, 19, 25}, kPaper.pale);
    scene.fill(ring({26, 19}, 5) | disc({26, 19}, 2), kStampRed.mid).fill(rect(37, 6, 17, 21), kPaper.mid, kSoot);
    // Each ridge moves in by 2 and shrinks by 4, so all three ellipses share the centre 45, 16.
    // Their sizes are 13 by 17, 9 by 13 and 5 by 9.
    for (int ridge = 0; ridge < 3; ++ridge)
        scene.fill(ellipse(39 + 2 * ridge, 8 + 2 * ridge, 13 - 4 * ridge, 17 - 4 * ridge).border(), kInk);
    return scene;
}

Canvas drawScale() {
    Canvas scene = courseScene(3);
    const Pt dial{35, 10};
    scene.rect(33, 16, 5, 9, kSteel.mid).bevel(rect(21, 24, 29, 4), kSteel.pale, kSteel.light, kSteel.dark);
    scene.fill(disc(dial, 9), kSteel.light).fill(disc(dial, 7), kPaper.pale);
    // Five marks, from -90 to 90 degrees. The needle is as long as the marks are far out, so its
    // tip runs on their circle.
    for (int mark = -2; mark <= 2; ++mark) scene.fill(disc(polar(dial, 6, mark * 45), 0.6), kInk);
    return scene.line(dial, polar(dial, 6, 30), kStampRed.mid);
}

// What is added later lies on top, and the stamp's frame has to fit within the third sheet.
Canvas drawEveryOrder() {
    Canvas scene = courseScene(4);
    addSheet(scene, {24, 1, 19, 22}, kSnow.mid);
    addSheet(scene, {37, 5, 19, 18}, kAmber.pale);
    addSheet(scene, {30, 13, 20, 15}, kPaper.pale);
    addPassport(scene, 15, 6, kPlum);
    return scene.fill(rect(38, 18, 10, 6).border(), kStampRed.mid);
}

// The three steps differ in height but all end on the same row, 19 + 8 = 15 + 12 = 22 + 5 = 27.
Canvas drawLeaderboardsButton() {
    const Shape podium = rect(5, 19, 7, 8) | rect(13, 15, 7, 12) | rect(21, 22, 7, 5) | star({16, 9}, 5, 4, 1.8);
    return signButton(33, 33, podium);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("EndlessTitle", drawTitle);
    gallery.add("LeaderboardsButton", drawLeaderboardsButton);
    // Only the upper look takes these two colours; blankButton gives the pressed one its own.
    gallery.add("EndlessStyleButton", [] { return blankButton(122, 94, kPlateEdge, kRiver.deep); });
    gallery.addPhone("EndlessStyleButton", [] { return blankButton(122, 90, kPlateEdge, kRiver.deep); });
    gallery.add("EndlessCourseButton", [] { return blankButton(80, 52, kPlateEdge, kRiver.deep); });
    gallery.addPhone("EndlessCourseButton", [] { return blankButton(66, 50, kPlateEdge, kRiver.deep); });

    gallery.add("EndlessTimed", drawFerry);
    gallery.add("EndlessPerfection", drawCleanSheet);
    gallery.add("EndlessEndurance", drawGauge);
    // The digit in the name is the one that the drawing passes to courseScene, so a change of
    // order touches both.
    gallery.add("EndlessCourse1", drawFirstWeek);
    gallery.add("EndlessCourse2", drawSealsAndPrints);
    gallery.add("EndlessCourse3", drawScale);
    gallery.add("EndlessCourse4", drawEveryOrder);
});

}  // namespace
}  // namespace kestrova::art
