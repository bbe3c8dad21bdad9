/*
 * Lays a desk over the carousel for one borrowed paper and runs the stamping on it through a
 * single state machine: closed, opening, open and stamping-reason. setOpen fetches the paper, the
 * opening state glides it to the middle and then hands over to open, and closing returns it to the
 * carousel, though the desk keeps its pointer until the slide is done. The states other than
 * closed count as open and rely on stampingDeskItem_ being set. update steps the machine, and
 * react accepts dragging and the reason trigger only in the states that suit them.
 */
#include "play/day/booth/stamp/StampDesk.h"

#include <cmath>

#include "app/aud/Speaker.h"
#include "app/ent/Drawer.h"
#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "data/Res.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/DeskItemDragHelper.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/stamp/BarPiecesEnt.h"
#include "play/day/booth/stamp/PullChain.h"
#include "play/day/booth/stamp/ReasonLight.h"

namespace kestrova {

namespace {

constexpr double kStampPressDuration = 0.25;
constexpr double kFar = 10000;

/// The picture's two ends meet in the middle, so that the seam looks like one between two leaves of a table.
DeskWipe makeWipe(const EntEnv& env) {
    const ImagePtr desk = env.res.getImage("assets/Desk.png");
    const double half = DeskWipe::splitX(env.layout);
    return {env.layout, desk->part(desk->width() - half, 0, half, desk->height()),
            desk->part(0, 0, half, desk->height())};
}

/// The split bar has no words of its own: it borrows the translated label of the desktop's bar.
ImagePtr makeSplitBarImage(const Res& res) {
    constexpr Pixel kLabelGround = 0xFF352D29;
    constexpr int kLabelY = 52;
    // Both pictures are altered as copies, which leaves the loaded ones as they were. The label's
    // ground becomes 0, fully transparent, so the overlay adds only the letters.
    const auto label = res.getImage("assets/StampBarMid.png")->copy(Rect(10, 5, 260, 11));
    label->replace(kLabelGround, 0);
    const auto bar = res.getImage("assets/StampBarSplit.png")->clone();
    bar->paste(*label, (bar->width() - label->width()) / 2, kLabelY, std::nullopt, PasteMode::OVERLAY);
    return bar;
}

BarPiecesEnt::Pieces cutPieces(const Image& bar, int x, int width) {
    return {bar.part(x, 0, width, 47), bar.part(x, 47, width, 16), bar.part(x, 63, width, 20)};
}

}  // namespace

// Needs a layout that has a stampDesk. The order below matters: the trigger is centred on the
// reason bar, and the states read the sizes of the bars and animate them, so the bars come before
// the states.
StampDesk::StampDesk(Ent& parent, Carousel& carousel, double date)
    : Ent(parent), carousel_(carousel), wipe_(makeWipe(env())) {
    constexpr double kDragInset = 40;
    const Rect& area = *env().layout.stampDesk;
    pos = area.xy();
    // The second rectangle starts at the desk's top and reaches far out on the other sides, so in
    // practice only its top edge can hold anything back.
    dragHelper_ = std::make_unique<DeskItemDragHelper>(*this, area.expanded(-kDragInset, -kDragInset),
                                                       Rect(-kFar, area.y, 2 * kFar, 2 * kFar), false);
    addReasonBar(date);
    addReasonTrigger();
    addSplitBars(date);
    pullChain_ = add<PullChain>(-y(), [this] { setOpen(!open()); });

    addClosedState();
    addOpenStates();
    addStampingReasonState();
    stater_.go("closed", true);
}

// Defined here, where DeskItemDragHelper is a complete type: the header only declares it, and its
// unique_ptr has to be able to delete it.
StampDesk::~StampDesk() = default;

void StampDesk::addReasonBar(double date) {
    // The stamp's travel is laid out for a bar of this height, and keeps to the foot of a longer one.
    constexpr double kStandardBarHeight = 107;
    reasonBar_ = add<BarPiecesEnt>(BarPiecesEnt::Pieces::load(env().res, "ReasonStampBar"));
    reasonBar_->setX(env().layout.reasonSprite.x);
    reasonStamp_ = reasonBar_->addStamp(StampApprovalKind::REASONED, date, reasonBar_->height() - kStandardBarHeight,
                                        kStampPressDuration);
    reasonStamp_->setX(Stamp::kReasonStampX);
    // The stamp takes no pointer of its own; the stamping-reason state presses it.
    reasonStamp_->setFlagEnableReact(false);
    reasonBar_->setClipInParent({0, 0, kFar, kFar});
    reasonBar_->setVisualsLayer(Layout::layerStampDesk);
}

void StampDesk::addReasonTrigger() {
    const ImagePtr image = env().res.getImage("assets/ReasonButton.png");
    const double triggerX = std::floor(reasonBar_->x() + (reasonBar_->width() - image->width()) / 2);
    const auto makeFace = [&](int row) {
        auto face = std::make_shared<Sprite>(
            image->part(0, row * DropButton::kRowHeight, image->width(), DropButton::kRowHeight));
        face->setX(triggerX);
        face->clip = wipe_.leftClip();
        face->layer = Layout::layerStampDesk;
        return face;
    };
    triggerUpSprite_ = makeFace(1);
    triggerDownSprite_ = makeFace(2);

    reasonLightInside_ = add<ReasonLight>();
    reasonLightInside_->setX(triggerX - reasonLightInside_->width() - 1);
    reasonLightInside_->setClipRect(wipe_.leftClip());
    reasonLightOutside_ = add<ReasonLight>();
    reasonLightOutside_->pos = {reasonLightInside_->x(), -y()};
}

void StampDesk::addSplitBars(double date) {
    constexpr double kStampBarY = 49;
    constexpr double kStampOffsetFromBarEdgeX = 12;
    const ImagePtr image = makeSplitBarImage(env().res);
    const int half = image->width() / 2;

    approveBar_ = add<BarPiecesEnt>(cutPieces(*image, half, half));
    approveStamp_ = approveBar_->addStamp(StampApprovalKind::APPROVED, date, 0, kStampPressDuration);
    approveStamp_->setX(kStampOffsetFromBarEdgeX);
    denyBar_ = add<BarPiecesEnt>(cutPieces(*image, 0, half));
    denyStamp_ = denyBar_->addStamp(StampApprovalKind::DENIED, date, 0, kStampPressDuration);
    // Puts the stamp's right edge 12 pixels from the seam, the mirror of the approving one: in a
    // half 130 wide, a stamp 100 wide stands at 18.
    denyStamp_->setX(half - denyStamp_->width() - kStampOffsetFromBarEdgeX);
    for (BarPiecesEnt* bar : {approveBar_.get(), denyBar_.get()}) {
        bar->setY(kStampBarY);
        bar->setVisualsLayer(Layout::layerStampDesk);
    }
}

// The paper goes back to the carousel as closing starts, but is released only after the slide has
// finished, so it keeps the desk's layer while the leaves still move. On the first entry, from the
// constructor, there is no paper.
void StampDesk::addClosedState() {
    Stater::State& closed = stater_.addState("closed").setInterpDuration(0.3);
    wipe_.addClosingTargets(closed);
    closed.addTarget(prop::x(*approveBar_), Interp::POW(env().layout.stampDesk->r(), 2))
        .addTarget(prop::x(*denyBar_), Interp::POW(-denyBar_->width(), 2))
        .addTarget(prop::y(*reasonBar_), Interp::POW(-reasonBar_->height(), 2))
        .addTarget(prop::active(*reasonBar_), Interp::STEP(false, 1))
        .onEnter([this] {
            env().speaker.play("stampdesk-close");
            if (stampingDeskItem_) carousel_.endStamping(*stampingDeskItem_, itemStartPos_);
        })
        .atInterp(0.25, [this] { env().speaker.play("stampbar-close"); })
        .atStep(0, [this] { releaseItem(); });
}

void StampDesk::addOpenStates() {
    Stater::State& opening = stater_.addState("opening").setInterpDuration(0.5);
    wipe_.addOpeningTargets(opening);
    addBarsInTargets(opening);
    // The paper can lose its parent during the half second of opening; the desk then closes
    // instead of going on to open.
    opening.onEnter([this] { takeItem(); })
        .atInterp(0.25,
                  [this] {
                      if (!tutorBlockingStamps_) env().speaker.play("stampbar-open");
                  })
        .onInterp([this](double t) { glideItem(t); })
        .onStep([this] { stater_.go(stampingDeskItem_->parent() ? "open" : "closed", true); });

    // Repeats the bars' targets so that coming back from stamping-reason returns the deny bar and
    // lifts the reason bar, and so that tutorBlockStamps can slide the bars in by entering the
    // state again.
    addBarsInTargets(stater_.addState("open").setInterpDuration(0.5));
}

void StampDesk::addBarsInTargets(Stater::State& state) {
    state.addTarget(prop::x(*approveBar_), Interp::BOUNCEBACK(splitX(), 0.05, 1))
        .addTarget(prop::x(*denyBar_), Interp::BOUNCEBACK(splitX() - denyBar_->width(), 0.05, 1))
        .addTarget(prop::y(*reasonBar_), Interp::POW(-reasonBar_->height(), 2).seg(0, 0.25))
        .addTarget(prop::active(*reasonBar_), Interp::STEP(false, 1));
}

void StampDesk::addStampingReasonState() {
    // Lines up the lower edges of the two bars: a deny bar at 49 and 83 high, with a reason bar
    // 107 high, gives 25.
    const double loweredY = denyBar_->y() + denyBar_->height() - reasonBar_->height();
    // Of the half second, the deny bar leaves in the first 0.1 and the reason bar comes down
    // between 0.1 and 0.3. The stamp is pressed once the movement is over, and its 0.25 seconds
    // down fit in the one second before the state returns to open.
    stater_.addState("stamping-reason")
        .setInterpDuration(0.5)
        .addTarget(prop::x(*denyBar_), Interp::POW(-denyBar_->width(), 2).seg(0, 0.2))
        .addTarget(prop::y(*reasonBar_), Interp::POW(loweredY, 2).seg(0.2, 0.6))
        .addTarget(prop::active(*reasonBar_), Interp::STEP(true, 0))
        .onEnter([this] {
            env().speaker.play("hover-down");
            env().speaker.play("stampbar-close");
        })
        .atStep(0, [this] { reasonStamp_->stamp(); })
        .onExit([this] {
            env().speaker.play("stampbar-open");
            env().speaker.play("hover-up");
        })
        .setDuration(1, "open");
}

double StampDesk::splitX() const {
    return DeskWipe::splitX(env().layout);
}

void StampDesk::takeItem() {
    constexpr double kItemBelowBarY = 22;
    env().speaker.play("stampdesk-open");
    draggedWhileOpening_ = false;
    stampingDeskItem_->setInnerVisualsLayer(Layout::layerStampDesk);
    // Kept for two uses: the glide starts from it, and the closed state hands it to the carousel
    // when the paper goes back.
    itemStartPos_ = stampingDeskItem_->pos;
    itemCenteredPos_ = {std::floor(splitX() - stampingDeskItem_->innerWidth() / 2),
                        env().layout.stampBar.y + kItemBelowBarY};
}

// Brings the paper to its place by the middle of the opening: t 0.25 counts as 0.5, and t 0.5 as
// 1. A single drag ends the glide until the next takeItem, even after the finger lifts, so the
// paper is not pulled away from where it was put.
void StampDesk::glideItem(double t) {
    draggedWhileOpening_ = draggedWhileOpening_ || dragHelper_->dragging();
    if (draggedWhileOpening_) return;
    const double eased = Num::invpow(Num::lerpScale(t, 0, 0.5, 0, 1), 2);
    stampingDeskItem_->pos = Point::lerp(itemStartPos_, itemCenteredPos_, eased);
    stampingDeskItem_->updateClipRects();
}

void StampDesk::releaseItem() {
    if (stampingDeskItem_) stampingDeskItem_->setInnerVisualsLayer(0);
    stampingDeskItem_.reset();
}

void StampDesk::setWhenApplyInk(const ApplyInkHandler& handler) {
    approveStamp_->whenApplyInk = denyStamp_->whenApplyInk = reasonStamp_->whenApplyInk = handler;
}

// A closing desk counts as closed from the start of the slide, so this can reopen one whose leaves
// are still moving. Without a stampable paper it goes to closed and returns false.
bool StampDesk::setOpen(bool wantOpen) {
    if (wantOpen == open()) return open();
    if (wantOpen) {
        // The desk may still be closing on the last paper.
        releaseItem();
        stampingDeskItem_ = carousel_.getStampableDeskItem();
    }
    stater_.go(wantOpen && stampingDeskItem_ ? "opening" : "closed");
    return open();
}

void StampDesk::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setOpen(false);
}

