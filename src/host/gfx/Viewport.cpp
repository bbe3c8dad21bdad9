/*
 * Places a canvas inside a window and converts positions between the two. Both conversions work
 * from the area that fit has already rounded, so they agree with what is drawn there.
 */
#include "host/gfx/Viewport.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

Viewport Viewport::fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight, bool stretch) {
    double zoom =
        std::min(static_cast<double>(windowWidth) / canvasWidth, static_cast<double>(windowHeight) / canvasHeight);
    // A 320 wide canvas in a 1000 wide window of ample height gets 3.125, which becomes 3 and
    // leaves a margin of 20 on each side. Below 1 the floor would give 0, so the fraction stays.
    if (!stretch && zoom >= 1) zoom = std::floor(zoom);

    // At least one pixel, because toGame divides by the area's size.
    const double width = std::max(1.0, std::round(canvasWidth * zoom));
    const double height = std::max(1.0, std::round(canvasHeight * zoom));
    const Rect area(std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height);
    return {canvasWidth, canvasHeight, area};
}

Point Viewport::toGame(Point windowPos) const {
    // A pixel shows what lies under its centre.
    return {std::floor((windowPos.x + 0.5 - area.x) * canvasWidth / area.w),
            std::floor((windowPos.y + 0.5 - area.y) * canvasHeight / area.h)};
}

Rect Viewport::toWindow(const Rect& gameRect) const {
    const double zoomX = area.w / canvasWidth;
    const double zoomY = area.h / canvasHeight;
    return Rect(std::round(area.x + gameRect.x * zoomX), std::round(area.y + gameRect.y * zoomY),
                std::round(gameRect.w * zoomX), std::round(gameRect.h * zoomY));
}

}  // namespace kestrova
