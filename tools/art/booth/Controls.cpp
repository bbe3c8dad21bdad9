// The buttons, the marks of the inspection mode, and the confiscation drawer.

#include "booth/Fittings.h"

namespace kestrova::art {
namespace {

constexpr int kFilerWidth = 190;
constexpr int kFilerHeight = 184;

/// Three rows: at rest, lit and pressed. A phone takes the striped hem off and lays it behind the key.
Canvas drawDropButton(int width, std::string_view label, const Ramp& ramp) {
    std::vector<Canvas> rows;
    for (int state = 0; state < 3; ++state) {
        const bool lit = state == 1;
        const int sunk = state == 2 ? 2 : 0;
        Canvas row(width, 30);
        // The body starts above the canvas, so its rounded top corners are cut off, and it stops
        // short of the hem, which has the last four rows (26 to 29) to itself.
        row.solid(roundRect(2, -4, width - 4, 29, 2), kEnamel);
        drawHazard(row, rect(1, 26, width - 2, 4));
        row.fill(roundRect(5, 4, width - 10, 18, 2), ramp.deep);
        // Pressing moves the key from y 3 to y 5. Its lower edge then reaches 21, still inside the
        // recess, which ends at 22. The label is moved by the same amount, or it would slide on
        // the key.
        row.bevel(roundRect(6, 3 + sunk, width - 12, 16, 2), lit ? kPaper.pale : ramp.light, lit ? ramp.pale : ramp.mid,
                  ramp.dark);
        rows.push_back(
            row.text(Type::RegularBold, label, width / 2, 8 + sunk, lit ? ramp.deep : kPaper.pale, Align::Centre));
    }
    return stacked(rows);
}

Canvas drawDropRemote() {
    Canvas remote(106, 142);
    // The box reaches past the left and bottom of the canvas, so the casing seems to go on beyond
    // the picture. Of its four rivets only the upper right one lands on the canvas.
    drawCasing(remote, {-6, 6, 112, 142}, 7);
    remote.fill(rect(10, 13, 80, 6).striped(1, 0, 3), kEnamel.deep);
    // The wells are 98 x 33 and 41 apart, which leaves 8 pixels of casing between them. The widest
    // drop button, 95 x 30, fits inside one.
    for (int y : {22, 63, 104}) remote.bevel(rect(3, y, 98, 33), kEnamel.deep, kSoot, kEnamel.light);
    return remote;
}

/// Closed, closed and lit, half open, open.
Canvas drawDropSwitch() {
    std::vector<Canvas> frames;
    for (int state = 0; state < 4; ++state) {
        Canvas frame(27, 62);
        drawCasing(frame, {-3, 0, 30, 66}, 8);
        // The lamp is lit in the second frame only; it is dark again as soon as the handle moves.
        frame.fill(disc({12, 13}, 4), state == 1 ? kAmber.pale : kAmber.deep, kEnamel.deep);
        frame.fill(roundRect(10, 23, 5, 32, 2), kSoot);
        // The handle climbs from 45 through 35 to 24. It is 8 high, so it stays within the slot,
        // which runs from 23 to 55.
        frames.push_back(frame.solid(roundRect(4, state < 2 ? 45 : state == 2 ? 35 : 24, 17, 8, 3), kStampRed));
    }
    return sideBySide(frames);
}

void drawLens(Canvas& canvas, Pt centre, Argb rim) {
    // The grip goes down before the ring, which then covers the end where they meet.
    canvas.line(centre + Pt{4, 4}, centre + Pt{8, 8}, rim, 3).fill(ring(centre, 6, 2), rim);
    canvas.fill(arc(centre, 3, 270, 360), rim);
}

Canvas drawInspectButton(bool open) {
    Canvas button(27, 27);
    button.solid(roundRect(1, 1, 24, 24, 3), open ? kAmber : kStampRed);
    if (open) {
        drawLens(button, {11, 11}, kAmber.deep);
    } else {
        button.fill(line({8, 8}, {17, 17}, 3) | line({17, 8}, {8, 17}, 3), kPaper.pale);
    }
    return button;
}

Canvas drawPhoneInspectButton(bool open) {
    Canvas button(27, 62);
    // The canvas has the size of drawInspectBack, so the two can lie on each other. Pasting at x 1
    // pushes the button's last column off the edge, but its 24-wide face still ends at 26 of 27.
    return button.paste(drawInspectButton(open), 1, 18);
}

Canvas drawInspectBack() {
    Canvas back(27, 62);
    drawCasing(back, {0, 0, 31, 66}, 9);
    return back;
}

/// Opaque black is the hole in the dimming.
Canvas drawSelectionInner() {
    Canvas inner(20, 20);
    return inner.fill(roundRect(2, 2, 16, 16, 2), kBlack);
}

Canvas drawSelectionOuter() {
    Canvas outer(20, 20);
    outer.fill(roundRect(1, 1, 18, 18, 3).border(), kChalk);
    // Taking away the two middle bands leaves only the four corners, each within a square of 5 x
    // 5. The frame pasted around a selection therefore has brackets and no sides.
    return outer.fill(roundRect(0, 0, 20, 20, 3).border(2) - rect(5, 0, 10, 20) - rect(0, 5, 20, 10), kChalk);
}

// Shared by the highlight and its mask, so that the chalk border and the cleared hole keep the
// same outline.
Shape magnifierGlass() {
    return roundRect(0, 0, 13, 13, 3);
}

Canvas drawGiveIcon() {
    Canvas icon(15, 12);
    return icon.fill(polygon({{7, 1}, {13, 7}, {1, 7}}) | rect(5, 7, 5, 4), kChalk, kSoot);
}

Canvas drawTouchGlow() {
    Canvas glow(16, 16);
    return glow.fill(roundRect(0, 0, 16, 16, 4), withAlpha(kAmber.mid, 0x60))
        .fill(roundRect(1, 1, 14, 14, 4) - roundRect(3, 3, 10, 10, 2), kAmber.mid);
}

void drawFilerFront(Canvas& filer, int height) {
    // The enamel is made 4 taller than asked, so that its lower edge is not seen: in drawFiler the
    // steel covers it from y 9, and in drawFilerBigHandle it falls off the canvas.
    filer.solid(roundRect(1, 1, kFilerWidth - 2, height + 4, 2), kEnamel);
    filer.bevel(roundRect(70, 2, 50, height - 4, 1), kAmber.light, kAmber.dark, kAmber.deep);
    for (int x : {6, kFilerWidth - 8}) drawRivet(filer, x, 3);
}

Canvas drawFiler() {
    Canvas filer(kFilerWidth, kFilerHeight);
    drawFilerFront(filer, 8);
    // Both steel rectangles are as tall as the whole canvas but start lower, so they run off the
    // bottom and show no edge there.
    filer.solid(rect(1, 9, kFilerWidth - 2, kFilerHeight), kSteel)
        .rect(3, 10, kFilerWidth - 6, kFilerHeight, kSteel.dark);
    filer.fill(rect(3, 10, kFilerWidth - 6, 8).fadedDown(1, 0), kSteel.deep).wear(rect(3, 18, 184, 166), 0.5, 4);
    filer.fill(rect(8, 29, 174, 100).striped(0, 1, 10), kSteel.deep);

    // The day's order, on a card taped to the floor.
    const Shape card = rect(32, 136, 126, 43);
    // The shadow is the card itself moved by one pixel, and must be painted first.
    filer.fill(card.moved(1, 1), kSteel.deep).fill(card, kPaper.mid).wear(card, 0.3, 2);
    // The card spans x 32 to 158, so each strip of tape sticks out 5 pixels beyond its side. A
    // half-strength tint lets the card's edge show through.
    for (int x : {27, 151}) filer.tint(rect(x, 134, 12, 6), kAmber.light, 0.5);
    return filer;
}

Canvas drawFilerBigHandle() {
    Canvas handle(kFilerWidth, 13);
    drawFilerFront(handle, 13);
    return handle;
}

/// Only a phone shows how many papers are in the drawer.
Canvas drawFilerBigHandleWithCounter() {
    // The window lies between the brass plate, which ends at x 120, and the right rivet at 182.
    return drawFilerBigHandle().fill(rect(149, 2, 21, 9), kSoot);
}

// Works on its own copy of the canvas, so the caller has to use the result. The head is drawn last
// and covers the upper end of the needle.
Canvas drawPushPin(Canvas canvas, Pt at) {
    canvas.line(at, at + Pt{-5, 7}, kSteel.pale).fill(disc(at, 4).outline(), kStampRed.deep);
    return canvas.rounded(disc(at, 4), kStampRed, 3);
}

/// Waiting, two phases of the blink, pressed.
Canvas drawPinButton() {
    std::vector<Canvas> frames;
    for (int state = 0; state < 4; ++state) {
        const int sunk = state == 3 ? 1 : 0;
        Canvas frame(28, 28);
        // Only the third frame is amber. The second is the dark phase of the blink and looks the
        // same as the first, but it keeps its place in the strip.
        frame.solid(roundRect(1, 1 + sunk, 26, 25, 3), state == 2 ? kAmber : kEnamel);
        frames.push_back(drawPushPin(frame, {16, 10 + sunk}));
    }
    return sideBySide(frames);
}

Canvas drawPinBox() {
    Canvas box(28, 30);
    // Diagonal stripes cut across level and upright edges alike, so one pattern dashes all four
    // sides.
    return box.fill(box.all().border().striped(1, 1, 4, 2), kChalk);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("FingerprintButton", [] { return drawDropButton(95, tr("TAKE PRINTS", "ABDRÜCKE"), kSteel); });
    gallery.add("SearchButton", [] { return drawDropButton(71, tr("SEARCH", "FILZEN"), kRiver); });
    gallery.add("DetainButton", [] { return drawDropButton(71, tr("DETAIN", "ARREST"), kStampRed); });
    gallery.add("ReasonButton", [] { return drawDropButton(60, tr("CAUSE", "GRUND"), kNight); });
    gallery.add("DropRemote", drawDropRemote);
    gallery.add("DropSwitch", drawDropSwitch);

    gallery.add("InspectButtonOpen", [] { return drawInspectButton(true); });
    gallery.add("InspectButtonClose", [] { return drawInspectButton(false); });
    // The phone's buttons are registered under the same names as the 27 x 27 ones above, but are
    // 62 high.
    gallery.addPhone("InspectButtonOpen", [] { return drawPhoneInspectButton(true); });
    gallery.addPhone("InspectButtonClose", [] { return drawPhoneInspectButton(false); });
    gallery.add("InspectButtonBack", drawInspectBack);
    gallery.add("InspectSelectionInner", drawSelectionInner);
    gallery.add("InspectSelectionOuter", drawSelectionOuter);
    gallery.add("MagnifierHighlight", [] { return Canvas(13, 13).fill(magnifierGlass().border(), kChalk); });
    gallery.add("MagnifierHighlightMask", [] { return Canvas(13, 13, kMarkerRed).fill(magnifierGlass(), kClear); });

    gallery.add("GiveIcon", drawGiveIcon);
    gallery.add("TouchGlow", drawTouchGlow);
    gallery.add("Filer", drawFiler);
    gallery.add("FilerBigHandle", drawFilerBigHandle);
    gallery.addPhone("FilerBigHandle", drawFilerBigHandleWithCounter);

    gallery.add("CriminalPosterPinButton", drawPinButton);
    gallery.add("CriminalPosterPinArrow", drawGiveIcon);
    gallery.add("CriminalPosterPinBox", drawPinBox);
});

}  // namespace
}  // namespace kestrova::art
