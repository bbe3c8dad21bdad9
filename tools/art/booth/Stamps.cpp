// The stamps, the rails that they ride on, and their ink.

#include "booth/Fittings.h"

namespace kestrova::art {
namespace {

constexpr int kStampWidth = 84;
constexpr int kReasonWidth = 72;
constexpr int kBodyHeight = 66;
constexpr int kBarWidth = 280;
// The reason bar has ten pixels to spare on either side of its stamp. drawFrontRail insets the
// label ground by the same ten, so the ground comes out at 92 - 20 = 72, exactly the stamp's
// width.
constexpr int kReasonBarWidth = kReasonWidth + 20;

constexpr Ramp kStampGreen{0xFF16281A, 0xFF294A2F, 0xFF3D6B45, 0xFF62925F, 0xFFA3C294};
/// The phone's stamp desk cuts the labels out of the rail by this colour.
constexpr Argb kLabelGround = 0xFF352D29;
constexpr Argb kShadow = withAlpha(kSoot, 0x60);

std::string_view approvedWord() {
    return tr("ADMITTED", "EINLASS");
}

std::string_view deniedWord() {
    return tr("REFUSED", "ABGELEHNT");
}

/// From a ferrule at `y` to the bottom of the handle.
void drawStem(Canvas& handle, int y) {
    const int middle = handle.width() / 2;
    // The shaft and its highlight are given the whole canvas height although they start lower
    // down, so they run off the bottom edge whatever `y` is. The ferrule comes last because it
    // covers the top of the highlight.
    handle.solid(rect(middle - 4, y + 2, 8, handle.height()), kSteel)
        .vline(middle - 3, y, handle.height(), kSteel.pale);
    handle.bevel(rect(middle - 7, y, 14, 3), kAmber.light, kAmber.mid, kAmber.dark);
}

Canvas drawHandle() {
    Canvas handle(kStampWidth, 22);
    const Shape grip = roundRect(18, 1, 48, 11, 5);
    handle.fill(grip.outline(), kWood.deep).rounded(grip, kWood, 4).hline(24, 3, 20, kWood.pale);
    drawStem(handle, 10);
    return handle;
}

/// The rail hides the lower part of the body at rest, so the word sits high.
Canvas drawBody(int width, const Ramp& ramp, std::string_view word, Type type) {
    Canvas body(width, kBodyHeight);
    // The steel foot spans rows 56 to 64 and the casing rows 1 to 57. The casing goes on second
    // and covers the foot's two upper rows, so no gap opens between them.
    body.solid(rect(3, 56, width - 6, 9), kSteel).rect(4, 63, width - 8, 2, ramp.dark);
    const Shape casing = roundRect(1, 1, width - 2, 57, 4);
    body.solid(casing, ramp, 2).wear(casing.shrunk(2), 0.4, width);
    body.bevel(rect(6, 11, width - 12, 19), ramp.deep, kPaper.light, ramp.light);
    // The plate's middle is row 20. The word's position is worked out from the cap height to keep
    // it there in another type: a height of 7 gives 21 - 3 - 1 = 17, and seven rows from 17 are
    // centred on 20.
    body.text(type, word, width / 2, 21 - capHeight(type) / 2 - 1, ramp.dark, Align::Centre);
    body.fill(rect(8, 35, width - 16, 8).striped(1, 0, 4, 2), ramp.dark);
    return body.bevel(rect(width / 2 - 9, 1, 18, 4), kSteel.pale, kSteel.light, kSteel.dark);
}

Canvas inked(int width, int height, const Shape& die, Argb colour, const Shape& lettering) {
    Canvas ink(width, height);
    // Flecks are taken out of the die alone. The lettering is filled afterwards and whole, so the
    // words stay readable however worn the frame looks.
    return ink.fill(die - die.speckled(0.1, 5), colour).fill(lettering, colour);
}

/// The two verdicts differ in outline as well as in colour.
Canvas drawVerdictInk(bool approved) {
    const Shape frame = approved ? roundRect(0, 0, 80, 36, 10)
                                 : polygon({{6, 0}, {73, 0}, {79, 6}, {79, 29}, {73, 35}, {6, 35}, {0, 29}, {0, 6}});
    const Shape sign =
        approved ? curve({{5, 28}, {8, 26}, {11, 29}, {15, 27}}) : line({8, 25}, {13, 30}) | line({13, 25}, {8, 30});
    // The sign is drawn once, on the left, and mirrored about 39.5, the middle of columns 0 to 79.
    // The cross at columns 8 to 13 comes back at 66 to 71. A wider die needs a new axis here and a
    // new centre for the word.
    const Shape die = frame.border(2) | rect(6, 21, 68, 1) | sign.symmetric(39.5);
    const Shape word = lettering(Type::TallBold, approved ? approvedWord() : deniedWord(), 40, 6, Align::Centre);
    return inked(80, 36, die, approved ? kStampGreen.mid : kStampRed.mid, word);
}

Canvas drawReasonInk() {
    const Shape words = lettering(Type::Small, tr("CAUSE SHOWN", "MIT GRUND"), kReasonWidth / 2, 4, Align::Centre);
    return inked(kReasonWidth, 13, rect(0, 0, kReasonWidth, 13).border(), kNight.mid, words);
}

Canvas drawReasonCap() {
    Canvas cap(kReasonWidth, 16);
    cap.solid(roundRect(18, 1, kReasonWidth - 36, 8, 3), kWood);
    drawStem(cap, 7);
    return cap;
}

/// The empty rows leave room for the cap. They also bring its ink below a refusal's, where the paper has not moved.
Canvas drawReasonBody() {
    constexpr int kHeadroom = 14;
    // The cap's picture is 16 rows high, two more than the headroom. With both pictures at the
    // same top, its stem reaches row 15, where the casing begins, and no gap shows.
    Canvas body(kReasonWidth, kHeadroom + kBodyHeight);
    return body.paste(drawBody(kReasonWidth, kNight, tr("CAUSE", "GRUND"), Type::TallBold), 0, kHeadroom);
}

void drawBackRail(Canvas& bar, int y) {
    bar.solid(rect(1, y, bar.width() - 2, 9), kSteel).hline(2, y + 4, bar.width() - 4, kSteel.dark);
}

void drawFrontRail(Canvas& bar, int y) {
    bar.solid(rect(1, y + 1, bar.width() - 2, 14), kEnamel).rect(10, y + 5, bar.width() - 20, 11, kLabelGround);
}

/// The first ten pixels are the tab that shows while the bar is closed.
Canvas drawBarTop() {
    Canvas top(kBarWidth, 47);
    drawBackRail(top, 37);
    top.solid(roundRect(1, 14, 12, 40, 3), kAmber).fill(rect(4, 36, 5, 9).striped(0, 1, 2), kAmber.dark);
    return top.fill(polygon({{3, 26}, {7, 21}, {7, 31}}), kAmber.deep);
}

Canvas drawBarMid() {
    Canvas mid(kBarWidth, 16);
    drawFrontRail(mid, 0);
    // The tab starts six rows above the picture, so its upper corners are cut off and its sides
    // come straight in from the top edge. In drawBarTop it runs past the bottom edge for the same
    // reason.
    mid.solid(roundRect(1, -6, 9, 21, 3), kAmber);
    // The two centres are 116 apart, which leaves 32 pixels between 84-wide stamps centred on
    // them. The words must follow the rail, whose label ground would cover them.
    mid.text(Type::Small, tr("TURN BACK", "ZURÜCK"), 83, 7, kStampRed.pale, Align::Centre);
    mid.text(Type::Small, tr("LET THROUGH", "DURCHLASSEN"), 199, 7, kStampGreen.pale, Align::Centre);
    return mid;
}

Canvas drawShadow(int width, int height) {
    Canvas shadow(width, height);
    // Starting four rows above the picture hides the upper corners, so the shadow meets the bar
    // squarely. The four empty columns on the left make it fall to the right.
    return shadow.fill(roundRect(4, -4, width - 4, height + 4, 4), kShadow);
}

Canvas drawSplitBar() {
    // The height is that of the three pieces of the closed bar, 47 + 16 + 20 = 83, and the rows
    // match them: the back rail at 37, the enamel at 47 + 1 = 48 and the shadow at 47 + 16 = 63.
    // Move a rail in one and it must move in the other.
    Canvas half(190, 83);
    drawBackRail(half, 37);
    half.solid(rect(1, 48, 188, 14), kEnamel).rect(2, 52, 186, 10, kLabelGround).rect(0, 63, 190, 20, kShadow);
    return sideBySide({half, half});
}

Canvas drawReasonTop() {
    Canvas top(kReasonBarWidth, 72);
    for (int x : {3, kReasonBarWidth - 8}) top.solid(rect(x, -1, 5, 74), kSteel).vline(x + 1, 0, 72, kSteel.pale);
    drawBackRail(top, 62);
    return top;
}

Canvas drawReasonMid() {
    Canvas mid(kReasonBarWidth, 16);
    drawFrontRail(mid, 0);
    return mid.text(Type::Small, tr("BEFORE REFUSAL", "VOR ABLEHNUNG"), kReasonBarWidth / 2, 7, kSnow.mid,
                    Align::Centre);
}

Canvas drawReasonLight() {
    const auto lamp = [](bool lit) {
        Canvas frame(16, 30);
        frame.solid(roundRect(1, 7, 14, 14, 3), kSteel).rounded(ellipse(3, 9, 10, 10), lit ? kAmber : kWood, 3);
        return lit ? frame.fill(ellipse(5, 11, 5, 5), kAmber.pale) : frame;
    };
    // The unlit lamp is on the left and the lit one 16 pixels further on, so whoever cuts the
    // strip depends on this order.
    return sideBySide({lamp(false), lamp(true)});
}

Canvas drawChainLinks() {
    return Canvas::fromGrid(R"(
        .ll...ll..
        lpmd.lpmd.
        lmmdlpmmmd
        .dd.lmmmmd
        .....mmdd.
        ......dd..)",
                            {{'p', kAmber.pale}, {'l', kAmber.light}, {'m', kAmber.mid}, {'d', kAmber.dark}});
}

Canvas drawChainRing() {
    Canvas canvas(22, 22);
    const Shape hoop = ellipse(1, 1, 20, 20) - ellipse(5, 5, 12, 12);
    return canvas.solid(hoop, kAmber);
}

// All the drawing functions are local to this file, so this object, built during static
// initialisation, is their way out. Functions without parameters are passed as they are; the
// others are wrapped to fix their arguments.
const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("StampTop", drawHandle);
    gallery.add("StampBotApproved", [] { return drawBody(kStampWidth, kStampGreen, approvedWord(), Type::TallBold); });
    gallery.add("StampBotDenied", [] { return drawBody(kStampWidth, kStampRed, deniedWord(), Type::TallBold); });
    gallery.add("InkApproved", [] { return drawVerdictInk(true); });
    gallery.add("InkDenied", [] { return drawVerdictInk(false); });
    gallery.add("StampBarTop", drawBarTop);
    gallery.add("StampBarMid", drawBarMid);
    gallery.add("StampBarBot", [] { return drawShadow(kBarWidth, 20); });
    gallery.add("StampBarSplit", drawSplitBar);

    gallery.add("ReasonStampTop", drawReasonCap);
    gallery.add("ReasonStampBot", drawReasonBody);
    gallery.add("InkReason", drawReasonInk);
    gallery.add("ReasonStampBarTop", drawReasonTop);
    gallery.add("ReasonStampBarMid", drawReasonMid);
    gallery.add("ReasonStampBarBot", [] { return drawShadow(kReasonBarWidth, 19); });
    gallery.add("ReasonLight", drawReasonLight);

    gallery.add("PullChainLink", drawChainLinks);
    gallery.add("PullChainRing", drawChainRing);
});

}  // namespace
}  // namespace kestrova::art
