/*
 * Draws a few small shapes into a software image and checks their order, scale and size.
 */
#include "app/vis/SoftwareRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ent/Drawer.h"
#include "app/vis/Fill.h"
#include "app/vis/Sprite.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

TEST(SoftwareRenderer, DrawsLayersInOrderOverBlackAtItsScale) {
    const auto sprite = std::make_shared<Sprite>(imageOf({"r.g"}));
    // Added first but on a higher layer, so it is drawn over the fill. Its clear middle lets the
    // blue through, and at twice the size b, r, b, g and k each take two columns.
    sprite->layer = 1;
    Drawer drawer;
    drawer.add({1, 0}, sprite);
    drawer.add({0, 0}, std::make_shared<Fill>(Color::BLUE, 3, 1));
    drawer.add({0, 0}, std::make_shared<Sprite>());

    SoftwareRenderer renderer(5, 1, 2);
    renderer.render(drawer);
    EXPECT_THAT(sketchOf(*renderer.image()), ElementsAre("bbrrbbggkk", "bbrrbbggkk"));

    drawer.reset();
    renderer.render(drawer);
    // Each frame starts from black, so nothing of the last one remains.
    EXPECT_THAT(sketchOf(*renderer.image()), testing::Each("kkkkkkkkkk"));
}

TEST(SoftwareRenderer, SizesItsImageByTheScaledCanvas) {
    SoftwareRenderer renderer(570, 320, 1.5);
    EXPECT_EQ(renderer.image()->width(), 855);
    EXPECT_EQ(renderer.image()->height(), 480);

    SoftwareRenderer odd(5, 3, 2.5);
    // 12.5 x 7.5 is cut to whole pixels, not rounded.
    EXPECT_EQ(odd.image()->width(), 12);
    EXPECT_EQ(odd.image()->height(), 7);
}

}  // namespace
}  // namespace kestrova
