// The furniture that all screens share. A button's picture holds its normal look above its pressed one.

#include <cmath>

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

// Shared by the UnstashButton plate and by the cord and rim of the UnstashIcon lamp, so a change
// here recolours both.
constexpr Argb kResumeBlue = 0xFF85A4B1;

/// A plate with clipped corners, like the enamel signs along the dam.
Shape plate(int width, int height) {
    return roundRect(0, 0, width, height, 2);
}

/// The game writes the label in `colour`, and in black on the pressed look. A label kept to one side starts 2 pixels
/// in, and every label is centred on the height, so the rivets sit in the corners, above and below the letters.
Canvas drawPushButton(int width, int height, Argb colour) {
    const Shape shape = plate(width, height);
    Canvas normal(width, height);
    normal.fill(shape, kBlack).fill(shape.border(), colour);
    // The far rivets mirror the near ones: a button of 140 by 19 has them in columns 2 and 137 and
    // rows 2 and 16, two pixels clear of the edge on all sides.
    for (int x : {2, width - 3})
        for (int y : {2, height - 3}) normal.dot(x, y, colour);
    Canvas pressed(width, height);
    pressed.fill(shape, mix(colour, kChalk, 0.35));
    return stacked({normal, pressed});
}

// The pressed look swaps `ground` and `ink`, so it needs no border of its own. An empty `icon`
// leaves a plain plate, which is how drawHoverButton uses it.
Canvas drawIconButton(int width, int height, const Shape& icon, Argb ground, Argb ink) {
    const Shape shape = plate(width, height);
    Canvas normal(width, height);
    normal.fill(shape, ground).fill(shape.border(), ink).fill(icon, ink);
    Canvas pressed(width, height);
    pressed.fill(shape, ink).fill(icon, ground);
    return stacked({normal, pressed});
}

Canvas drawPauseButton(Argb ground, Argb ink) {
    // The two bars fill columns 6 to 7 and 11 to 12, which leaves 6 free columns on either side of
    // the 19, and 5 free rows above and below.
    return drawIconButton(19, 19, rect(6, 5, 2, 9).repeated(2, 5, 0), ground, ink);
}

Canvas drawWebpageButton() {
    const Shape house = polygon({{9, 2}, {13, 5}, {5, 5}}) | rect(6, 5, 7, 4);
    // The door is cut out of the house and not painted on, so it takes the plate's colour in both
    // looks.
    return drawIconButton(19, 11, house - rect(9, 6, 1, 3), kBlack, kMoss);
}

Canvas drawMessageButton() {
    return drawIconButton(19, 11, roundRect(5, 2, 9, 5, 1) | polygon({{7, 6}, {9, 6}, {7, 8}}), kBlack, kMoss);
}

/// The dam in outline, on the line that the title interrupts.
Canvas drawHeader() {
    Canvas header(180, 24);
    const Shape dam = polygon({{68, 4}, {111, 4}, {106, 13}, {73, 13}});
    // The openings start in columns 77 to 101 and are cut out of the dam. Like the crest line and
    // the two blocks above it, they lie evenly about 89.5, the middle of 180 columns.
    header.fill(dam - rect(77, 7, 2, 7).repeated(5, 6, 0), kMoss).rect(66, 2, 48, 1, kMoss);
    header.fill(rect(68, 0, 3, 2).repeated(2, 41, 0), kMoss);
    // The rounded sine is -1, 0 or 1, so the wave keeps to rows 20 to 22 and repeats about every
    // 12 columns.
    for (int x = 0; x < 180; ++x) header.dot(x, 21 + static_cast<int>(std::lround(std::sin(x * 0.52))), kMoss);
    return header;
}

Canvas drawConfirmBox() {
    Canvas box(200, 200);
    const Shape shape = roundRect(0, 0, 200, 200, 3);
    box.fill(shape, kBlack).fill(shape.border(2), kMoss).frame(4, 4, 192, 192, kRiver.dark);
    // The squares are 2 wide, so starting them at 6 and 192 leaves 6 pixels to the edge at both
    // ends of the 200.
    for (int x : {6, 192})
        for (int y : {6, 192}) box.rect(x, y, 2, 2, kMoss);
    return box;
}

Canvas drawWait() {
    Canvas glass(25, 35);
    const Shape bulbs = blob({{4, 3},
                              {4, 3},
                              {20, 3},
                              {20, 3},
                              {18, 11},
                              {13, 17},
                              {18, 23},
                              {20, 31},
                              {20, 31},
                              {4, 31},
                              {4, 31},
                              {6, 23},
                              {11, 17},
                              {6, 11}});
    // The sand is cut to the bulbs and goes on before the outline, which then covers its edge. The
    // thread in column 12 joins the two heaps through the waist.
    glass.fill(bulbs & (rect(0, 10, 25, 8) | rect(0, 26, 25, 6) | rect(12, 17, 1, 9)), kAmber.mid);
    return glass.fill(bulbs.border() | rect(1, 0, 23, 3).repeated(2, 0, 32), kMoss);
}

/// The booth lamp, still burning.
Canvas drawUnstashIcon() {
    Canvas lamp(56, 50);
    lamp.fill(polygon({{20, 22}, {35, 22}, {53, 49}, {2, 49}}).fadedDown(0.6, 0), kAmber.mid);
    lamp.fill(disc({27.5, 21}, 5), kAmber.pale).rect(27, 0, 2, 8, kResumeBlue);
    // The shade is cut off below row 20 and painted over the bulb, so only the bulb's lower half
    // shows. The rim in row 21 closes the cut.
    return lamp.solid(ellipse(11, 8, 34, 26) & rect(0, 0, 56, 21), kSteel).hline(10, 21, 36, kResumeBlue);
}

Canvas drawSpeechBubble() {
    Canvas bubble(18, 18);
    const Shape shape = plate(18, 18);
    return bubble.fill(shape, kPaper.pale).fill(shape.rim(0, 1), kPaper.dark);
}

Canvas drawHoverButton() {
    return drawIconButton(104, 23, Shape(), kSoot, kChalk);
}

Canvas drawHoverArrow() {
    const Shape arrow = polygon({{12, 1}, {22, 12}, {2, 12}}) | rect(7, 12, 11, 14);
    return sideBySide({Canvas(25, 27).fill(arrow, kSoot, kChalk), Canvas(25, 27).fill(arrow, kChalk)});
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("PushButton", [] { return drawPushButton(140, 19, kMoss); });
    gallery.add("PushButtonRed", [] { return drawPushButton(140, 19, kSignal); });
    gallery.add("PauseButton", [] { return drawPauseButton(kBlack, kMoss); });
    gallery.add("PauseButtonBlack", [] { return drawPauseButton(kSoot, kConcrete.pale); });
    gallery.add("WebpageButton", drawWebpageButton);
    gallery.add("TwitterButton", drawMessageButton);
    gallery.add("ScreenHeader", drawHeader);
    gallery.add("ConfirmBox", drawConfirmBox);
    gallery.add("Wait", drawWait);
    gallery.add("UnstashIcon", drawUnstashIcon);
    gallery.add("UnstashButton", [] { return drawPushButton(120, 23, kResumeBlue); });
    gallery.add("SpeechBubble", drawSpeechBubble);
    gallery.add("HoverButton", drawHoverButton);
    gallery.add("HoverArrow", drawHoverArrow);
});

}  // namespace
}  // namespace kestrova::art
