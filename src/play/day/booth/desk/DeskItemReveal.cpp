// How a desk item comes into the booth, and how it is cleared away.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/Num.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/carousel/Carousel.h"
#include "play/day/booth/desk/DeskItem.h"
#include "play/day/booth/desk/Filer.h"

namespace kestrova {
namespace {

constexpr double kPrintCountdownMax = 3;
// Only the bottom printer adds this to its countdown. The progress stays 0 for that long, so the
// paper waits inside the printer.
constexpr double kPrintDelay = 3;
/// The share of a print in which the paper is fed; in the rest it is torn off.
constexpr double kFeedShare = 0.8;
// The height of one printed line, by which the paper is fed at a time.
constexpr double kFeedStep = 20;
constexpr double kSpitCountdownMax = 0.5;
constexpr double kCarouselFromSlotCountdownMax = 0.25;

// A countdown of 6 gives 0, 1.5 gives 0.5 and 0 gives 1. There is no upper limit, so a look ahead
// past the end can exceed 1.
double printProgress(double countdown) {
    return std::max(0.0, 1 - countdown / kPrintCountdownMax);
}

/// From 0 when `countdown` reaches `duration` to 1 when it runs out.
double lastStretch(double countdown, double duration) {
    return Num::clamp(1 - countdown / duration, 0, 1);
}

// In a row of four, either of the two middle places is good enough and nothing moves. From an
// outer place the passport goes to index 1 of four, or index 2 of five. In a row of two it comes
// first.
void movePassportToMiddle(std::vector<DeskItem*>& row) {
    const auto passport = std::ranges::find(row, "Passport", &DeskItem::id);
    if (passport == row.end()) return;
    const auto count = std::ssize(row);
    if (count > 2 && passport - row.begin() == count / 2) return;
    // Read before erase, which invalidates the iterator.
    DeskItem* item = *passport;
    row.erase(passport);
    row.insert(row.begin() + (count - 1) / 2, item);
}

/// Covers a fifth of the way in each frame. True once it is there.
bool approach(double& value, double target) {
    // From 0 towards 100 the value runs 20, 36, 48.8 and so on. Such steps would never quite
    // arrive, so the last half unit is jumped.
    const bool arrived = std::abs(target - value) <= 0.5;
    value = arrived ? target : Num::lerp(value, target, 0.2);
    return arrived;
}

}  // namespace

// Puts the item at the start of its way in, from where animateReveal moves it on. Items that are
// docked, filed, hung or laid on the desk are in place at once and become NORMAL at the next
// animateReveal.
void DeskItem::startRevealAnim(std::optional<Point> mountPos) {
    using enum Reveal::Kind;
    const Layout& layout = env().layout;
    state_ = DeskItemState::REVEALING;
    dropVel_ = 0;
    visible = true;

    switch (reveal.kind) {
        case DOCKED:
        case ONDESK: startInPlace(); break;
        case FROMSLOT: startFromSlot(); break;
        case PRINTBOTTOM: startPrint(layout.boothPrintBottomY, kPrintDelay + kPrintCountdownMax); break;
        case PRINTTOP:
            // The page starts with its bottom edge at the printer's edge, so none of it shows yet.
            startPrint(printTopY() - innerSize_.y, kPrintCountdownMax);
            env().speaker.play("photo-print");
            break;
        case SPITFROMRIGHT: startSpit(); break;
        case INFILER: startInFiler(); break;
        case ONWALL:
            pos = mountPos.value_or(layout.wall.xy());
            setPlacement(DeskItemPlacement::MOUNT);
            // The limits are those of the current placement, so this follows setPlacement.
            clampPlacementPos();
            break;
    }
    updateClipRects();
}

// The carousel comes before the dock, and a DOCKED item without a dock point falls back to its
// desk position.
void DeskItem::startInPlace() {
    if (carousel_) {
        setPlacement(DeskItemPlacement::INNER);
        carousel_->add(*this);
    } else if (reveal.kind == Reveal::Kind::DOCKED && dockPoint_) {
        pos = dockPoint_->home.xy();
        setPlacement(DeskItemPlacement::OUTER);
    } else {
        pos = env().layout.desk.xy() + Point(reveal.deskX, reveal.deskY);
        setPlacement(DeskItemPlacement::INNER);
        clampPlacementPos();
    }
}

void DeskItem::startInFiler() {
    if (!filer_) return startInPlace();
    // The slot is kept in the drawer's own coordinates and taken through the world into the
    // parent's space for pos.
    posInFiler_ = filer_->getLocalSlotPos(*this);
    pos = toParentSpace(filer_->convertLocalToWorld(posInFiler_));
    setPlacement(DeskItemPlacement::FILER);
}

void DeskItem::startFromSlot() {
    const Point slot = env().layout.slotCenter;
    setPlacement(DeskItemPlacement::OUTER);
    if (carousel_) {
        // The countdown has to be set before coordinateRevealFloating, which only lines up papers
        // that have not begun to rise. That call also supplies pos.x.
        animCountdown_ = kCarouselFromSlotCountdownMax;
        pos.y = slot.y;
        coordinateRevealFloating(*parent());
    } else {
        // The bottom edge starts at the slot's center, and clipOuter cuts off what is above it, so
        // the paper is hidden until it falls.
        pos = {std::floor(slot.x - outerSize_.x / 2), slot.y - outerSize_.y};
    }
    playSound(Sound::DragStart);
}

// Papers that are handed over together rise side by side, one just after the other.
void DeskItem::coordinateRevealFloating(Ent& deskItemsParent) {
    constexpr double kSpacing = 4;
    constexpr double kStagger = 0.1;
    // Just below the starting 0.25, so a paper that has begun to rise keeps its x while those
    // still waiting are lined up anew.
    constexpr double kNotYetRising = 0.24;

    const auto depth = [](const Ent& ent) {
        const auto* item = dynamic_cast<const DeskItem*>(&ent);
        return !item ? 0 : item->isOnWall() ? 2 : item->isComingFromSlot() ? 1 : 0;
    };
    // Hung items go to the start of the list, which puts them at the back, papers from the slot
    // come next, and everything else lies in front.
    deskItemsParent.sortChildren([&](const Ent& a, const Ent& b) { return depth(a) > depth(b); });

    std::vector<DeskItem*> row;
    // Starting one gap below zero leaves gaps only between papers: widths 50 and 60 give -4 + 54 +
    // 64 = 114.
    double rowWidth = -kSpacing;
    for (const auto& child : deskItemsParent.children()) {
        DeskItem* item = from(*child);
        if (!item || !item->isComingFromSlot() || item->animCountdown_ < kNotYetRising) continue;
        row.push_back(item);
        rowWidth += item->outerSize_.x + kSpacing;
    }
    movePassportToMiddle(row);

    double x = std::floor(deskItemsParent.env().layout.slotCenter.x - rowWidth / 2);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->pos.x = x;
        // The countdowns become 0.25, 0.35, 0.45 and so on. Anything above 0.25 counts as no
        // progress in animateFloat, so each paper waits at the slot for its turn.
        row[i]->animCountdown_ = kCarouselFromSlotCountdownMax + kStagger * static_cast<double>(i);
        x += row[i]->outerSize_.x + kSpacing;
    }
}

