#pragma once

#include <array>
#include <memory>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "play/day/booth/desk/DeskItemDragHelper.h"

namespace kestrova {

class Carousel;
class Sprite;

/// The claw in the phone's lower left corner. It slides in when the focused paper may be pinched; a touch makes it lift
/// that paper out of the carousel, to be dragged over the others, and a second touch puts it back.
class Pincher : public Ent {
public:
    Pincher(Ent& parent, Carousel& carousel);

    /// Null while the claw is empty.
    const std::shared_ptr<DeskItem>& holdingDeskItem() const { return holdingDeskItem_; }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override { return kSize; }
    double height() const override { return kSize; }

private:
    static constexpr double kSize = 32;

    /// The cells of the picture, from left to right.
    enum Cell : int { kFrameIdle, kFrameOpen, kFrameHold, kArm };

    void addWaitingStates();
    void addCarryingStates();
    void placeArm();
    void reactWhileIdling(Input& input);
    void reactWhileHolding(Input& input);

    Carousel& carousel_;
    std::shared_ptr<DeskItem> holdingDeskItem_;
    DeskItemDragHelper deskItemDragHelper_;
    std::array<std::shared_ptr<Sprite>, 3> pincherSprites_;
    std::array<std::shared_ptr<Sprite>, 10> armSprites_;
    Cell pincherSpriteFrame_ = kFrameIdle;
    Stater stater_;
    Point idlePos_;
    Point releaseStartPos_;
    Point holdingDeskItemInitialPos_;
};

}  // namespace kestrova
