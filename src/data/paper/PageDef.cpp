/*
 * Builds a page from its XML element and lays it out on request. A layout copies the picture for
 * the screen's shape, gives fixed marks their positions, and queues the others by side until a
 * scan of the pixels finds a marker for each. The scan writes positions through pointers into the
 * result, so the list of positions must keep its size meanwhile.
 */
#include "data/paper/PageDef.h"

#include <array>
#include <queue>

#include "app/Xml.h"
#include "app/vis/Image.h"
#include "data/Res.h"
#include "data/paper/PaperXml.h"

namespace kestrova {
namespace {

constexpr Pixel kSide0Marker = 0xFF000000;
constexpr Pixel kSide1Marker = 0xFFFF0000;

/// For each side, the positions that still wait for a marker.
using Unplaced = std::array<std::queue<Point*>, 2>;

bool isMarker(Pixel color) {
    return color == kSide0Marker || color == kSide1Marker;
}

/// Few rows have one, and a loop without an early exit tests several pixels at a time.
bool hasMarker(std::span<const Pixel> row) {
    int found = 0;
    for (const Pixel color : row) found |= isMarker(color);
    return found != 0;
}

// Each marker goes to the mark that has waited longest on its side: with black markers at (5,2)
// and (3,4), the first waiting mark gets (5,2). Surplus markers are still painted out, and marks
// left over keep the default Point.
void takeMarkers(Image& image, Unplaced& unplaced) {
    const std::span<Pixel> pixels = image.accessUInts();
    Pixel previous = 0;
    for (int y = 0; y < image.height(); ++y) {
        const std::span<Pixel> row = pixels.subspan(y * image.width(), image.width());
        if (!hasMarker(row)) {
            // The colour carries over between rows, so a marker at x 0 takes the last pixel of the
            // row above.
            if (!row.empty()) previous = row.back();
            continue;
        }
        for (int x = 0; x < std::ssize(row); ++x) {
            const Pixel color = row[x];
            if (isMarker(color)) {
                if (auto& waiting = unplaced[color == kSide1Marker]; !waiting.empty()) {
                    *waiting.front() = Point(x, y);
                    waiting.pop();
                }
                row[x] = previous;
            }
            previous = color;
        }
    }
}

}  // namespace

// Both portrait names fall back to the default name, which must therefore be declared before them
// in the class, as members are initialised in that order.
PageDef::PageDef(const Xml& element, const Mark& paperDefaults)
    : id(element.att("id", "none")),
      defaultInnerImageName(element.att("image")),
      portraitWideInnerImageName(element.att("image_portrait_wide", defaultInnerImageName)),
      portraitThinInnerImageName(element.att("image_portrait_thin", defaultInnerImageName)) {
    const Mark defaults = Mark::fromXml(element, paperDefaults);
    for (const Xml* child : element.elementsNamed("mark")) {
        if (Mark mark = Mark::fromXml(*child, defaults); mark.isValid()) marks.push_back(std::move(mark));
    }
}

ImageAndMarkPositions PageDef::getInnerImageAndMarkPositions(const Res& res, Shape layoutShape, Rand& rand) const {
    const std::string& name = layoutShape == Shape::PORTRAIT_WIDE   ? portraitWideInnerImageName
                              : layoutShape == Shape::PORTRAIT_THIN ? portraitThinInnerImageName
                                                                    : defaultInnerImageName;
    // The positions get their full size here, because the queues hold pointers to them and growth
    // would leave those dangling.
    ImageAndMarkPositions result{res.copyImage(PaperXml::kImageFolder + name), std::vector<Point>(marks.size())};
    Unplaced unplaced;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i].forcePos) {
            result.markPositions[i] = marks[i].getRandomForcePos(rand);
        } else {
            unplaced.at(marks[i].markSide).push(&result.markPositions[i]);
        }
    }
    // This runs even when no mark is waiting, so that markers in the picture do not show.
    takeMarkers(*result.image, unplaced);
    return result;
}

}  // namespace kestrova