double DeskItem::printTopY() const {
    return carousel_ ? 0 : env().layout.desk.y;
}

void DeskItem::startPrint(double startY, double countdown) {
    pos = {std::floor(env().layout.desk.cx() - innerSize_.x / 2), startY};
    animCountdown_ = countdown;
    setPlacement(DeskItemPlacement::INNER);
}

void DeskItem::startSpit() {
    constexpr double kBelowDeskTop = 80;
    constexpr double kCarouselDelay = 1;
    const Layout& layout = env().layout;
    pos = {layout.desk.r(), carousel_ ? layout.carousel->y : layout.desk.y + kBelowDeskTop};
    // The extra second with the carousel is spent at the right edge, since animateSpit starts
    // moving only in the last half second.
    animCountdown_ = kSpitCountdownMax + (carousel_ ? kCarouselDelay : 0);
    waitingToSpitFromRight_ = hasCarousel();
    setPlacement(DeskItemPlacement::INNER);
}

void DeskItem::animateReveal(double dt) {
    using enum Reveal::Kind;
    switch (reveal.kind) {
        case FROMSLOT: carousel_ ? animateFloat(dt) : animateFallFromSlot(dt); break;
        case PRINTBOTTOM:
        case PRINTTOP: animatePrint(dt); break;
        case SPITFROMRIGHT: animateSpit(dt); break;
        case DOCKED:
        case ONDESK:
        case INFILER:
        case ONWALL: state_ = DeskItemState::NORMAL; break;
    }
    // Most reveals work out the position afresh from the countdown, so rounding adds no drift
    // there. The fall from the slot builds on the rounded value.
    pos.round();
    updateClipRects();
}

