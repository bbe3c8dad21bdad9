#pragma once

#include "app/Geometry.h"
#include "app/plat/Layout.h"
#include "app/vis/Pixel.h"

namespace kestrova {

/// The measures of the load screen: a grid of days and tracks that scrolls between two black bands.
struct LoadScreenDim {
    static constexpr Pixel kColorFaded = 0xFF546754;
    static constexpr int kDelButtonMarginX = 14;
    static constexpr int kDayHeaderY = 9;
    static constexpr int kButtonWidth = 59;
    static constexpr int kButtonHeight = 29;

    explicit LoadScreenDim(const Layout& layout)
        : delButtonMarginY(layout.fromLandY(10)),
          scrollerMarginT(layout.notchHeight + layout.fromLandY(42)),
          scrollerMarginB(layout.fromLandY(42)),
          scrollerWindowHeight(layout.kPixelHeight - scrollerMarginT - scrollerMarginB - 1),
          gridX(layout.landOrPort(8, 30)),
          gridY(layout.landOrPort(kDayHeaderY + 25, 8)),
          cellWidth(layout.landOrPort(70, 66)),
          cellHeight(layout.landOrPort(40, 36)),
          horizontal(layout.aspect.isLandscape()),
          narrow(layout.kPixelWidth < 280) {}

    /// The corner of a day's button. Days count from 1 and tracks from 0.
    Point cellPos(int day, int track) const {
        const Point cell = horizontal ? Point(day - 1.0, track) : Point(track, day - 1.0);
        return Point(gridX, gridY) + cell * Point(cellWidth, cellHeight);
    }

    int delButtonMarginY;
    int scrollerMarginT;
    int scrollerMarginB;
    int scrollerWindowHeight;
    int gridX;
    int gridY;
    int cellWidth;
    int cellHeight;
    /// Days run from left to right, and tracks downwards. Otherwise it is the other way round.
    bool horizontal;
    bool narrow;
};

}  // namespace kestrova
