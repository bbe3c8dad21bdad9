#include "test/autoplay/ImageGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrova {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

}  // namespace

ImageGrid::Arrangement ImageGrid::arrange(int maxLineWidth, bool breakAtRows) const {
    Arrangement arrangement;
    int x = 0;
    int lineTop = 0;
    for (size_t i = 0; i < images_.size(); ++i) {
        const Image& image = *images_[i];
        if (x + image.width() > maxLineWidth || (breakAtRows && std::ranges::binary_search(rowStarts_, i))) {
            x = 0;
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
    return paint(arrange(maxWidth > 0 ? maxWidth - 1 : kUnlimited, true), PasteMode::OVERLAY);
}

std::shared_ptr<Image> ImageGrid::horizontalImage() const {
    return paint(arrange(kUnlimited, false), PasteMode::REPLACE);
}

std::shared_ptr<Image> ImageGrid::verticalImage() const {
    return paint(arrange(-1, false), PasteMode::REPLACE);
}

}  // namespace kestrova
