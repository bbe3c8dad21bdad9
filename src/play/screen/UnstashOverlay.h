#pragma once

#include <memory>

#include "play/ui/Dialog.h"

namespace kestrova {

class GameScreen;
class Sprite;

/// Holds a restored screen until the player is ready. The screen first settles for a few frames behind black, and then
/// waits, dimmed and frozen, under a resume button. The overlay steps aside while the game is paused, and goes when
/// its screen does.
class UnstashOverlay : public Dialog {
public:
    static constexpr int kNumPrepFrames = 10;

    /// Adds one beside the screen: as its child it would be frozen too.
    static std::shared_ptr<UnstashOverlay> show(GameScreen& gameScreen);

    UnstashOverlay(Ent& parent, GameScreen& gameScreen);

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void resumeButton_onClick();

    std::weak_ptr<GameScreen> gameScreen_;
    std::shared_ptr<Sprite> iconSprite_;
    std::shared_ptr<Button> resumeButton_;
    int frameCount_ = 0;
    bool screenShown_ = true;
};

}  // namespace kestrova
