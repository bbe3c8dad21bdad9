/*
 * Runs the inspection mode with two state machines, one for opening and closing it and one for the
 * diagram; `update` steps both. Clicks, double clicks and the lens all end in `selectInspectable`,
 * which toggles the selection and then refreshes the overlay and the diagram. `rendered_` and
 * `diagrammed_` hold copies of the selection each was last made for, so unchanged facts neither
 * redraw the overlay nor restart the diagram. Closing keeps the selection until the fade has
 * ended.
 */
#include "play/day/booth/inspect/InspectUi.h"

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Db.h"
#include "data/script/OpHelper.h"
#include "play/day/BoothEnv.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/inspect/InspectLense.h"
#include "play/day/booth/inspect/InspectUiDiagram.h"
#include "play/day/booth/inspect/InterrogateButton.h"
#include "play/day/booth/inspect/Magnifier.h"

namespace kestrova {

namespace {

std::string_view verdictTextId(const FactRelationship& relationship) {
    switch (relationship.kind) {
        case FactRelationship::Kind::AGREE: return relationship.clearedConfusion ? "booth_cleared" : "booth_matching";
        case FactRelationship::Kind::DISAGREE: return "booth_discrepancy";
        case FactRelationship::Kind::NONE: break;
    }
    return "booth_nocorrelation";
}

}  // namespace

InspectUi::InspectUi(Ent& parent, BoothEnv& boothEnv, Booth& booth, Carousel* carousel)
    : Ent(parent), boothEnv_(boothEnv), booth_(booth) {
    buildVisuals();
    if (env().layout.useInspectMagnifier) magnifier_ = add<Magnifier>(*this, booth);
    addInterrogateButton();
    if (carousel) addLense(*carousel);
    // The frame and the button are dereferenced here, so both must exist by now, and the diagram
    // must exist before `addDiagramStates` binds its `visibleT`.
    diagram_ = std::make_unique<InspectUiDiagram>(env().layout, env().db.fontLib.get("ui_regular"),
                                                  *selectionOuterFrame_, *interrogateButton_);
    addModeStates();
    addDiagramStates();
    diagramStater_.go("off", true);
    stater_.go("closed", true);
}

InspectUi::~InspectUi() = default;

void InspectUi::addInterrogateButton() {
    const Layout& layout = env().layout;
    interrogateButton_ = add<InterrogateButton>(layout.interrogateButtonRect, env().db.lang.text("booth_interrogate"),
                                                "Interrogate", layout.interrogateButtonTextCentered);
    interrogateButton_->name = "inspectUiInterrogateButton";
    interrogateButton_->whenClick = [this](InterrogateButton&) {
        // The button outlasts the mode by a moment, long enough for the second half of a double click.
        if (open() && whenInterrogateClick) whenInterrogateClick();
    };
}

void InspectUi::addLense(Carousel& carousel) {
    lense_ = add<InspectLense>(*this, booth_, carousel);
    buttonBackSprite_ = makeCornerSprite("assets/InspectButtonBack.png");
    carousel.whenRackDraw([this](Drawer& drawer) { onDrawRack(drawer); });
}

void InspectUi::addModeStates() {
    const Property revealT([this] { return revealT_; }, [this](double t) { setRevealT(t); });
    const Property surroundT([this] { return surroundT_; }, [this](double t) { setSurroundT(t); });

    // Here `visible_` flips at the end of the fade, and in "open" at its start, so the fade is
    // seen both ways and the booth stays masked until the mode is gone.
    stater_.addState("closed")
        .setInterpDuration(0.1)
        .addTarget(visible_, Interp::STEP(false, 1))
        .addTarget(alpha_, Interp::LINEAR(0).seg(0.5, 1))
        .addTarget(surroundT, 0)
        .addTarget(revealT, 0)
        .onEnter([this] { enterClosed(); })
        .atInterp(1, [this] {
            // Cleared before `updateOverlay`, which compares the empty selection with `rendered_`
            // and so wipes the old overlay.
            selection_.clear();
            diagrammed_.clear();
            setSurroundT(0);
            updateOverlay();
        });
    // `surroundT` is no target of this state, because `stepOpen` drives it over a longer time than
    // the fade.
    stater_.addState("open")
        .setInterpDuration(0.25)
        .addTarget(visible_, Interp::STEP(true, 0))
        .addTarget(alpha_, Interp::LINEAR(1).seg(0, 0.5))
        .addTarget(revealT, 1)
        .onEnter([this] { enterOpen(); })
        .onStep([this] { stepOpen(); });
}

void InspectUi::addDiagramStates() {
    const Property visibleT(*diagram_, &InspectUiDiagram::visibleT, &InspectUiDiagram::setVisibleT);

    diagramStater_.addState("off").setInterpDuration(0.25).addTarget(visibleT, 0);
    diagramStater_.addState("on")
        .setInterpDuration(2)
        .addTarget(visibleT, 1)
        .onEnter([this] {
            // Decided before the reveal begins, since the diagram reveals the button only while it
            // is enabled.
            interrogateButton_->enabled = canInterrogateSelection();
            env().speaker.play("inspect-diagramon");
        })
        .atInterp(0.6, [this] {
            if (interrogateButton_->enabled) env().speaker.play("inspect-interrogateon");
        });
}

void InspectUi::enterClosed() {
    diagramStater_.go("off");
    env().speaker.play("inspect-close");
    initialScanVisible_ = false;
    if (magnifier_) magnifier_->close();
    if (lense_) lense_->setVisible(false);
}

void InspectUi::enterOpen() {
    env().speaker.play("inspect-open");
    generateInitialScan();
    if (magnifier_) magnifier_->open();
    if (lense_) lense_->setVisible(true);
}

void InspectUi::stepOpen() {
    constexpr double kSweepDuration = 0.5;
    // A quarter of a second after opening, t is 0.5: the surround and the scan are both halfway.
    const double t = Num::lerpScale(stater_.stateTime(), 0, kSweepDuration, 0, 1);
    setSurroundT(t);
    sweepInitialScan(t);
    // Papers go on moving in the carousel, and the diagram follows them.
    if (lense_) updateOverlay();
}

bool InspectUi::setOpen(bool wantOpen) {
    // Asking for the present state does nothing, so the sounds and the scan do not start over.
    // Disabling blocks only opening; closing still works.
    if (wantOpen != open() && !(wantOpen && disabled_)) stater_.go(wantOpen ? "open" : "closed");
    return open();
}

void InspectUi::disable() {
    setOpen(false);
    disabled_ = true;
}

void InspectUi::selectInspectable(const InspectablePtr& inspectable) {
    // `toggle` dereferences the spot, so null has to stop here.
    if (!inspectable || !inspectable->selectable) return;
    env().speaker.play(selection_.toggle(inspectable) ? "inspect-highlight" : "inspect-unhighlight");
    updateOverlay();
}

void InspectUi::selectInspectableAt(Point stagePos) {
    selectInspectable(booth_.getInspectable(stagePos));
}

void InspectUi::quickInspect(Point worldPos) {
    const InspectablePtr spot = booth_.getInspectable(worldPos);
    if (!spot || !spot->selectable) {
        setOpen(false);
    } else if (!open() && setOpen(true)) {
        selectInspectable(spot);
    }
}

void InspectUi::revalidateSelectedInspectables() {
    // Only the selection changes here. The picture catches up at the next `updateOverlay`, which
    // runs in each step of the open state when there is a lens.
    selection_.retainOffered(booth_.getAllVisibleInspectables(true));
}

FactRelationship InspectUi::getSelectedInspectableFactRelationship() const {
    // Both slots are dereferenced below, so both must be filled.
    if (!selection_.isFull()) return {};
    const auto& [first, second] = selection_.slots();
    return boothEnv_.getFactRelationship(first->factPath, second->factPath);
}

bool InspectUi::canInterrogateSelection() const {
    // The button needs three things: the two facts disagree, an op exists for their paths, and
    // that op has something to run for this button's id.
    if (getSelectedInspectableFactRelationship().kind != FactRelationship::Kind::DISAGREE) return false;
    const OpPtr op = boothEnv_.getOpForInvalidFactPaths(selection_.factPaths());
    return op && OpHelper::getRunOps(op, interrogateButton_->id);
}

void InspectUi::updateOverlay() {
    if (!selection_.showsSameFactsAs(rendered_)) {
        renderOverlay();
        rendered_ = selection_;
    }
    updateDiagram();
}

void InspectUi::updateDiagram() {
    // Read before any state change. There are three cases below: an incomplete pair hides the
    // diagram, the pair already shown is at most moved, and a new pair starts from the beginning.
    const bool showing = !diagramStater_.isInState("off");
    if (!selection_.isFull()) {
        if (showing) diagramStater_.go("off");
    } else if (showing && selection_.showsSameFactsAs(diagrammed_)) {
        // `set` puts the lines back to zero, so the progress is saved and restored around it; a
        // reveal at 0.3 goes on from 0.3. Without a lens the rectangles stay put and no new layout
        // is needed.
        const double shownT = diagram_->visibleT();
        if (lense_) layOutDiagram(diagram_->discrepancyText());
        diagram_->setVisibleT(shownT);
    } else {
        // Going through "off" lets "on" be entered anew when another pair was showing, so its
        // sound plays and the button is checked for the new facts.
        diagramStater_.go("off", true);
        layOutDiagram(env().db.lang.text(verdictTextId(getSelectedInspectableFactRelationship())));
        diagrammed_ = selection_;
        diagramStater_.go("on");
    }
}

void InspectUi::layOutDiagram(std::string_view verdict) {
    const auto shownRect = [this](int slot) {
        // Both slots must be filled, as they are in the two places that call this.
        const Rect& ownRect = selection_.slots()[slot]->rectInBooth;
        return lense_ ? lense_->getSelectedInspectableRectInBooth(slot).value_or(ownRect) : ownRect;
    };
    diagram_->set(verdict, shownRect(0), shownRect(1));
}

Rect InspectUi::getOpenButtonHitRect() const {
    // The override serves both buttons, so the place that opens the mode also closes it.
    return env().layout.inspectButtonOverrideHitRect.value_or(openButtonSprite_->hitRect());
}

Rect InspectUi::getCloseButtonHitRect() const {
    return env().layout.inspectButtonOverrideHitRect.value_or(closeButtonSprite_->hitRect());
}

bool InspectUi::testHitOpenCloseButton(Point stagePos) const {
    // The hit rectangles are in local coordinates, unlike the position given.
    const Point local = convertWorldToLocal(stagePos);
    return getCloseButtonHitRect().contains(local) || getOpenButtonHitRect().contains(local);
}

Point InspectUi::autoGetOpenButtonCenter() const {
    // The button sits in the booth's bottom right corner: for one of 40 by 30, the centre is 20
    // left of the corner and 15 above it.
    return env().layout.booth.br() - Point(openButtonSprite_->width(), openButtonSprite_->height()) * 0.5;
}

void InspectUi::update() {
    stater_.step(env().clock.dt());
    diagramStater_.step(env().clock.dt());
}

void InspectUi::react(Input& input) {
    // Tested before `visible_`, since the open button must work while the mode is hidden. The
    // early return keeps the same press from also selecting a spot.
    if (input.checkPointerJustDown(*this, worldPos(), open() ? getCloseButtonHitRect() : getOpenButtonHitRect())) {
        setOpen(!open());
        return;
    }
    if (!visible_) return;
    if (!lense_) reactToBoothClick(input);
    // Comes last, after the mode has read the pointer for itself.
    input.maskAreaUntilFrameEnd(worldRect());
}

void InspectUi::reactToBoothClick(Input& input) {
    const Pointer* pointer = input.getPointerOver(*this, worldRect());
    // During the closing fade the mode still masks the booth but no longer selects.
    if (!pointer || !pointer->justDown || !open()) return;
    const InspectablePtr spot = booth_.getInspectable(pointer->worldPos);
    if (spot && spot->selectable) {
        selectInspectable(spot);
    } else if (pointer->justDoubleClicked) {
        setOpen(false);
    }
}

double InspectUi::width() const {
    return env().layout.booth.w;
}

double InspectUi::height() const {
    return env().layout.booth.h;
}

}  // namespace kestrova
