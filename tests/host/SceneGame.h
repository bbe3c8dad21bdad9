#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/ent/Drawer.h"
#include "app/ent/HostState.h"
#include "app/ent/QuadIter.h"
#include "app/plat/GameParams.h"
#include "app/plat/IGame.h"
#include "app/plat/Layout.h"
#include "data/Res.h"

namespace kestrova {

/// A game for testing the host: a still scene of sprites, frames and text, which notes the input that it gets and
/// wishes for whatever it is told to.
class SceneGame : public IGame {
public:
    explicit SceneGame(const GameParams& params);
    ~SceneGame() override { --liveCount; }

    void update(Input& input) override;
    QuadIter& draw() override;
    int width() const override { return layout_.kPixelWidth; }
    int height() const override { return layout_.kPixelHeight; }
    int subpixelCount() const override { return layout_.subpixelCount; }
    ImagePtr phantomCursorImage() const override { return res_.getImage("assets/CursorPhantom.png"); }
    ImagePtr deviceTestMaskImage() const override { return res_.getImage("assets/DeviceTestMask.png"); }
    bool wantSoak() const override { return wishesSoak; }
    PlatformKind wantPlatformKind() const override { return wishedKind; }
    void flush() override { ++flushCount; }

    static inline int liveCount = 0;
    static inline int flushCount = 0;

    const GameParams params;
    /// Shown in the scene; change it to see the change on the screen.
    std::shared_ptr<Image> picture;
    int frames = 0;
    std::vector<Point> clicks;
    std::vector<Key> keys;
    bool wishesSoak = false;
    PlatformKind wishedKind;
    std::function<void(SceneGame&)> whenUpdated;

private:
    void addSprites();
    void addFramedText();

    Layout layout_;
    Res res_;
    std::vector<std::pair<Point, std::shared_ptr<Visual>>> visuals_;
    Drawer drawer_;
    QuadIter quadIter_;
};

}  // namespace kestrova
