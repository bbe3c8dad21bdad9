/*
 * Keeps a rectangle as a position plus a single solid tile, whose size serves as the size of the
 * whole.
 */
#include "app/vis/Fill.h"

namespace kestrova {

Fill::Fill(Color color, double width, double height) {
    setColor(color);
    allocateTiles(1);
    tile().setSolid({0, 0, width, height}, color);
}

void Fill::setSize(double width, double height) {
    tile().dstRect = {0, 0, width, height};
}

Fill& Fill::setRect(const Rect& rect) {
    pos = rect.xy();
    setSize(rect.w, rect.h);
    return *this;
}

// Colour and visibility stay as they were.
void Fill::setPosAndSizeFrom(const Fill& other) {
    pos = other.pos;
    tile().dstRect = other.tiles.front().dstRect;
}

bool Fill::willDraw() const {
    return visible && width() > 0 && height() > 0 && alpha() > 0;
}

}  // namespace kestrova
