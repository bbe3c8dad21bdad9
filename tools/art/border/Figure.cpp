/*
 * Paints a small person back to front, so that later parts cover earlier ones. Each helper adds
 * the joints of a pose to one fixed ground point and draws straight onto the shared canvas, while
 * the costume supplies colours, head and the cut of the coat. The lying figure is an upright one,
 * trimmed and turned on its side.
 */
#include "border/Figure.h"

#include <algorithm>

namespace kestrova::art::border {
namespace {

// Column 18, row 24. A neck at {0, -12} therefore lands on row 12.
constexpr Pt kOrigin{kFrameWidth / 2, kGroundRow};

void drawLeg(Canvas& canvas, Pt hip, Pt knee, Pt foot, Argb colour) {
    const Shape leg = polyline({kOrigin + hip, kOrigin + knee, kOrigin + foot});
    // The copy one column to the left thickens the leg but stops above the ankle: with the foot on
    // row 24 it ends at row 22.
    canvas.fill(leg | leg.moved(-1, 0).where([&](int, int y) { return y < kOrigin.y + foot.y - 1; }), colour);
    canvas.line(kOrigin + foot + Pt(-1, 0), kOrigin + foot + Pt(1, 0), kSoot);
}

void drawArm(Canvas& canvas, const Pose& pose, Pt hand, Argb colour) {
    const Pt shoulder = kOrigin + pose.neck + Pt(0, 1);
    const Shape arm = line(shoulder, kOrigin + hand);
    canvas.fill(arm | arm.moved(-1, 0), colour).line(kOrigin + hand, kOrigin + hand, kSkin.light);
}

void drawCoat(Canvas& canvas, const Costume& costume, const Pose& pose) {
    const Pt neck = kOrigin + pose.neck;
    const Pt hip = kOrigin + pose.hip;
    const int half = costume.girth;
    // In a crouch with the hips on row 21, a skirt of 3 would reach the ground on row 24, so the
    // hem is held at row 23.
    const double hem = std::min(hip.y + costume.skirt, kOrigin.y - 1);
    const Shape coat =
        polygon({neck + Pt(-2, 0), neck + Pt(1, 0), neck + Pt(half, 2), hip + Pt(half, 0), Pt(hip.x + half, hem),
                 Pt(hip.x - half - 1, hem), hip + Pt(-half, 0), neck + Pt(-half, 1)});
    canvas.fill(coat, costume.coat)
        .fill(coat.rim(-1, 0), costume.coatLit)
        .fill(coat.rim(1, 0) | coat.rim(0, 1), costume.sleeve);
}

void drawHead(Canvas& canvas, const Costume& costume, const Pose& pose) {
    const Canvas head = Canvas::fromGrid(
        costume.head, {{'h', costume.hat}, {'H', costume.hatLit}, {'s', kSkin.light}, {'x', costume.accent}});
    const int x = static_cast<int>(kOrigin.x + pose.neck.x);
    const int y = static_cast<int>(kOrigin.y + pose.neck.y);
    // Placed by its own height, so that any head rests on the collar: with the neck on row 12,
    // four rows fill 8 to 11 and five fill 7 to 11.
    canvas.paste(head, x - 2, y - head.height()).hline(x - 1, y, 3, costume.collar);
}

void drawHeld(Canvas& canvas, const Pose& pose, Held held) {
    const Pt hand = kOrigin + pose.nearHand;
    const Pt neck = kOrigin + pose.neck;
    const int x = static_cast<int>(hand.x);
    const int y = static_cast<int>(hand.y);
    switch (held) {
        case Held::Nothing: break;
        case Held::Case:
            canvas.rect(x - 2, y + 1, 5, 4, kWood.light).hline(x - 2, y + 4, 5, kWood.dark).dot(x, y + 2, kWood.dark);
            break;
        case Held::Lantern: canvas.rect(x, y + 1, 2, 4, kSoot).rect(x, y + 2, 2, 2, kAmber.light); break;
        case Held::Roll: canvas.line(hand + Pt(-4, 0), hand + Pt(4, -2), kPaper.pale); break;
        case Held::SlungRifle:
            // Hung from the neck and not the hand, so it stays on the back whatever the arm does.
            canvas.line(neck + Pt(-3, -5), neck + Pt(-3, 2), kSoot).line(neck + Pt(-3, 3), neck + Pt(-3, 6), kWood.mid);
            break;
        case Held::AimedRifle: canvas.hline(x - 3, y - 1, 4, kWood.light).hline(x + 1, y - 1, 7, kSoot); break;
        case Held::Grenade: canvas.rect(x - 1, y - 2, 2, 3, kStampRed.mid).dot(x, y - 3, kAmber.pale); break;
        case Held::Charge:
            canvas.rect(x - 1, y - 4, 6, 5, kStampRed.mid).hline(x - 1, y - 2, 6, kSoot).dot(x + 2, y - 5, kSoot);
            break;
    }
}

}  // namespace

Canvas drawFigure(const Costume& costume, const Pose& pose) {
    Canvas canvas(kFrameWidth, kFrameHeight);
    drawArm(canvas, pose, pose.farHand, costume.sleeve);
    drawLeg(canvas, pose.hip, pose.farKnee, pose.farFoot, mix(costume.legs, kSoot, 0.5));
    drawLeg(canvas, pose.hip, pose.nearKnee, pose.nearFoot, costume.legs);
    drawCoat(canvas, costume, pose);
    drawHead(canvas, costume, pose);
    drawArm(canvas, pose, pose.nearHand, costume.sleeve);
    // A laden pose shows the costume's luggage even if it also names something in held.
    drawHeld(canvas, pose, pose.laden ? costume.luggage : pose.held);
    return canvas;
}

Canvas drawLying(const Costume& costume, bool faceDown) {
    const Canvas body = drawFigure(costume, {.nearKnee{2, -3}, .nearHand{2, -8}}).trimmed().turned(faceDown ? 1 : 3);
    Canvas canvas(kFrameWidth, kFrameHeight);
    // The body's lowest row comes to row 25, one below the soles of a standing figure.
    return canvas.paste(body, (kFrameWidth - body.width()) / 2 + (faceDown ? 3 : -3), kGroundRow + 2 - body.height());
}

}  // namespace kestrova::art::border