std::optional<Rect> StampDesk::autoGetOpenStampRect(StampApprovalKind kind) const {
    if (kind == StampApprovalKind::NONE) return std::nullopt;
    if (kind == StampApprovalKind::APPROVED) return approveStamp_->worldRect().offsetXY(splitX() - approveBar_->x(), 0);
    return denyStamp_->worldRect().offsetXY(splitX() - denyBar_->width() - denyBar_->x(), 0);
}

std::optional<Point> StampDesk::autoStampClickWorldPos(StampApprovalKind kind) const {
    switch (kind) {
        case StampApprovalKind::APPROVED: return approveStamp_->autoClickWorldPos();
        case StampApprovalKind::DENIED: return denyStamp_->autoClickWorldPos();
        case StampApprovalKind::REASONED: return convertLocalToWorld(triggerUpSprite_->hitRect(false).center());
        case StampApprovalKind::NONE: break;
    }
    return std::nullopt;
}

std::optional<Point> StampDesk::tutorGetPullChainRingCenterInWorld() const {
    return pullChain_->tutorGetRingCenterInWorld();
}

bool StampDesk::tutorGetHaveDraggedDeskItem() const {
    // The state is tested first, since there may be no paper when the desk is closed. A drag made
    // during the opening can count too, because it stopped the glide.
    return stater_.isInState("open") && stampingDeskItem_->pos.distSqrTo(itemCenteredPos_) > 1;
}