// The paper rises to the middle of the wall and stays there bobbing by up to 4 either way. It
// remains in REVEALING after the countdown has run out, until unfloatIfPossible ends it.
void DeskItem::animateFloat(double dt) {
    constexpr double kBobHeight = 4;
    const Layout& layout = env().layout;
    // The x in the phase makes neighbours bob slightly out of step.
    const double bob = kBobHeight * std::cos(4 * env().clock.time() + 0.1 * pos.x);
    const double floatY = std::floor(layout.wall.cy() - outerSize_.y / 2 + bob);
    const double t = lastStretch(animCountdown_, kCarouselFromSlotCountdownMax);
    pos.y = Num::lerp(layout.slotCenter.y, floatY, Num::invpow(t, 2));
    animCountdown_ = std::max(animCountdown_ - dt, 0.0);
}

bool DeskItem::unfloatIfPossible() {
    if (!isFloating()) return false;
    state_ = DeskItemState::NORMAL;
    playSound(Sound::Drop);
    // The state is NORMAL before the carousel takes the item, as in finishReveal.
    carousel_->add(*this);
    return true;
}

void DeskItem::animateFallFromSlot(double dt) {
    constexpr double kSpeed = 350;
    // The floor is a hard stop, so a long frame cannot carry the paper through it.
    pos.y = std::min(outerFloorY(), pos.y + kSpeed * dt);
    if (pos.y < outerFloorY()) return;
    state_ = DeskItemState::NORMAL;
    playSound(Sound::Drop);
}

void DeskItem::animatePrint(double dt) {
    constexpr double kHangingFromTop = 40;
    constexpr double kClearOfPrinter = 20;
    const double progress = printProgress(animCountdown_);
    // The progress one frame ahead lets the helpers see a threshold being crossed in this frame,
    // and so play each sound once.
    const double nextProgress = printProgress(animCountdown_ - dt);
    const double h = innerSize_.y;

    if (reveal.kind == Reveal::Kind::PRINTBOTTOM) {
        const double outY = env().layout.boothPrintBottomY - h;
        if (progress < kFeedShare) {
            animateFeed(progress, nextProgress);
        } else {
            animateTearOff(progress, nextProgress, outY + kFeedStep, outY - kClearOfPrinter);
        }
    } else if (const double top = printTopY(); progress < kFeedShare) {
        // Up to a progress of 0.8 the page slides down until all but its top 40 is out. The tear
        // then brings its top edge to 20 below the printer's.
        pos.y = Num::lerp(top - h, top - kHangingFromTop, progress / kFeedShare);
    } else {
        animateTearOff(progress, nextProgress, top - kHangingFromTop, top + kClearOfPrinter);
    }

    animCountdown_ = std::max(animCountdown_ - dt, 0.0);
    if (animCountdown_ == 0) finishReveal();
    // Repeated in each frame, so that the page stays above papers moved in the meantime.
    moveDepthToTop();
}

// The paper rises in the first half of each line, and rests in the second while the line is typed.
void DeskItem::animateFeed(double progress, double nextProgress) {
    // A page 200 high gives floor(199 / 20) = 9 lines, so the feed lifts it by 180 and the tear
    // does the rest.
    const double lineCount = std::floor((innerSize_.y - 1) / kFeedStep);
    double line = 0;
    double nextLine = 0;
    const double fraction = std::modf(progress / kFeedShare * lineCount, &line);
    const double nextFraction = std::modf(nextProgress / kFeedShare * lineCount, &nextLine);
    pos.y = env().layout.boothPrintBottomY - kFeedStep * (line + std::min(1.0, 2 * fraction));

    // The first line has no line change before it, so the start of the print is tested separately.
    // Reaching the line count means the feed is over, which sounds as a tear.
    if (line != nextLine || (progress == 0 && nextProgress > 0)) {
        env().speaker.play(nextLine == lineCount ? "printer-tear" : "printer-feed");
    }
    if (line == nextLine && fraction < 0.5 && nextFraction >= 0.5) env().speaker.play("printer-line");
}

