#pragma once

#include <memory>

#include "app/ent/Ent.h"

namespace kestrova {

class DeskItem;
class TakeBursts;

/// Lies unseen over the wall, and takes the papers that float in the window into the carousel. A press must begin on
/// one; the finger then takes each that it sweeps over.
class CarouselUnfloater : public Ent {
public:
    CarouselUnfloater(Ent& parent, Ent& deskItemsParent);

    /// The topmost; null when there is none.
    DeskItem* getFloatingDeskItemAt(Point stagePos) const;

    void react(Input& input) override;
    double width() const override;
    double height() const override;

private:
    static constexpr double kLongAgo = -1000;

    void takeAt(Point stagePos);

    Ent& deskItemsParent_;
    std::shared_ptr<TakeBursts> takeBursts_;
    double lastUnfloatTime_ = kLongAgo;
    Point lastUnfloatWorldPos_;
};

}  // namespace kestrova
