#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "app/ent/Ent.h"
#include "play/day/booth/inspect/Inspectable.h"
#include "play/day/booth/inspect/SpotCamera.h"

namespace kestrova {

class Booth;
class InspectUi;
class Sprite;

/// Follows one finger: outlines the spot under it, shows a line of print enlarged above it, and selects on release.
class MagnifierGlass : public Ent {
public:
    static constexpr double kZoomScale = 2;

    MagnifierGlass(Ent& parent, InspectUi& inspectUi, Booth& booth, SpotCamera& camera);

    /// Lets go of the finger without selecting.
    void clear();

    void react(Input& input) override;
    void draw(Drawer& drawer) override;

private:
    /// A stay of the finger on one spot, or on none.
    struct TouchHit {
        /// When and where the finger was last on it.
        double time = 0;
        Point stagePos;
        InspectablePtr inspectable;
    };

    void follow(Point stagePos);
    void showSpot(const Inspectable& spot, Point stagePos);
    void recordHit(Point stagePos, const InspectablePtr& spot);
    Point findRestingPos() const;

    InspectUi& inspectUi_;
    Booth& booth_;
    SpotCamera& camera_;
    std::shared_ptr<Frame> highlightFrame_;
    std::shared_ptr<Image> zoomImage_;
    std::shared_ptr<Sprite> zoomSprite_;
    std::optional<int> touchPointId_;
    /// Newest first.
    std::deque<TouchHit> hits_;
};

/// The inspection mode's input on a tablet, where a finger hides the print that it touches: a glass for each of two
/// fingers.
class Magnifier : public Ent {
public:
    Magnifier(Ent& parent, InspectUi& inspectUi, Booth& booth);

    void open() { setActive(true); }
    void close();

    double width() const override;
    double height() const override;

private:
    SpotCamera camera_;
    std::array<std::shared_ptr<MagnifierGlass>, 2> glasses_;
};

}  // namespace kestrova
