#include "test/autoplay/ImageGrid.h"

#include <gtest/gtest.h>

namespace kestrova {
namespace {

ImagePtr block(int width, int height, char letter, Pixel alpha = 0xFF000000) {
    auto image = std::make_shared<Image>(width, height);
    image->fill(alpha | letter);
    return image;
}

/// Rows end in "/", and a pixel that nothing was pasted on is ".".
std::string letters(const std::shared_ptr<Image>& image) {
    std::string text;
    for (int y = 0; y < image->height(); ++y, text += '/') {
        for (int x = 0; x < image->width(); ++x) text += image->get(x, y) ? static_cast<char>(image->get(x, y)) : '.';
    }
    return text;
}

TEST(ImageGrid, LaysImagesOutInEachOfItsWays) {
    ImageGrid grid;
    grid.advanceRow();
    grid.add(block(2, 1, 'a'));
    grid.add(block(1, 2, 'b'));
    grid.advanceRow();
    grid.advanceRow();
    grid.add(block(1, 1, 'c'));

    EXPECT_EQ(letters(grid.horizontalImage()), "aabc/..b./");
    EXPECT_EQ(letters(grid.verticalImage()), "aa/b./b./c./");
    EXPECT_EQ(letters(grid.manualWrappedImage()), "aab/..b/c../");
    EXPECT_EQ(letters(grid.manualWrappedImage(3)), "aa/b./b./c./");
    EXPECT_EQ(letters(grid.autoWrappedImage(3)), "aab/..b/c../");
    EXPECT_EQ(letters(grid.autoWrappedImage(5)), "aabc./..b../");
    EXPECT_EQ(letters(grid.autoWrappedImage(1)), "a/b/b/c/");
    EXPECT_EQ(grid.findBestWidth(), 3);
}

TEST(ImageGrid, OnlyTheWrappedLayoutsDropFaintPixels) {
    ImageGrid grid;
    grid.add(block(1, 1, 'a', 0x40000000));
    EXPECT_EQ(letters(grid.manualWrappedImage()), "./");
    EXPECT_EQ(letters(grid.horizontalImage()), "a/");
}

TEST(ImageGrid, WithoutImagesEveryLayoutIsEmpty) {
    const ImageGrid grid;
    for (const auto& image :
         {grid.autoWrappedImage(), grid.manualWrappedImage(), grid.horizontalImage(), grid.verticalImage()}) {
        EXPECT_EQ(image->width() + image->height(), 0);
    }
}

}  // namespace
}  // namespace kestrova
