/*
 * Checks when the texture cache uploads, updates and drops textures, by stepping the frame number
 * by hand and comparing the counts for each frame. SDL's dummy video driver spares the tests a
 * real display; it must be chosen before the window is made.
 */
#include "host/gfx/TextureCache.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "app/vis/Image.h"
#include "host/Window.h"

namespace kestrova {
namespace {

TEST(TextureCache, UploadsOnlyChangesAndForgetsAnImageAfterTenIdleFrames) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Window window;
    TextureCache cache(window.renderer());
    Image image(2, 2);
    std::int64_t frame = 0;
    const auto drawAfter = [&](int frames) {
        frame += frames;
        cache.beginFrame(frame);
        cache.getTexture(image);
        return cache.stats();
    };

    EXPECT_EQ(drawAfter(1), TextureStats{.added = 1});
    EXPECT_EQ(drawAfter(10), TextureStats{});
    image.fill(0xFFFFFFFF);
    EXPECT_EQ(drawAfter(1), TextureStats{.updated = 1});
    EXPECT_EQ(drawAfter(1), TextureStats{});
    // The frame number goes from 13 to 24, one further than the gap of ten above that kept the
    // texture.
    EXPECT_EQ(drawAfter(11), (TextureStats{.added = 1, .removed = 1}));
}

TEST(TextureCache, ForgetsTheTextureOfASharedImageOnceTheImageIsGone) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const Window window;
    TextureCache cache(window.renderer());
    auto image = std::make_shared<Image>(2, 2);
    cache.beginFrame(1);
    cache.getTexture(*image);

    cache.beginFrame(2);
    EXPECT_EQ(cache.stats(), TextureStats{});
    image.reset();
    // Two frames after the last use is far too soon for idling to count, so the removal is due to
    // the image's end.
    cache.beginFrame(3);
    EXPECT_EQ(cache.stats(), TextureStats{.removed = 1});
}

}  // namespace
}  // namespace kestrova
