/*
 * Gives visuals their hit area, their store of tiles and a way to be drawn in software. Drawing
 * has the subclass bring its tiles up to date, then sends each tile in use either to a plain paste
 * or through a quad.
 */
#include "app/vis/Visual.h"

#include <cmath>
#include <span>

#include "app/Failure.h"

namespace kestrova {
namespace {

bool isUnscaled(const Tile& tile) {
    // A tile 16.005 wide from a source 16 wide still counts as unscaled.
    constexpr double kTolerance = 0.01;
    return std::abs(tile.dstRect.w - tile.srcRect.w) < kTolerance &&
           std::abs(tile.dstRect.h - tile.srcRect.h) < kTolerance;
}

}  // namespace

double Visual::width() const {
    throw Failure("Unimplemented");
}

double Visual::height() const {
    throw Failure("Unimplemented");
}

Rect Visual::hitRect(bool applyClip) const {
    Rect rect(pos.x, pos.y, width(), height());
    return applyClip && clip ? rect.intersect(*clip) : rect;
}

void Visual::renderToImage(Image& image, Point at, PasteMode pasteMode) {
    buildTiles();
    for (const Tile& tile : std::span(tiles).first(tileCount)) {
        if (!tile.image) continue;
        if (isUnscaled(tile)) {
            const Point corner = at + tile.dstRect.xy() + pos;
            image.paste(*tile.image, corner.x, corner.y, tile.srcRect, pasteMode, ColorMode::TINT(tile.color.toUInt()));
        } else {
            Quad quad;
            quad.make(pos, static_cast<float>(at.x), static_cast<float>(at.y), clip.get(), tile);
            image.render(quad, pasteMode);
        }
    }
}

void Visual::allocateTiles(int count) {
    tileCount = count;
    // Growing may move the tiles in memory, so pointers to them must be taken afterwards.
    if (std::ssize(tiles) < count) tiles.resize(count);
}

}  // namespace kestrova
