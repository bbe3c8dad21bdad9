#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Stater.h"
#include "app/ent/Ent.h"
#include "app/vis/Pixel.h"
#include "data/facts/FactGroup.h"
#include "play/day/booth/inspect/InspectSelection.h"

namespace kestrova {

class Booth;
class BoothEnv;
class Carousel;
class DiagramLine;
class Frame;
class Image;
class InspectLense;
class InspectUiDiagram;
class InterrogateButton;
class Magnifier;
class Sprite;
class Text;

/// The inspection mode. It dims the booth, lets the player select two spots, and draws what their facts have to do
/// with each other. A mouse selects directly, a tablet through the magnifier, a phone through the lens.
///
/// It lies at the booth's origin, and while it shows, nothing beneath it gets the pointer.
class InspectUi : public Ent {
public:
    static constexpr Pixel kFillColor = 0x80191212;
    static constexpr Pixel kLineColor = 0xFFE0E9C7;
    static constexpr Pixel kRedColor = 0xFFB42B2B;

    /// Only a phone has a carousel.
    InspectUi(Ent& parent, BoothEnv& boothEnv, Booth& booth, Carousel* carousel);
    ~InspectUi() override;

    /// The handler may close the mode first: the selection lasts until it has faded.
    std::function<void()> whenInterrogateClick;

    bool open() const { return stater_.isInState("open"); }
    /// Returns `open()`, which stays false once the mode is disabled.
    bool setOpen(bool open);
    /// Closes the mode for the rest of the day.
    void disable();

    /// Selects the spot, or deselects it when it is selected. Null and unselectable spots are ignored.
    void selectInspectable(const InspectablePtr& inspectable);
    void selectInspectableAt(Point stagePos);
    /// A double click: on a spot it opens the mode with that spot selected, and on nothing it closes the mode.
    void quickInspect(Point worldPos);
    /// Drops the selected spots that a turned page no longer shows.
    void revalidateSelectedInspectables();

    const InspectSelection::Slots& selectedInspectables() const { return selection_.slots(); }
    std::vector<std::string> getSelectedInspectableFactPaths() const { return selection_.factPaths(); }
    /// NONE unless two spots are selected.
    FactRelationship getSelectedInspectableFactRelationship() const;

    const InterrogateButton& interrogateButton() const { return *interrogateButton_; }
    const InspectUiDiagram& diagram() const { return *diagram_; }

    /// In the mode's own coordinates.
    Rect getOpenButtonHitRect() const;
    Rect getCloseButtonHitRect() const;
    bool testHitOpenCloseButton(Point stagePos) const;

    Point autoGetOpenButtonCenter() const;
    bool autoIsAnimating() const { return stater_.autoIsInterpolating() || diagramStater_.autoIsInterpolating(); }

    void update() override;
    void react(Input& input) override;
    void draw(Drawer& drawer) override;
    double width() const override;
    double height() const override;

private:
    void addInterrogateButton();
    void addLense(Carousel& carousel);
    void addModeStates();
    void addDiagramStates();
    void enterClosed();
    void enterOpen();
    void stepOpen();
    bool canInterrogateSelection() const;
    void reactToBoothClick(Input& input);
    void updateOverlay();
    void updateDiagram();
    void layOutDiagram(std::string_view verdict);

    void buildVisuals();
    void buildSurround();
    void buildSelectionFrames();
    std::shared_ptr<Sprite> makeCornerSprite(std::string_view filename) const;
    void setSurroundT(double t);
    void setRevealT(double t);
    void revealFromTop(double t);
    void revealFromCorner(double t);
    void generateInitialScan();
    void sweepInitialScan(double t);
    void renderOverlay();
    void drawButtons(Drawer& drawer) const;
    void onDrawRack(Drawer& drawer) const;

    BoothEnv& boothEnv_;
    Booth& booth_;
    InspectSelection selection_;
    /// What the overlay and the diagram were last made for.
    InspectSelection rendered_;
    InspectSelection diagrammed_;
    bool disabled_ = false;

    bool visible_ = true;
    double alpha_ = 1;
    double surroundT_ = 0;
    double revealT_ = 0;

    std::shared_ptr<Image> overlayImage_;
    std::shared_ptr<Sprite> overlaySprite_;
    std::shared_ptr<Text> instructions_;
    std::shared_ptr<Sprite> openButtonSprite_;
    std::shared_ptr<Sprite> closeButtonSprite_;
    std::shared_ptr<Sprite> buttonBackSprite_;
    std::array<std::shared_ptr<DiagramLine>, 4> surroundLines_;
    std::shared_ptr<Frame> selectionInnerFrame_;
    std::shared_ptr<Frame> selectionOuterFrame_;
    bool initialScanVisible_ = false;
    std::shared_ptr<Rect> initialScanClip_ = std::make_shared<Rect>();
    std::vector<std::shared_ptr<Frame>> initialScanFrames_;

    std::shared_ptr<Magnifier> magnifier_;
    std::shared_ptr<InterrogateButton> interrogateButton_;
    std::shared_ptr<InspectLense> lense_;
    std::unique_ptr<InspectUiDiagram> diagram_;
    Stater stater_;
    Stater diagramStater_;
};

}  // namespace kestrova
