/*
 * Runs two sliding bars from one choice of open or closed. setOpen moves approveDenyStater_, and
 * the enter handlers of its states send reasonStater_ the same way whenever reasonStampEnabled_ is
 * set, so callers steer only the main bar. The reason button stands in for the second bar while
 * the stamps are closed, and a click on it opens both. The bars have to be built before the
 * states, because the states animate properties of those objects.
 */
#include "play/day/booth/stamp/StampBar.h"

#include <cmath>

#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "play/day/booth/fixtures/DropButton.h"
#include "play/day/booth/stamp/BarPiecesEnt.h"

namespace kestrova {

StampBar::StampBar(Ent& parent, double date) : Ent(parent) {
    addMainBar(date);
    addReasonBar(date);
    addMainStates();
    addReasonStates();
    // reasonStampEnabled_ is still false here, so the main bar's handler leaves the reason bar
    // alone, and that one needs its own go.
    approveDenyStater_.go("closed", true);
    reasonStater_.go("closed", true);
}

void StampBar::addMainBar(double date) {
    constexpr double kApproveX = 160;
    constexpr double kDenyX = 40;
    mainBar_ = add<BarPiecesEnt>(BarPiecesEnt::Pieces::load(env().res, "StampBar"));
    mainBar_->setY(env().layout.stampBar.y);
    mainBar_->whenClickBar = [this] { setOpen(!open()); };
    approveStamp_ = mainBar_->addStamp(StampApprovalKind::APPROVED, date);
    approveStamp_->setX(kApproveX);
    denyStamp_ = mainBar_->addStamp(StampApprovalKind::DENIED, date);
    denyStamp_->setX(kDenyX);
}

void StampBar::addReasonBar(double date) {
    const Layout& layout = env().layout;
    reasonBar_ = add<BarPiecesEnt>(BarPiecesEnt::Pieces::load(env().res, "ReasonStampBar"));
    reasonBar_->setX(layout.reasonSprite.x);
    reasonStamp_ = reasonBar_->addStamp(StampApprovalKind::REASONED, date);
    reasonStamp_->setX(Stamp::kReasonStampX);
    // On the desktop it rises behind the border view; on a tablet it would cross the counter.
    if (layout.shape == Shape::PORTRAIT_WIDE) reasonBar_->setClipInParent(layout.desk);

    reasonDropButton_ = add<DropButton>("assets/ReasonButton.png");
    reasonDropButton_->id = "drop-denialreason";
    reasonDropButton_->setX(std::floor(reasonBar_->x() + (reasonBar_->width() - reasonDropButton_->width()) / 2));
    reasonDropButton_->topY = layout.desk.y;
    reasonDropButton_->whenClick = [this](Button&) { setOpen(true); };
}

void StampBar::addMainStates() {
    constexpr double kTabWidth = 10;
    approveDenyStater_.addState("open")
        .setInterpDuration(0.75)
        .addTarget(prop::x(*mainBar_), Interp::BOUNCEBACK(openX(), 0.1, 1))
        .onEnter([this] {
            // A hotkey can reopen the bar before the closing has given its clicks back.
            setFlagEnableReact(true);
            env().speaker.play("stampbar-open");
            if (whenOpened) whenOpened();
            if (reasonStampEnabled_) reasonStater_.go("open");
        })
        .onExit([this] { setFlagEnableReact(false); });
    // At rest 10 pixels stay out to the left of stampBar.x: with that at 500 and a bar 300 wide,
    // it is open at 200 and closed at 490. Clicks, switched off on leaving the open state, come
    // back only at the end of the slide.
    approveDenyStater_.addState("closed")
        .setInterpDuration(0.6)
        .addTarget(prop::x(*mainBar_), Interp::BOUNCEBACK(env().layout.stampBar.x - kTabWidth, 0.05, 1))
        .atInterp(1, [this] { setFlagEnableReact(true); })
        .onEnter([this] {
            env().speaker.play("stampbar-close");
            if (reasonStampEnabled_) reasonStater_.go("closed");
        });
}

void StampBar::addReasonStates() {
    const double deskY = env().layout.desk.y;
    const Property visible(*reasonBar_, &BarPiecesEnt::visible, &BarPiecesEnt::setVisible);
    reasonStater_.addState("open")
        .setInterpDuration(0.6)
        .addTarget(prop::y(*reasonBar_), Interp::BOUNCEBACK(deskY, 0.1, 1).seg(0.25, 1))
        .addTarget(visible, Interp::STEP(true, 0))
        .onEnter([this] { reasonDropButton_->setDropped(false); });
    // Parks the bar one full height above the top of the desk. It turns invisible only at the end,
    // so that the rise is seen, and the button drops only if a reason is wanted.
    reasonStater_.addState("closed")
        .setInterpDuration(0.6)
        .addTarget(prop::y(*reasonBar_), Interp::BOUNCEBACK(deskY - reasonBar_->height(), 0.05, 1).seg(0.25, 1))
        .addTarget(visible, Interp::STEP(false, 1))
        .onEnter([this] { reasonDropButton_->setDropped(reasonStampEnabled_); });
}

double StampBar::openX() const {
    return env().layout.stampBar.x - mainBar_->width();
}

void StampBar::setWhenApplyInk(const ApplyInkHandler& handler) {
    approveStamp_->whenApplyInk = denyStamp_->whenApplyInk = reasonStamp_->whenApplyInk = handler;
}

// Opening needs enabled_, closing does not, and a request for the present state does nothing. The
// return value is the state that results, so a refused opening gives false.
bool StampBar::setOpen(bool wantOpen) {
    if (wantOpen != open() && (enabled_ || !wantOpen)) approveDenyStater_.go(wantOpen ? "open" : "closed");
    return open();
}

void StampBar::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setOpen(false);
}

