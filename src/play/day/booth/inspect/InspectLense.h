#pragma once

#include <array>
#include <memory>
#include <optional>

#include "app/ent/Ent.h"
#include "play/day/booth/inspect/PinnedSpot.h"
#include "play/day/booth/inspect/SpotCamera.h"

namespace kestrova {

class Booth;
class Carousel;
class DeskItem;
class InspectUi;
class Pointer;

/// The inspection mode's input on a phone. A touch highlights a spot and lifting the finger selects it, while drags
/// still scroll the carousel and links still turn pages. Selected spots stay in view when their papers scroll away.
class InspectLense : public Ent {
public:
    InspectLense(Ent& parent, InspectUi& inspectUi, Booth& booth, Carousel& carousel);

    /// Either way it forgets its pictures.
    void setVisible(bool visible);

    /// What a tap there would select, the pinned pictures first; null when nothing.
    InspectablePtr getInspectableAt(Point stagePos) const;
    /// Where the spot of a selection slot is shown now; none for an empty slot.
    std::optional<Rect> getSelectedInspectableRectInBooth(int index);

    void update() override { syncInspectablesWithInspectUi(); }
    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    void syncInspectablesWithInspectUi();
    void reactOnStrip(Pointer& pointer);
    void reactOffStrip(Input& input);
    void reactHighlightInspectableAt(Point stagePos);
    void reactSelectInspectableAt(Point stagePos);
    std::shared_ptr<DeskItem> getHitDeskItemAt(Point stagePos) const;

    InspectUi& inspectUi_;
    Booth& booth_;
    Carousel& carousel_;
    SpotCamera camera_;
    std::array<PinnedSpot, 2> pinned_;
    std::shared_ptr<Frame> highlightFrame_;
    InspectablePtr highlighted_;
    /// The paper that the present touch began on.
    std::weak_ptr<DeskItem> hitDeskItem_;
};

}  // namespace kestrova
