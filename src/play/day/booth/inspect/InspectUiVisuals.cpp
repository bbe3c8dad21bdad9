// The look of the inspection mode: the dimming with its holes, the red surround, the corner buttons and the scan.

#include <cmath>

#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "app/vis/Text.h"
#include "data/Db.h"
#include "data/Res.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/inspect/InspectUi.h"
#include "play/day/booth/inspect/InspectUiDiagram.h"
#include "play/ui/DiagramLine.h"

namespace kestrova {

namespace {

constexpr Pixel kOpaque = 0xFF000000;

std::shared_ptr<DiagramLine> makeSurroundLine(std::initializer_list<Point> points) {
    constexpr double kCornerRadius = 8;
    auto line = std::make_shared<DiagramLine>(InspectUi::kRedColor, kCornerRadius);
    for (Point point : points) line->addPoint(point);
    return line;
}

}  // namespace

// The order matters: buildSurround measures the corner sprites and the instructions, so the images
// must be loaded and the text set before it runs.
void InspectUi::buildVisuals() {
    overlayImage_ = std::make_shared<Image>(env().layout.booth.iw(), env().layout.booth.ih());
    overlayImage_->fill(kFillColor);
    overlaySprite_ = std::make_shared<Sprite>(overlayImage_);

    instructions_ = std::make_shared<Text>(env().db.fontLib.get("ui_regular"));
    instructions_->setColor(kRedColor);
    instructions_->setBackgroundColor(kFillColor | kOpaque);
    instructions_->setPaddingX(5);
    instructions_->setPaddingY(1);
    instructions_->setText(env().db.lang.text("booth_highlight"));

    openButtonSprite_ = makeCornerSprite("assets/InspectButtonOpen.png");
    openButtonSprite_->name = "inspectUiOpenButton";
    closeButtonSprite_ = makeCornerSprite("assets/InspectButtonClose.png");

    buildSurround();
    buildSelectionFrames();
}

std::shared_ptr<Sprite> InspectUi::makeCornerSprite(std::string_view filename) const {
    auto sprite = std::make_shared<Sprite>(env().res.getImage(filename));
    sprite->pos = {width() - sprite->width(), height() - sprite->height()};
    return sprite;
}

void InspectUi::buildSurround() {
    constexpr double kInset = 6;
    // Lines hand over to each other just past the rounding of a corner.
    constexpr double kJoint = 14;
    const bool onTop = env().layout.inspectInstructionsOnTop;
    const double right = width() - kInset;
    const double bottom = height() - kInset;
    // Leaves room for the button, and for the instructions when they stand beside it. In a mode
    // 500 wide, with a button 40 wide and instructions 100 wide, the line starts at 500 - 40 - 4 -
    // 100 = 356, or at 456 with the instructions on top.
    const double startX = width() - openButtonSprite_->width() - 4 - (onTop ? 0 : instructions_->width());
    const double startY = height() - closeButtonSprite_->height() - (onTop ? 0 : 10);
    surroundLines_ = {
        makeSurroundLine({{startX, bottom}, {kInset, bottom}, {kInset, height() - kJoint}}),
        makeSurroundLine({{kInset, height() - kJoint}, {kInset, kJoint}}),
        makeSurroundLine({{right, startY}, {right, kJoint}}),
        makeSurroundLine({{right, kJoint}, {right, kInset}, {kInset, kInset}, {kInset, kJoint}}),
    };
}

void InspectUi::buildSelectionFrames() {
    constexpr Rect kMiddle(6, 6, 8, 8);
    const ImagePtr holeShape = env().res.getImage("assets/InspectSelectionInner.png");
    auto punch = std::make_shared<Image>(holeShape->width(), holeShape->height());
    // The zeros have to reach the overlay as they are, which is why renderOverlay pastes this
    // frame with REPLACE. Blended in, they would leave the dimming unbroken.
    punch->fill(kFillColor).paste(*holeShape, 0, 0, std::nullopt, PasteMode::OVERLAY).replace(kOpaque, 0);
    selectionInnerFrame_ = std::make_shared<Frame>(punch, kMiddle);
    selectionOuterFrame_ = std::make_shared<Frame>(env().res.getImage("assets/InspectSelectionOuter.png"), kMiddle);
}

void InspectUi::setSurroundT(double t) {
    surroundT_ = t;
    surroundLines_[0]->visibleT = surroundLines_[2]->visibleT = Num::lerpScale(t, 0, 0.5, 0, 1);
    surroundLines_[1]->visibleT = surroundLines_[3]->visibleT = Num::lerpScale(t, 0.5, 1, 0, 1);
}

void InspectUi::setRevealT(double t) {
    revealT_ = t;
    instructions_->visible = t > 0;
    if (env().layout.inspectInstructionsOnTop) {
        revealFromTop(t);
    } else {
        revealFromCorner(t);
    }
}

void InspectUi::revealFromTop(double t) {
    // Slides down from just above the top edge: with a height of 20, y is -20 at 0, -15 at 0.5 and
    // 0 at 1.
    instructions_->pos =
        Point(env().layout.booth.cx() - instructions_->width() / 2, (t * t - 1) * instructions_->height()).floored();

    // The button works like a latching key: it goes right down, and comes half way back.
    const double sunk = std::floor(Num::lerpScale(t, 0, 0.5, 0, 10) - Num::lerpScale(t, 0.5, 1, 0, 5));
    // The images change places at 0.5, when the button is at its lowest, 10 down.
    openButtonSprite_->visible = t < 0.5;
    closeButtonSprite_->visible = t >= 0.5;
    for (Sprite* button : {openButtonSprite_.get(), closeButtonSprite_.get()}) {
        button->setY(height() - button->height() + sunk);
    }
}

void InspectUi::revealFromCorner(double t) {
    Sprite& openButton = *openButtonSprite_;
    Sprite& closeButton = *closeButtonSprite_;
    const Point corner(width(), height());
    const double eased = Num::invpow(t, 2);

    // Squaring t makes a slow start: at 0.5, instructions 100 wide have moved out by only 25. At 1
    // their right edge meets the left edge of the open button's resting place.
    instructions_->pos = {std::floor(corner.x - openButton.width() - instructions_->width() * t * t),
                          corner.y - instructions_->height()};
    openButton.visible = t < 1;
    // One button leaves through the corner while the other comes in through it. At an eased value
    // of 0.75, buttons 40 wide reach 10 and 30 in from the right edge.
    openButton.pos = corner - Point(openButton.width(), openButton.height()) * (1 - eased);
    closeButton.visible = t > 0;
    closeButton.pos = corner - Point(closeButton.width(), closeButton.height()) * eased;
}

// Frames are kept from one scan to the next, and added only when the spots outnumber them. With 5
// frames and 3 spots the last two are hidden, or they would show old rectangles. The frames made
// here share one clip object, so sweepInitialScan moves the window for them together.
void InspectUi::generateInitialScan() {
    size_t used = 0;
    for (const InspectablePtr& spot : booth_.getAllVisibleInspectables()) {
        if (!spot->selectable) continue;
        if (used == initialScanFrames_.size()) {
            initialScanFrames_.push_back(Frame::makeBasic(Color::fromUInt(kLineColor)));
            initialScanFrames_.back()->clip = initialScanClip_;
        }
        initialScanFrames_[used++]->setInnerRect(spot->rectInBooth);
    }
    for (size_t i = 0; i < initialScanFrames_.size(); ++i) initialScanFrames_[i]->visible = i < used;
}

void InspectUi::sweepInitialScan(double t) {
    constexpr double kBandWidth = 100;
    // The extra band width lets the window start and end wholly out of view. For a width of 500 it
    // spans 500 to 600 at 0, 200 to 300 at 0.5 and -100 to 0 at 1.
    const double travel = width() + kBandWidth;
    initialScanVisible_ = t < 1;
    *initialScanClip_ = Rect::bounds(std::floor(width() - t * travel), 0, std::floor(travel * (1 - t)), height());
}

void InspectUi::renderOverlay() {
    const auto renderAroundSpots = [this](Frame& frame, PasteMode mode) {
        for (const InspectablePtr& spot : selection_.slots()) {
            // The lens shows the spots on papers itself, since they move.
            if (!spot || (lense_ && !spot->isFromBooth())) continue;
            frame.setInnerRect(spot->rectInBooth);
            frame.renderToImage(*overlayImage_, {}, mode);
        }
    };
    // The fresh fill removes the holes of the last selection. Holes and borders then go in as
    // separate passes, since the hole of one spot could otherwise wipe out the border of a spot
    // that it overlaps.
    overlayImage_->fill(kFillColor);
    renderAroundSpots(*selectionInnerFrame_, PasteMode::REPLACE);
    renderAroundSpots(*selectionOuterFrame_, PasteMode::OVERLAY);
}

void InspectUi::draw(Drawer& drawer) {
    if (!visible_) {
        // With a lens, the buttons of the hidden mode are left to onDrawRack.
        if (!lense_) drawButtons(drawer);
        return;
    }
    const Point at = worldPos();
    if (alpha_ > 0) {
        overlaySprite_->setAlpha(alpha_);
        drawer.add(at, overlaySprite_);
        drawer.addMultiple(at, surroundLines_);
    }
    drawer.add(at, instructions_);
    drawButtons(drawer);
    diagram_->draw(at, drawer);
    if (initialScanVisible_) drawer.addMultiple(at, initialScanFrames_);
}

void InspectUi::drawButtons(Drawer& drawer) const {
    drawer.add(worldPos(), openButtonSprite_);
    drawer.add(worldPos(), closeButtonSprite_);
}

void InspectUi::onDrawRack(Drawer& drawer) const {
    drawer.add(worldPos(), buttonBackSprite_);
    // While the mode shows, it draws the buttons itself, above the dimming.
    if (!visible_) drawButtons(drawer);
}

}  // namespace kestrova
