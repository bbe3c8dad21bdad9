/*
 * Builds the explosion and the spinning charge as sequences of frames, which addExplosives appends
 * to the caller's list, and draws small flames straight onto a canvas. One function makes both the
 * smoke and the fire inside it from the same seed, so the layers stay together while they grow.
 */
#include <cmath>

#include "border/Figure.h"

namespace kestrova::art::border {
namespace {

constexpr int kBoomSize = 64;
constexpr int kBoomFrames = 12;
/// The ground lies this far below the middle of an explosion.
constexpr int kBoomGround = 14;

/// Lumps thrown out from the ground, which swell, rise and thin out.
Shape billows(double t, double size, int seed) {
    // The dice start afresh on each call and are thrown in the same order, so lump i keeps its
    // reach and thickness from frame to frame. An extra throw would reshape the whole cloud.
    Dice dice(seed);
    Shape cloud;
    for (int i = 0; i < 9; ++i) {
        const double bearing = -80 + 20 * i;
        const double reach = (9 + 14 * dice.unit()) * std::sqrt(t) * size;
        const Pt centre = polar({kBoomSize / 2, kBoomSize / 2 + kBoomGround - 5 - 7 * t}, reach, bearing);
        cloud |= disc(centre, (6 + 4 * dice.unit()) * size * (0.8 + 0.3 * t));
    }
    return cloud;
}

/// The last frame stays for the rest of the day, so it is only a scorch.
Canvas drawBoom(int frame) {
    const double t = (frame + 1.0) / (kBoomFrames - 1);
    const Pt ground(kBoomSize / 2, kBoomSize / 2 + kBoomGround);
    Canvas boom(kBoomSize, kBoomSize);
    const Shape scorch = ellipse(18, kBoomSize / 2 + kBoomGround - 4, 28, 9);
    boom.fill(scorch.speckled(0.45, 2) | scorch.shrunk(2).frayed(1, 3), kConcrete.deep);
    if (frame == kBoomFrames - 1) return boom;

    const Shape smoke = billows(t, 1, 5);
    // From 0.6 on, the smoke thins: frame 6 keeps a share of about 0.96 and frame 10, where t is
    // 1, keeps 0.2.
    const Shape left = t < 0.6 ? smoke : smoke.dithered(2.3 - 2.1 * t);
    boom.fill(left, kConcrete.dark).fill(left & smoke.rim(-2, -2), kSnow.dark).fill(left & smoke.rim(2, 3), kSoot);
    if (t < 0.6) {
        const double heat = 1.1 - t;
        boom.fill(billows(t, heat, 5), kRust.mid).fill(billows(t, heat * 0.75, 5), kAmber.light);
        boom.fill(billows(t, heat * 0.4, 5), kAmber.pale);
    }
    if (frame == 0) boom.fill(star(ground - Pt(0, 8), 9, 22, 7), kAmber.pale);
    for (int i = 0; i < 9 && t < 0.8; ++i) {
        boom.fill(disc(polar(ground + Pt(0, 26 * t * t), 12 + 44 * t, -64 + 16 * i), 0.8), i % 2 ? kSoot : kSnow.pale);
    }
    return boom;
}

/// A stick of quarry charge, end over end.
Canvas drawGrenade(int quarters) {
    Canvas stick(12, 12);
    stick.fill(rect(5, 4, 2, 6), kStampRed.light, kSoot).fill(star({6, 2}, 4, 2.5, 1), kAmber.light).dot(6, 2, kWhite);
    return stick.turned(quarters);
}

}  // namespace

void drawFlames(Canvas& canvas, Pt base, int width, int height, int phase) {
    for (int dx = -width / 2; dx <= width / 2; ++dx) {
        // The outer columns are the shortest. With a width of 4, dx runs from -2 to 2 and the ends
        // keep 0.3 of the height. The phase feeds the noise, so another phase gives other tongues.
        const double tongue = height * (1 - std::abs(dx) * 1.4 / width) * (0.5 + 0.5 * noise(dx, phase, 9));
        const Pt foot = base + Pt(dx, 0);
        canvas.line(foot, foot - Pt(0, tongue), kRust.mid).line(foot, foot - Pt(0, tongue * 0.65), kAmber.light);
        canvas.line(foot, foot - Pt(0, tongue * 0.2), kAmber.pale);
    }
}

void addExplosives(Sequences& sequences) {
    Sequence boom{"Boom", {}};
    for (int frame = 0; frame < kBoomFrames; ++frame) boom.frames.push_back(drawBoom(frame));
    sequences.push_back(boom);
    sequences.push_back({"Grenade", {drawGrenade(0), drawGrenade(1), drawGrenade(2), drawGrenade(3)}});
}

}  // namespace kestrova::art::border