// The flag is set first because the closed state's enter handler reads it: going to closed again
// while closed is what drops the button. Switching off lifts the button at once and moves the bar
// only if it is down.
void StampBar::setReasonStampEnabled(bool enabled) {
    reasonStampEnabled_ = enabled;
    if (enabled) {
        reasonStater_.go(open() ? "open" : "closed");
        return;
    }
    reasonDropButton_->setDropped(false);
    if (!reasonStater_.isInState("closed")) reasonStater_.go("closed");
}

const Stamp* StampBar::findStamp(StampApprovalKind kind) const {
    switch (kind) {
        case StampApprovalKind::APPROVED: return approveStamp_.get();
        case StampApprovalKind::DENIED: return denyStamp_.get();
        case StampApprovalKind::REASONED: return reasonStamp_.get();
        case StampApprovalKind::NONE: break;
    }
    return nullptr;
}

Point StampBar::autoToggleClickWorldPos() const {
    return mainBar_->convertLocalToWorld({1, mainBar_->topHeight() + 1});
}

std::optional<Rect> StampBar::autoGetOpenStampRect(StampApprovalKind kind) const {
    const Stamp* stamp = findStamp(kind);
    if (!stamp) return std::nullopt;
    // Shifts the stamp's present rectangle by what its bar still has to travel, down for the
    // reason bar and sideways for the main one. If the main bar stands at 490 and opens at 200,
    // the shift is -290.
    const Point toOpen = kind == StampApprovalKind::REASONED ? Point(0, env().layout.desk.y - reasonBar_->y())
                                                             : Point(openX() - mainBar_->x(), 0);
    return stamp->worldRect().translated(toOpen);
}

std::optional<Point> StampBar::autoStampClickWorldPos(StampApprovalKind kind) const {
    const Stamp* stamp = findStamp(kind);
    return stamp ? std::optional(stamp->autoClickWorldPos()) : std::nullopt;
}

void StampBar::update() {
    approveDenyStater_.step(env().clock.dt());
    reasonStater_.step(env().clock.dt());
}

}  // namespace kestrova
