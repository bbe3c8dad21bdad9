// The pointers, and the mask for checking what a device's screen cuts off.

#include "kit/Kit.h"

namespace kestrova::art {
namespace {

const Legend kTones{{'#', kSoot}, {'o', kPaper.pale}, {'+', kPaper.dark}};

/// The tip is at (1, 1).
Canvas drawArrow() {
    return Canvas::fromGrid(R"(
        ##........
        #o#.......
        #oo#......
        #ooo#.....
        #oooo#....
        #ooooo#...
        #oooooo#..
        #ooooooo#.
        #oooo++++#
        #o+#o+####
        #+#.#o+#..
        ##..#o+#..
        .....##...)",
                            kTones);
}

/// The fingertip is at (6, 2).
Canvas drawHand() {
    return Canvas::fromGrid(R"(
        ...............
        .....##........
        ....#oo#.......
        ....#oo#.......
        ....#oo###.....
        ....#oo#oo###..
        .##.#oo#oo#oo#.
        #oo##oo+oo+oo+#
        #ooo#oooooooo+#
        .#oo+oooooooo+#
        ..#oooooooooo+#
        ...#oooooooo+#.
        ....#+oooo+++#.
        ....##########.
        ....#oooooo++#.
        ....##########.)",
                            kTones);
}

/// The automated player's pointer, in amber so that nobody takes it for their own.
Canvas drawPhantom() {
    return drawArrow().recoloured({{kPaper.pale, kAmber.light}, {kPaper.dark, kAmber.mid}});
}

/// The rounded corners, camera notch and home bar of the smallest phone.
Canvas drawDeviceMask() {
    constexpr int kWidth = 208;
    constexpr int kHeight = 450;
    Canvas mask(kWidth, kHeight, kBlack);
    mask.fill(roundRect(0, 0, kWidth, kHeight, 24), kClear);
    mask.fill(roundRect(kWidth / 2 - 45, -10, 90, 27, 9), kBlack);
    return mask.fill(roundRect(kWidth / 2 - 36, kHeight - 7, 72, 3, 1), kWhite);
}

const Exhibit kExhibit([](Gallery& gallery) {
    gallery.add("CursorArrow", drawArrow);
    gallery.add("CursorHand", drawHand);
    gallery.add("CursorPhantom", drawPhantom);
    gallery.add("DeviceTestMask", drawDeviceMask);
});

}  // namespace
}  // namespace kestrova::art
