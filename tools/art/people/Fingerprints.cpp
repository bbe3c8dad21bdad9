// The game prints a finger by cutting the furrows of one cell (its blue) out of the pad of another (its alpha).

#include <cmath>

#include "kit/Kit.h"

namespace kestrova::art::people {
namespace {

constexpr int kCell = 32;
constexpr int kPatterns = 10;
constexpr int kFingerKinds = 3;
/// Left of the cell's middle, as papers set their fingers closer than a cell apart.
constexpr int kAxis = 11;

/// The furrows are the contour lines of this height. The patterns are far apart, so that a forged print can be seen.
double ridgeHeight(int pattern, double x, double y) {
    const auto loop = [](double u, double v) { return v < 0 ? std::hypot(u, v) : std::abs(u); };
    switch (pattern) {
        case 0: return std::hypot(x, y * 0.8);
        case 1: return y + x * x / 22;
        case 2: return y + std::abs(x) * 1.1;
        case 3: return loop(x, y + 3);
        case 4: return loop((x + y) * 0.71, (y - x) * 0.71 + 2);
        case 5: return loop((x - y) * 0.71, (y + x) * 0.71 + 2);
        case 6: return std::min(std::hypot(x - 2, y + 6), std::hypot(x + 2, y - 6));
        case 7: return x + 2.6 * std::sin(y / 3.2);
        case 8: return std::hypot(x, y + 12);
        default: return std::sqrt(std::abs(x * x - y * y * 0.7));
    }
}

Shape pad(int kind, int variant) {
    const int width = 21 - 2 * kind;
    const int height = 30 - 2 * kind - variant % 3;
    const Shape oval = ellipse(kAxis - width / 2, (kCell - height) / 2, width, height);
    return oval.rotated((variant % 5 - 2) * 3, {kAxis, kCell / 2}).frayed(1, variant) &
           rect(0, 0, 2 * kAxis + 1, kCell);
}

Canvas drawCell(int kind, int pattern) {
    constexpr double kRidgePitch = 3;
    constexpr Argb kInked = 0xFF000000;
    constexpr Argb kFurrow = 0x000000FF;
    const Shape inked = pad(kind, pattern);
    Canvas cell(kCell, kCell);
    return cell.paint(cell.all(), [&](int x, int y, Argb) {
        const double turns = (ridgeHeight(pattern, x - kAxis, y - kCell / 2) + 0.4) / kRidgePitch;
        return (inked.has(x, y) ? kInked : 0) | (turns - std::floor(turns) < 0.42 ? kFurrow : 0);
    });
}

Canvas drawPatterns() {
    std::vector<Canvas> cells;
    for (int pattern = 0; pattern < kPatterns; ++pattern) {
        for (int kind = 0; kind < kFingerKinds; ++kind) cells.push_back(drawCell(kind, pattern));
    }
    return sheet(cells, kFingerKinds);
}

/// A finger too scarred to leave ridges.
Canvas drawBlank() {
    const Shape smudge = pad(1, 2);
    return Canvas(kCell, kCell).fill(smudge.dithered(0.25) | smudge.border().speckled(0.7, 1), kInk);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("FingerSworls", drawPatterns);
    gallery.add("FingerSworlBlank", drawBlank);
});

}  // namespace
}  // namespace kestrova::art::people