void StampDesk::tutorBlockStamps(bool block) {
    tutorBlockingStamps_ = block;
    approveBar_->setActive(!block);
    denyBar_->setActive(!block);
    // In any other state the bars are where they should be already, and there may be no paper to open on.
    if (block || !stater_.isInState("open")) return;
    // The opening moved the bars into place while they were inactive, so they are put back outside
    // to be seen sliding in.
    approveBar_->setX(env().layout.stampDesk->r());
    denyBar_->setX(-denyBar_->width());
    env().speaker.play("stampbar-open");
    stater_.go("open");
}

void StampDesk::tutorAbort() {
    // Unblocking when nothing is blocked would replay the slide on an open desk.
    if (tutorBlockingStamps_) tutorBlockStamps(false);
}

Point StampDesk::tutorGetApprovedStampClickWorldPos() const {
    return approveStamp_->autoClickWorldPos();
}

void StampDesk::update() {
    stater_.step(env().clock.dt());
    approveBar_->setVisible(wipe_.visible());
    reasonBar_->setVisible(wipe_.visible());
    // Follows the step, so the lights match the state of this frame; with a reason wanted, exactly
    // one of the two shows.
    reasonLightInside_->visible = reasonStampEnabled_ && open();
    reasonLightOutside_->visible = reasonStampEnabled_ && !open();
    if (carousel_.stampRingVisible()) {
        pullChain_->hangAt(std::floor(carousel_.stampRingWorldX() - env().layout.carousel->w / 4));
    }
}

