#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ent/Ent.h"
#include "play/day/booth/carousel/RackState.h"

namespace kestrova {

/// The row of thumbnails below the carousel, with a needle under the focused slot. A finger on it scrubs through the
/// slots.
class Rack : public Ent {
public:
    /// The width of a margin that is left to a tool's switch.
    static constexpr double kMarginLR = 27;

    Rack(Ent& parent, Carousel& carousel, bool useMarginL, bool useMarginR);

    /// Listeners draw right after the rack, in the order in which they were added.
    void addDrawListener(std::function<void(Drawer&)> drawListener);

    /// The progress of the current rearrangement; 1 when there is none.
    double stateLerpT() const;

    /// Where a tap focuses the slot.
    Point autoGetFocusClickWorldPos(int slotIndex) const;
    double tutorGetFirstEntryXInBooth() const { return pos.x + kMarginLR; }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    struct Transition {
        double startTime = 0;
        double needleX0 = 0;
        double needleX1 = 0;
    };

    void startTransition();
    double needleXIn(const RackState& state) const;

    Carousel& carousel_;
    std::shared_ptr<Sprite> backSprite_;
    std::shared_ptr<Sprite> needleSprite_;
    double needleX_ = 0;
    std::vector<std::function<void(Drawer&)>> drawListeners_;
    RackState state_;
    RackState prevState_;
    std::optional<Transition> transition_;
};

}  // namespace kestrova
