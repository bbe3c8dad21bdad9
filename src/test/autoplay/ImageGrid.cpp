/*
 * Computes where images go first and paints them afterwards. The public layouts differ in the line
 * limit and in whether row starts break lines, and share arrange and paint. Splitting measures the
 * rows itself and returns new grids.
 */
#include "test/autoplay/ImageGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

}  // namespace

// Fills lines from left to right. Images of 30x10, 40x20 and 50x10 with a limit of 80 get the
// corners (0,0), (30,0) and (0,20), for a total of 70x30.
ImageGrid::Arrangement ImageGrid::arrange(int maxLineWidth, bool breakAtRows) const {
    Arrangement arrangement;
    int x = 0;
    int lineTop = 0;
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& image = *images_[i];
        // An image wider than the limit still gets a line to itself. The binary search relies on
        // rowStarts_ being sorted, which holds because advanceRow appends a count that never
        // shrinks.
        if (x + image.width() > maxLineWidth || (breakAtRows && std::ranges::binary_search(rowStarts_, i))) {
            x = 0;
            // The new line starts below the tallest image so far, not below the last one.
            lineTop = arrangement.height;
        }
        arrangement.corners.emplace_back(x, lineTop);
        x += image.width();
        arrangement.width = std::max(arrangement.width, x);
        arrangement.height = std::max(arrangement.height, lineTop + image.height());
    }
    return arrangement;
}

std::shared_ptr<Image> ImageGrid::paint(const Arrangement& arrangement, PasteMode pasteMode) const {
    auto sheet = std::make_shared<Image>(arrangement.width, arrangement.height);
    for (size_t i = 0; i < images_.size(); ++i) {
        sheet->paste(*images_[i], arrangement.corners[i].x, arrangement.corners[i].y, std::nullopt, pasteMode);
    }
    return sheet;
}

int ImageGrid::calcHeightForWidth(int width) const {
    return arrange(width, false).height;
}

// Tries the summed widths of the first one, two, three images and so on. Four images of 100x100
// give ratios of 0.25 at 100, 1 at 200 and 1.5 at 300, so 200 wins. The search stops once the
// ratio falls.
int ImageGrid::findBestWidth() const {
    int bestWidth = 0;
    double bestRatio = 10000;
    double previousRatio = 0;
    int candidate = 0;
    for (const ImagePtr& image : images_) {
        candidate += image->width();
        const double ratio = static_cast<double>(candidate) / std::max(calcHeightForWidth(candidate), 1);
        if (ratio < previousRatio) break;
        if (std::abs(ratio - 1) < std::abs(bestRatio - 1)) {
            bestRatio = ratio;
            bestWidth = candidate;
        }
        previousRatio = ratio;
    }
    // No image may be wider than the sheet, whose width autoWrappedImage fixes to this result.
    for (const ImagePtr& image : images_) bestWidth = std::max(bestWidth, image->width());
    return bestWidth;
}

std::shared_ptr<Image> ImageGrid::autoWrappedImage(int width) const {
    if (width < 0) width = findBestWidth();
    Arrangement arrangement = arrange(width, false);
    arrangement.width = width;
    return paint(arrangement, PasteMode::OVERLAY);
}

std::shared_ptr<Image> ImageGrid::manualWrappedImage(int maxWidth) const {
    // One less, because a line may not reach maxWidth: with 100, two images of 50 go on separate
    // lines.
    return paint(arrange(maxWidth > 0 ? maxWidth - 1 : kUnlimited, true), PasteMode::OVERLAY);
}

std::shared_ptr<Image> ImageGrid::horizontalImage() const {
    return paint(arrange(kUnlimited, false), PasteMode::REPLACE);
}

std::shared_ptr<Image> ImageGrid::verticalImage() const {
    // Even an image of width 0 exceeds -1, so each one starts a new line.
    return paint(arrange(-1, false), PasteMode::REPLACE);
}

// Works in 64 bits, since the product of two int sizes may not fit in an int. Without images it
// returns one empty grid.
std::vector<ImageGrid> ImageGrid::splitToFit(std::int64_t maxPixels) const {
    struct Line {
        std::vector<ImagePtr> images;
        std::int64_t width = 0;
        std::int64_t height = 0;
    };
    // Each row is one line of the manual layout; a row too large for any part is cut into several lines.
    std::vector<Line> lines(1);
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& image = *images_[i];
        const std::int64_t width = lines.back().width + image.width();
        const std::int64_t height = std::max<std::int64_t>(lines.back().height, image.height());
        const bool rowStarts = std::ranges::binary_search(rowStarts_, i);
        // An empty line takes its image whatever the size, so a single image is never cut.
        if ((rowStarts || width * height > maxPixels) && !lines.back().images.empty()) lines.emplace_back();
        Line& line = lines.back();
        line.images.push_back(images_[i]);
        line.width += image.width();
        line.height = std::max<std::int64_t>(line.height, image.height());
    }

    std::vector<ImageGrid> parts(1);
    std::int64_t partWidth = 0;
    std::int64_t partHeight = 0;
    for (const Line& line : lines) {
        const std::int64_t width = std::max(partWidth, line.width);
        // With a limit of 10000, rows of 100x60 and 100x40 share a part, and a third of 100x30
        // opens the next.
        if (width * (partHeight + line.height) > maxPixels && parts.back().hasImages()) {
            parts.emplace_back();
            partWidth = partHeight = 0;
        }
        ImageGrid& part = parts.back();
        // Marks the row before its images are added, so that the part's manual layout breaks where
        // the line was measured.
        part.advanceRow();
        for (const ImagePtr& image : line.images) part.add(image);
        partWidth = std::max(partWidth, line.width);
        partHeight += line.height;
    }
    return parts;
}

}  // namespace kestrova
