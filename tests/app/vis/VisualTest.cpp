/*
 * Checks how tiles, sprites, fills, frames and atlas chips turn into pixels, mostly by drawing
 * them on tiny images and comparing the result with rows of letters. One letter stands for one
 * pixel, and a dot is a pixel that nothing was drawn on. The Quad cases come first and test
 * placing, clipping and sampling of a single tile. The atlas cases stop one step earlier and look
 * at the tile list that buildTiles leaves behind, so they need no drawing.
 */
#include "app/vis/Visual.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/vis/Atlas.h"
#include "app/vis/Fill.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "support/app/PrintGeometry.h"
#include "support/app/Sketch.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

// Draws on a fresh image each time, so a sketch shows nothing left over from an earlier call.
Sketch rendered(Visual& visual, int width, int height) {
    Image image(width, height);
    visual.renderToImage(image);
    return sketchOf(image);
}

Quad quadOf(const Tile& tile, std::optional<Rect> clip = std::nullopt) {
    Quad quad;
    quad.make({}, 0, 0, clip ? &*clip : nullptr, tile);
    return quad;
}

// The tile covers x 10 to 14, and the clip cuts it to 11 to 14 before 100 is added. Adding first
// would give 110 to 114, of which the clip would leave only 110 to 111. Source pixels are drawn at
// half size, so the lost column costs two of them: 2 / 16 = 0.125.
TEST(Quad, IsClippedBeforeTheHostPositionIsAdded) {
    Tile tile{std::make_shared<Image>(16, 16), {0, 0, 8, 8}, {0, 0, 4, 4}};
    const Rect clip(11, 0, 100, 13);
    Quad quad;
    quad.make({10, 10}, 100, 0, &clip, tile);
    EXPECT_EQ(quad.toString(), "[111,10 114,13] [0.125,0 0.5,0.375] [1,1,1,1] [Image 16x16]");

    // Mirrored, the left edge starts at source x 8 and the cut takes two pixels from that end,
    // leaving 6 to 0.
    tile.srcFlip = Tile::SRCFLIP_X;
    quad.make({10, 10}, 100, 0, &clip, tile);
    EXPECT_EQ(quad.ux, 6 / 16.0f);
    EXPECT_EQ(quad.ur, 0);
}

TEST(Quad, IsInvalidWhenNothingWouldShow) {
    Tile tile{Image::white1x1(), {0, 0, 1, 1}, {0, 0, 4, 4}, Color::RED.withA(0.001)};
    EXPECT_TRUE(quadOf(tile).valid);
    // The clip begins where the tile ends, at x 4, and a shared edge is no overlap.
    EXPECT_FALSE(quadOf(tile, Rect(4, 0, 9, 9)).valid);
    EXPECT_FALSE(quadOf(Tile()).valid);
    tile.color.a = 0.0009f;
    EXPECT_FALSE(quadOf(tile).valid);
}

TEST(Quad, RendersStretchedMirroredAndCutByTheImage) {
    const struct {
        Rect src, dst;
        int flip;
        const char* expected;
    } cases[] = {
        {{0, 0, 3, 1}, {0, 0, 6, 1}, 0, "rrggbb"},    {{0, 0, 3, 1}, {0, 0, 4, 1}, 0, "rrgb.."},
        {{0, 0, 3, 1}, {0, 0, 4, 1}, 1, "bgrr.."},    {{0, 0, 3, 1}, {-2, 0, 6, 1}, 0, "ggbb.."},
        {{0, 0, 3, 1}, {4, 0, 3, 1}, 1, "....bg"},    {{-1, 0, 6, 9}, {0, 0, 6, 9}, 0, ".rgb.."},
        {{0, 0, 3, 1}, {1e30, 0, 6, 1}, 0, "......"},
    };
    // Each pixel samples at its left edge, rounded down. Three pixels over four give 0, 0.75, 1.5
    // and 2.25, hence "rrgb". Source pixels outside the image draw nothing, and a position of 1e30
    // must survive although no int can hold it.
    for (const auto& c : cases) {
        const Tile tile{imageOf({"rgb"}), c.src, c.dst, Color(), c.flip};
        Image image(6, 1);
        image.render(quadOf(tile), PasteMode::BLEND, 100, 100);
        EXPECT_THAT(sketchOf(image), ElementsAre(c.expected));
    }
}

TEST(Sprite, ShowsAPartScaledTintedAndClipped) {
    // The part is "wb". Tinting multiplies, so green turns white to green and blue to black.
    Sprite sprite(imageOf({"kkk", "kwb"})->part(1, 1, 2, 1));
    sprite.pos = {1, 0};
    sprite.setColor(Color::GREEN);
    sprite.setClip({3, 0, 9, 9});
    EXPECT_THAT(rendered(sprite, 6, 1), ElementsAre(".gk...")) << "a paste is not clipped";

    // At double width the sprite covers x 1 to 5 and is no longer a plain paste, so the clip at 3
    // now applies and hides the green half.
    sprite.setScaleX(2);
    EXPECT_THAT(rendered(sprite, 6, 1), ElementsAre("...kk."));
    EXPECT_EQ(sprite.hitRect(), Rect(3, 0, 2, 1));
    EXPECT_EQ(sprite.hitRect(false), Rect(1, 0, 4, 1));

    sprite.setImage(nullptr);
    EXPECT_FALSE(sprite.willDraw());
    EXPECT_THAT(rendered(sprite, 6, 1), ElementsAre("......"));
}

