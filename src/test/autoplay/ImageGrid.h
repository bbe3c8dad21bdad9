#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/vis/Image.h"

namespace kestrova {

/// Lays a list of images out as one. Images stand side by side on lines, top-aligned and without gaps, on a
/// transparent ground. Without images every layout is 0 by 0.
class ImageGrid {
public:
    void add(ImagePtr image) { images_.push_back(std::move(image)); }
    /// Only `manualWrappedImage` heeds the rows.
    void advanceRow() { rowStarts_.push_back(images_.size()); }
    bool hasImages() const { return !images_.empty(); }

    /// When the images flow like words in a paragraph of that width.
    int calcHeightForWidth(int width) const;
    /// A width at which they flow into something close to a square.
    int findBestWidth() const;
    /// A negative width stands for the best one.
    std::shared_ptr<Image> autoWrappedImage(int width = -1) const;
    /// Each row starts a line, and with a positive `maxWidth` wraps before it would reach that.
    std::shared_ptr<Image> manualWrappedImage(int maxWidth = 0) const;
    std::shared_ptr<Image> horizontalImage() const;
    std::shared_ptr<Image> verticalImage() const;

    /// The grid cut into grids whose `manualWrappedImage` holds at most `maxPixels` each: between rows where it can,
    /// and inside a row only where that row alone is too large. A grid that fits comes back whole.
    std::vector<ImageGrid> splitToFit(std::int64_t maxPixels) const;

private:
    struct Arrangement {
        std::vector<Point> corners;
        int width = 0;
        int height = 0;
    };

    Arrangement arrange(int maxLineWidth, bool breakAtRows) const;
    std::shared_ptr<Image> paint(const Arrangement& arrangement, PasteMode pasteMode) const;

    std::vector<ImagePtr> images_;
    std::vector<size_t> rowStarts_;
};

}  // namespace kestrova
