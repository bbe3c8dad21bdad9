#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/Rand.h"
#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "play/day/booth/stamp/ChainRope.h"

namespace kestrova {

class Sprite;

/// The chain and ring that open and close a phone's stamp desk. It hangs from the top of the booth for as long as
/// `hangAt` is called in every frame, and rises out of view otherwise.
class PullChain : public Ent {
public:
    /// How far beyond its length it must be pulled to trigger.
    static constexpr double kStretchDist = 40;

    /// `baseY` is the line that it hangs from, in the parent's coordinates.
    PullChain(Ent& parent, double baseY, std::function<void()> whenTriggered);

    void hangAt(double worldX);
    /// Sets it swinging, to catch the eye.
    void jostle();

    /// In world coordinates.
    Point ringCenter() const { return rope_.ringCenter(); }
    /// None unless it hangs.
    std::optional<Point> tutorGetRingCenterInWorld() const;

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    static constexpr int kChainSpritesPerNode = 2;
    /// The last sprite would lie in the ring's hole.
    static constexpr int kChainSpriteCount = (ChainRope::kCount - 1) * kChainSpritesPerNode - 1;
    static constexpr int kOffscreenSpriteCount = 15;

    void addStates();
    void placeRingAndLinks();
    void placeOffscreenLinks();
    void pullTo(Point finger);
    /// Whether moving so far in this frame is faster than that many pixels a second.
    bool isFasterThan(double distance, double speed) const;
    void playSoundJingle();
    void playSoundClick();
    void playSparingly(std::string_view soundId, double& lastTime, double pause);

    double baseY_;
    std::function<void()> whenTriggered_;
    Rand jostleRand_;
    std::shared_ptr<Sprite> ringSprite_;
    std::array<std::shared_ptr<Sprite>, kChainSpriteCount> chainSprites_;
    /// The heavier chain that a taut pull draws out of the ceiling.
    std::array<std::shared_ptr<Sprite>, kOffscreenSpriteCount> offscreenSprites_;
    ChainRope rope_;
    Rect ringWorldRect_;

    double visibleT_ = 0;
    bool placed_ = false;
    int hangingFrame_ = 0;
    bool touching_ = false;
    Point touchingWorldPos_;
    double stretchingDist_ = 0;
    double lastJingleTime_ = -1;
    double lastClickTime_ = -1;
    Stater stater_;
};

}  // namespace kestrova
