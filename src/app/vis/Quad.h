#pragma once

#include <string>

#include "app/Geometry.h"
#include "app/vis/Color.h"
#include "app/vis/Image.h"

namespace kestrova {

/// A rectangle of an image, stretched over a rectangle of its visual and multiplied by a colour.
struct Tile {
    /// The bit of `srcFlip` that mirrors the source left to right.
    static constexpr int SRCFLIP_X = 1;

    ImagePtr image;  ///< A tile without one draws nothing.
    Rect srcRect;
    Rect dstRect;  ///< Relative to the visual's position.
    Color color;
    int srcFlip = 0;

    /// Becomes a rectangle of one colour.
    void setSolid(const Rect& rect, Color solidColor);

    std::string toString() const;
};

/// A tile placed on the screen and clipped: the one form in which drawing reaches the host.
struct Quad {
    /// A fainter tile is not drawn.
    static constexpr float kAlphaThresh = 0.001f;

    const Image* image = nullptr;          ///< Kept alive by the tile.
    bool valid = false;                    ///< When false there is nothing to draw, and the other fields mean nothing.
    float px = 0, py = 0, pr = 0, pb = 0;  ///< Left, top, right and bottom, in game pixels.
    float ux = 0, uy = 0, ur = 0, ub = 0;  ///< The same edges in the image, as fractions of its size.
    float cr = 0, cg = 0, cb = 0, ca = 0;

    /// `clip` may be null. It is in the same space as `visualPos`, before the host's position is added.
    void make(Point visualPos, float hostPosX, float hostPosY, const Rect* clip, const Tile& tile);
    /// Scales the rectangle on the screen.
    void applyPostScale(float factor);

    std::string toString() const;
};

}  // namespace kestrova