void DeskItem::animateTearOff(double progress, double nextProgress, double fromY, double toY) {
    // Maps the last fifth of the print to 0 to 1, so a progress of 0.9 gives 0.5. There the shadow
    // goes and the stop sound plays.
    const double t = Num::lerpScale(progress, kFeedShare, 1, 0, 1);
    const double nextT = Num::lerpScale(nextProgress, kFeedShare, 1, 0, 1);
    pos.y = Num::lerp(fromY, toY, Num::invpow(t, 5));
    innerShadowSprite_->visible = t < 0.5;
    if (t < 0.5 && nextT >= 0.5) playSound(Sound::DragStop);
}

void DeskItem::animateSpit(double dt) {
    constexpr double kFromDeskEdge = 20;
    const Layout& layout = env().layout;
    const double endX = carousel_ ? std::floor(layout.carousel->cx() - innerSize_.x / 2)
                                  : layout.desk.r() - innerSize_.x - kFromDeskEdge;
    pos.x = Num::lerp(layout.desk.r(), endX, Num::invpow(lastStretch(animCountdown_, kSpitCountdownMax), 4));

    if (waitingToSpitFromRight_) {
        // Returning before the countdown runs holds the paper at the desk's right edge until the
        // filer is closed.
        if (filer_ && filer_->open()) return;
        waitingToSpitFromRight_ = false;
        moveDepthToTop();
    }
    const double before = std::exchange(animCountdown_, std::max(animCountdown_ - dt, 0.0));
    // Without the carousel the countdown starts at exactly 0.5, so the equality is what lets the
    // sound play in the first frame.
    if (before >= kSpitCountdownMax && animCountdown_ < kSpitCountdownMax) env().speaker.play("paper-spit");
    innerShadowSprite_->visible = true;
    // Comes after the shadow is shown, because finishReveal has to leave it hidden.
    if (animCountdown_ == 0) finishReveal();
}

void DeskItem::finishReveal() {
    state_ = DeskItemState::NORMAL;
    innerShadowSprite_->visible = false;
    if (carousel_) carousel_->add(*this);
}

void DeskItem::startHideAnim(std::optional<Hide> overrideHide) {
    constexpr double kHideCountdownMax = 1;
    // Left in the player's hand, it could be put down again and would stay in view though it counts as gone.
    letGo();
    giveIconSprite_->visible = false;

    state_ = DeskItemState::HIDING;
    dropVel_ = 0;
    animCountdown_ = kHideCountdownMax;
    playSound(Sound::DragStart);
    // An override is stored, so it also stands for later hides that give none.
    hide_ = overrideHide.value_or(hide_);
}

void DeskItem::animateHide(double dt) {
    // TOFILER without a filer falls back to leaving by the bottom, which keeps animateToFiler from
    // using a null filer.
    const bool done = hide_ == Hide::TOFILER && filer_ ? animateToFiler() : animateOffBottom(dt);
    if (!done) moveDepthToTop();
    updateClipRects();
    if (!done) return;
    // The state is final before listeners are told, so they see the item as HIDDEN.
    state_ = DeskItemState::HIDDEN;
    fire(whenHidden, *this);
}

bool DeskItem::animateOffBottom(double dt) {
    constexpr double kAccel = 12000;
    // Speed builds up before the move: with frames of 0.01 the steps are 1.2, then 2.4. An item on
    // the counter leaves to the left, anything else downwards, and each is done once fully out of
    // view.
    dropVel_ += kAccel * dt;
    if (isOnCounter()) {
        pos.x -= dropVel_ * dt;
        return pos.x < -outerSize_.x;
    }
    pos.y += dropVel_ * dt;
    return pos.y > env().layout.desk.b();
}

bool DeskItem::animateToFiler() {
    const Point slot = filer_->convertLocalToParent(filer_->getLocalSlotPos(*this));
    const bool arrived = approach(pos.x, slot.x) && approach(pos.y, slot.y);
    // The picture follows the position, so the paper looks as it does on the counter until it has
    // left that area.
    setPlacement(env().layout.boothOuter.contains(pos) ? DeskItemPlacement::OUTER : DeskItemPlacement::FILER);
    return arrived;
}

}  // namespace kestrova
