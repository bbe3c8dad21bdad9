#pragma once

#include "app/Geometry.h"

namespace kestrova {

/// Where the canvas lies in a window: centred, in its own proportions, as large as allowed.
struct Viewport {
    /// At the largest whole zoom, or with `stretch` at any zoom. A window smaller than the canvas always shows it all.
    static Viewport fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight, bool stretch);

    /// The game pixel under a pixel of the window. It lies outside the canvas for a pixel of the margin.
    Point toGame(Point windowPos) const;

    /// The window's pixels that a rectangle of the canvas covers.
    Rect toWindow(const Rect& gameRect) const;

    int canvasWidth = 1;
    int canvasHeight = 1;
    /// In whole pixels of the window.
    Rect area{0, 0, 1, 1};
};

}  // namespace kestrova
