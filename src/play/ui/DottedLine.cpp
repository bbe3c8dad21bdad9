/*
 * Draws a dotted line with a few long tiles cut from a ready-made pattern, instead of one tile for
 * each dot. The constructor makes the pattern once lying and once standing, and `set` lays runs of
 * it end to end between two points. The tiles are complete when `set` returns, so `buildTiles` has
 * nothing left to do.
 */
#include "play/ui/DottedLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/Num.h"

namespace kestrova {
namespace {

constexpr int kPatternLength = 32;
/// Short of the pattern, which a run that starts on an odd coordinate enters one pixel late.
constexpr int kRunLength = kPatternLength - 2;

}  // namespace

DottedLine::DottedLine(Pixel color) {
    std::vector<Pixel> pattern(kPatternLength);
    // Colours the even pixels and leaves the odd ones at 0.
    for (int i = 0; i < kPatternLength; i += 2) pattern[i] = color;
    imageH_ = std::make_shared<Image>(kPatternLength, 1, pattern);
    imageV_ = std::make_shared<Image>(1, kPatternLength, pattern);
}

void DottedLine::set(Point p0, Point p1) {
    const bool horizontal = std::abs(p0.y - p1.y) < 1;
    const int from = Num::floorToInt(horizontal ? std::min(p0.x, p1.x) : std::min(p0.y, p1.y));
    const int to = Num::floorToInt(horizontal ? std::max(p0.x, p1.x) : std::max(p0.y, p1.y));

    // Rounds up, so that a rest gets a tile of its own. From 5 to 70 there are three, starting at
    // 5, 35 and 65, the last one 5 long. Equal ends give none.
    allocateTiles((to - from + kRunLength - 1) / kRunLength);
    for (int i = 0; i < tileCount; ++i) {
        const int start = from + i * kRunLength;
        const int length = std::min(kRunLength, to - start);
        // An odd start skips the pattern's first pixel, which keeps the dots on even coordinates.
        // The run length is even, so all runs of a line share this parity.
        const int parity = start & 1;
        Tile& tile = tiles[i];
        tile.image = horizontal ? imageH_ : imageV_;
        tile.srcRect = horizontal ? Rect(parity, 0, length, 1) : Rect(0, parity, 1, length);
        tile.dstRect = horizontal ? Rect(start, p0.y, length, 1) : Rect(p0.x, start, 1, length);
    }
}

}  // namespace kestrova
