#pragma once

#include <array>
#include <memory>

#include "app/Geometry.h"
#include "app/vis/Image.h"

namespace kestrova {

class Db;
class Rand;
class Res;
struct DayNews;

/// Where a day's articles go, as read from one of six little pictures in which each box has its own colour.
struct LayoutImage {
    /// Pixels of the layout picture to a column. A row of pixels is a line of text.
    static constexpr int kColWidth = 10;

    LayoutImage(const Res& res, int dayId);

    /// From the first to the last pixel of that colour, so one less than they cover. Throws when there is none.
    static Rect getColorBoundsRect(const Image& image, Pixel mask, Pixel color);

    /// In columns and lines, one for each article in turn.
    std::array<Rect, 5> rects;
    int numLines;
    int numCols;
    /// The empty page, with its masthead and its grey lines of small print.
    ImagePtr backImage;
};

/// Prints the morning paper.
namespace DayNewsImage {

/// The same news and the same state of `rand` give the same picture.
std::shared_ptr<Image> make(const Db& db, Rand& rand, const DayNews& dayNews);

/// Up to whole lines of the small print.
int roundToNearestLine(double heightInPixels);

}  // namespace DayNewsImage
}  // namespace kestrova