// The mask comes last, so that the desk's own checks are made before the whole screen is covered.
// Entering stamping-reason also rules out dragging in the same frame.
void StampDesk::react(Input& input) {
    if (input.getKeyJustDown(Key::TAB)) setOpen(!open());
    if (stater_.isInState("open") && reasonStampEnabled_ &&
        input.checkPointerJustDown(*this, worldPos(), triggerUpSprite_->hitRect(false))) {
        stater_.go("stamping-reason");
    }
    if (stater_.isInState("opening") || stater_.isInState("open")) reactToDrag(input);
    if (open()) input.maskAreaUntilFrameEnd(Rect(0, 0, env().layout.kPixelWidth, env().layout.kPixelHeight));
}

void StampDesk::reactToDrag(Input& input) {
    dragHelper_->react(input, *stampingDeskItem_, !approveStamp_->stamping() && !denyStamp_->stamping());
    // Whoever tries to swipe the desk away is shown what closes it.
    const Swipe* swipe = input.getSwipe(worldRect());
    if (swipe && swipe->dir == SwipeDir::UP) pullChain_->jostle();
}

void StampDesk::draw(Drawer& drawer) {
    const Point at = worldPos();
    wipe_.draw(at, drawer);
    if (reasonStampEnabled_)
        drawer.add(at, stater_.isInState("stamping-reason") ? triggerDownSprite_ : triggerUpSprite_);
}

double StampDesk::width() const {
    return env().layout.stampDesk->w;
}

double StampDesk::height() const {
    return env().layout.stampDesk->h;
}

}  // namespace kestrova
