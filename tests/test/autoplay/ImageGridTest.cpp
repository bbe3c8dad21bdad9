/*
 * Builds grids of tiny one-letter images and compares the composed sheets with text drawings. A
 * block carries its letter in the low byte of its pixels and letters() reads it back, so a string
 * such as "aab/..b/" shows where an image landed. Images join the current row until advanceRow()
 * starts another, and the layouts differ in how far they respect those rows.
 */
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

    // The leading and the doubled advanceRow() leave no gaps. A limit of 3 parts a from b in the
    // manual layout, though together they are exactly 3 wide, while the automatic one keeps them
    // side by side; 5 leaves an unused column and 1 trims a to one pixel.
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
    // Alpha 0x40 is not zero, so letters() would show the pixel if it had been pasted.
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

TEST(ImageGrid, ASheetTooLargeForOnePictureIsCutBetweenRowsAndElseInsideOne) {
    ImageGrid grid;
    grid.add(block(2, 2, 'a'));
    grid.add(block(2, 2, 'b'));
    grid.advanceRow();
    grid.add(block(1, 1, 'c'));
    grid.advanceRow();
    for (char letter : {'d', 'e', 'f'}) grid.add(block(2, 1, letter));

    // The limit is an area in pixels: the first two rows make 4 x 3 = 12 and just fit, while
    // adding the last would make 6 x 4 = 24.
    std::vector<std::string> sheets;
    for (const ImageGrid& part : grid.splitToFit(12)) sheets.push_back(letters(part.manualWrappedImage()));
    EXPECT_EQ(sheets, (std::vector<std::string>{"aabb/aabb/c.../", "ddeeff/"}));

    // The row of a and b covers 4 x 2 = 8, more than 4, so it is cut between its images.
    sheets.clear();
    for (const ImageGrid& part : grid.splitToFit(4)) sheets.push_back(letters(part.manualWrappedImage()));
    EXPECT_EQ(sheets, (std::vector<std::string>{"aa/aa/", "bb/bb/", "c/", "ddee/", "ff/"}));

    ASSERT_EQ(grid.splitToFit(100).size(), 1U);
    EXPECT_EQ(letters(grid.splitToFit(100)[0].manualWrappedImage()), letters(grid.manualWrappedImage()));
}

}  // namespace
}  // namespace kestrova