TEST(Sprite, BakingReusesItsCanvasUntilItIsTooSmall) {
    const auto image = imageOf({"rb"});
    Sprite sprite;
    sprite.bakeAffine(*image, Affine::makeTRS(-3, 1, 0, 2, 1));
    const ImagePtr canvas = sprite.image();
    // The picture needs 4 by 1 pixels, and the canvas is made twice that in both directions, which
    // leaves room for later bakes.
    EXPECT_EQ(sprite.hitRect(), Rect(-3, 1, 8, 2));

    sprite.bakeAffine(*image, {});
    EXPECT_EQ(sprite.image(), canvas);
    // The rest of the reused canvas must be blank, or the wider first bake would still show.
    EXPECT_THAT(sketchOf(*canvas), ElementsAre("rb......", "........"));

    // Ten pixels no longer fit in eight, so a new canvas is made, again at double size.
    sprite.bakeAffine(*image, Affine::makeScale(5, 1));
    EXPECT_EQ(sprite.width(), 20);
}

TEST(Fill, FadesWithThoseThatShareItsColour) {
    const auto shared = std::make_shared<Color>(Color::RED);
    Fill first(Color::BLUE, 2, 1);
    Fill second(Color::BLUE, 2, 1);
    first.shareColor(shared);
    second.shareColor(shared);
    EXPECT_THAT(rendered(second, 3, 1), ElementsAre("rr."));

    // setAlpha writes into the shared colour, so the other fill fades too. setColor below instead
    // parts its fill from the shared one.
    first.setAlpha(0);
    EXPECT_THAT(rendered(second, 3, 1), ElementsAre("..."));

    second.setColor(Color::GREEN);
    EXPECT_TRUE(second.willDraw());
    EXPECT_FALSE(first.willDraw());
}

TEST(Frame, StretchesAllButItsCorners) {
    Frame frame(imageOf({"rgbk", "gwgg", "bgrk"}), Rect(1, 1, 1, 1));
    // The borders are 1 left, 2 right, 1 above and 1 below, so the outer rectangle runs from (1,
    // 0) to (7, 4).
    frame.setInnerRect({2, 1, 3, 2});
    EXPECT_THAT(rendered(frame, 7, 4), ElementsAre(".rgggbk", ".gwwwgg", ".gwwwgg", ".bgggrk"));

    const auto outline = Frame::makeBasic(Color::RED);
    outline->setOuterRect({0, 0, 4, 3});
    EXPECT_THAT(rendered(*outline, 4, 3), ElementsAre("rrrr", "r..r", "rrrr"));
    outline->scale9Rect.reset();
    EXPECT_THAT(rendered(*outline, 4, 1), ElementsAre("...."));
}

class AtlasTest : public testing::Test {
protected:
    AtlasTest() {
        atlas.scale = 2;
        atlas.addSource("walk0", {0, 0, 10, 6});
        atlas.addSource("stand", {10, 0, 4, 4});
        atlas.addSource("walk1", {14, 0, 2, 2});
    }

    Atlas atlas{std::make_shared<Image>(16, 6)};
};

TEST_F(AtlasTest, SequenceIsSettledByItsFirstUse) {
    // Names are matched by their beginning, and the answer is kept per prefix. A source added
    // later is therefore missing from "walk" but found by "wal", which is asked for the first
    // time.
    EXPECT_THAT(atlas.getSequence("walk"), ElementsAre(0, 2));
    atlas.addSource("walk2", {});
    EXPECT_THAT(atlas.getSequence("walk"), ElementsAre(0, 2));
    EXPECT_THAT(atlas.getSequence("wal"), ElementsAre(0, 2, 3));
}

TEST_F(AtlasTest, ChipKeepsItsPictureAndOriginUntilAnotherSourceIsSelected) {
    const auto chip = atlas.makeBasicChip(0);
    chip->x = 20;
    chip->y = 30;
    chip->originX = 0;
    // Index 0 is already selected, and -1 and 3 name no source, so none of them may reset the
    // origin. The y of 54 is (30 - 3) * 2, with the origin at half the height of 6.
    for (int index : {0, -1, 3}) {
        chip->setSourceIndex(index);
        atlas.buildTiles();
        EXPECT_EQ(atlas.tiles[0].dstRect, Rect(40, 54, 20, 12)) << index;
    }
    chip->setSourceIndex(1);
    EXPECT_EQ(chip->originX, 2);
}

// Forty equal chips are enough to expose an unstable sort, since common library sorts handle short
// ranges by insertion and keep their order by luck. The hidden chip and the one without a source
// yield no tile.
TEST_F(AtlasTest, DrawsFromTheTopDownAndKeepsTheOrderOfEquals) {
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) atlas.makeBasicChip(2)->x = i;
    atlas.makeBasicChip(1)->y = -1;
    atlas.makeBasicChip(1)->visible = false;
    atlas.addChip();

    atlas.buildTiles();
    ASSERT_EQ(atlas.tileCount, kCount + 1);
    EXPECT_EQ(atlas.tiles[0].srcRect.x, 10);
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(atlas.tiles[i + 1].dstRect.x, 2 * (i - 1));
}

}  // namespace
}  // namespace kestrova
