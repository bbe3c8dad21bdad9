#pragma once

#include <memory>

#include "app/plat/PlatformKind.h"

namespace kestrova {

class Image;
class Input;
class QuadIter;

/// A game as its host drives it. Each frame the host calls update, then draw, then asks for the two wishes.
class IGame {
public:
    virtual ~IGame() = default;

    /// The same Input comes every frame, already brought up to date.
    virtual void update(Input& input) = 0;

    /// The frame's quads in drawing order. The host reads them to the end before it calls anything else.
    virtual QuadIter& draw() = 0;

    /// Stores whatever is waiting to be stored. The host calls it when the focus goes and before it drops the game.
    virtual void flush() {}

    /// The canvas in game pixels, constant for the life of the game.
    virtual int width() const = 0;
    virtual int height() const = 0;

    /// Rendered pixels per game pixel along each axis.
    virtual int subpixelCount() const = 0;

    /// The mouse pointer, whose tip is the pixel (1, 1).
    virtual std::shared_ptr<const Image> phantomCursorImage() const = 0;
    virtual std::shared_ptr<const Image> deviceTestMaskImage() const = 0;

    /// True to be replaced by the automated player with its default plan.
    virtual bool wantSoak() const = 0;

    /// Any kind but the current one makes the host rebuild everything for it.
    virtual PlatformKind wantPlatformKind() const = 0;
};

}  // namespace kestrova
