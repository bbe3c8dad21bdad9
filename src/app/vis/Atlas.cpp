/*
 * Keeps the named source rectangles of one image and the chips that show them, and turns the
 * visible chips into tiles for each drawing. A chip copies its rectangle when its source is
 * selected, so sources must be added before chips select them. Building the tiles first sorts the
 * chips by height, which also reorders the list that callers see.
 */
#include "app/vis/Atlas.h"

namespace kestrova {

Chip::Chip(Atlas& atlas, int sourceIndex) : atlas_(atlas) {
    Chip::setSourceIndex(sourceIndex);
}

void Chip::setSourceIndex(int index) {
    // Selecting the current index again changes nothing, so an origin that was set by hand
    // survives.
    if (index == sourceIndex_) return;
    sourceIndex_ = index;
    if (const auto rect = atlas_.getSourceRect(index)) {
        sourceRect_ = rect;
        originX = rect->w * 0.5;
        originY = rect->h * 0.5;
    }
}

Atlas::Atlas(ImagePtr image) : image_(std::move(image)) {}

void Atlas::addSource(std::string name, const Rect& rect) {
    sourceRects_.push_back({std::move(name), rect});
}

std::optional<Rect> Atlas::getSourceRect(int sourceIndex) const {
    if (sourceIndex < 0 || sourceIndex >= std::ssize(sourceRects_)) return std::nullopt;
    return sourceRects_[sourceIndex].rect;
}

const std::vector<int>& Atlas::getSequence(std::string_view prefix) {
    // An empty answer is remembered too. The map never moves its values, which keeps returned
    // references valid.
    if (const auto known = sequences_.find(prefix); known != sequences_.end()) return known->second;

    std::vector<int>& sequence = sequences_[std::string(prefix)];
    for (int i = 0; i < std::ssize(sourceRects_); ++i) {
        if (sourceRects_[i].name.starts_with(prefix)) sequence.push_back(i);
    }
    return sequence;
}

void Atlas::buildTiles() {
    sortChips();
    allocateTiles(static_cast<int>(chips_.size()));
    tileCount = 0;
    for (const auto& chip : chips_) {
        if (!chip->visible || !chip->sourceRect()) continue;
        // Hidden chips leave no gap, so the count may end below the number of tiles allocated.
        Tile& tile = tiles[tileCount++];
        tile.image = image_;
        tile.color = chip->color();
        tile.srcRect = *chip->sourceRect();
        tile.srcFlip = chip->mirror ? Tile::SRCFLIP_X : 0;
        // With x 100, originX 16, width 32 and scale 0.5, the tile starts at 42 and is 16 wide.
        tile.dstRect =
            Rect(chip->x - chip->originX, chip->y - chip->originY, chip->width(), chip->height()).scale1(scale);
    }
}

// By insertion: the chips are nearly in order from the last frame, those at one height must not change places or they
// would flicker, and std::stable_sort would allocate.
void Atlas::sortChips() {
    for (std::size_t next = 1; next < chips_.size(); ++next) {
        for (std::size_t i = next; i > 0 && chips_[i]->y < chips_[i - 1]->y; --i) chips_[i].swap(chips_[i - 1]);
    }
}

}  // namespace kestrova
