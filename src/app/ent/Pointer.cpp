/*
 * Turns the host's raw state of one mouse or finger into per-frame facts: press and release edges,
 * double clicks, swipes and which entity holds a capture. update() must run once a frame before
 * the queries, since they read what it stored. Cursor requests and captures come in afterwards,
 * and the next update() clears the one and ages the other.
 */
#include "app/ent/Pointer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "app/Num.h"
#include "app/ent/Ent.h"

namespace kestrova {
namespace {

constexpr double kDoubleClickDist = 2;
constexpr double kSwipeMinDistSqr = 2;
constexpr double kSwipeMaxBend = 2;
/// The frame in which a capture is set, and the next.
constexpr int kCaptureFrames = 2;

// In the order of SwipeDir, whose value is the index.
constexpr std::string_view kSwipeDirNames[] = {"NONE", "UP", "DOWN", "LEFT", "RIGHT"};

}  // namespace

void Pointer::update(const Rect& limitRect, const HostPointer& hostPointer) {
    maskDownUntilRelease = maskDownUntilRelease && hostPointer.down;
    // Masking a held press ends it here, so it gives a justUp, and the later real release gives
    // none.
    const bool wasDown = std::exchange(down, hostPointer.down && !maskDownUntilRelease);
    justDown = down && !wasDown;
    justUp = wasDown && !down;
    fromTouch = hostPointer.fromTouch;

    preWorldPos = worldPos;
    unclampedWorldPos = hostPointer.worldPos;
    worldPos = {Num::clamp(unclampedWorldPos.x, limitRect.x, limitRect.r()),
                Num::clamp(unclampedWorldPos.y, limitRect.y, limitRect.b())};

    // Has to come before the new press is recorded, or the press would be compared with itself.
    // Presses in one spot at 1.0, 1.3 and 1.6 seconds make both the second and the third a double
    // click.
    justDoubleClicked = justDown && willDoubleClick(worldPos);
    if (justDown) {
        justDownTime_ = clock_.time();
        justDownWorldPos = worldPos;
    }

    cursor.reset();
    ageCapture();
    updateSwipe();
}

void Pointer::captureUntilNextFrameEnd(Ent& capturingEnt) {
    capturingEnt_ = &capturingEnt;
    captureOwner_ = capturingEnt.weakSelf();
    capturingEntCountdown_ = kCaptureFrames;
}

bool Pointer::willDoubleClick(Point pressWorldPos) const {
    return clock_.time() - justDownTime_ < kDoubleClickSpan &&
           pressWorldPos.distTo(justDownWorldPos) < kDoubleClickDist;
}

// Compares with the press only, so a pointer that wandered off and came back counts as unmoved.
// Reaching the threshold on one axis is enough.
bool Pointer::hasMovedSinceJustDown(double moveDistThresholdX, double moveDistThresholdY) const {
    const Point moved = worldPos - justDownWorldPos;
    return std::abs(moved.x) >= moveDistThresholdX || std::abs(moved.y) >= moveDistThresholdY;
}

bool Pointer::justUpWithoutMoving(double moveDistThresholdX, double moveDistThresholdY) const {
    return justUp && !hasMovedSinceJustDown(moveDistThresholdX, moveDistThresholdY);
}

bool Pointer::hasChangedSinceLastFrame() const {
    return active() && (justUp || justDown || capturingEntCountdown_ == 1 || worldPos != preWorldPos);
}

void Pointer::setCursor(const Cursor& request) {
    if (!cursor) cursor = request;
}

std::string Pointer::toString() const {
    return fmt::format("{}: {} ({},{}) {} {} {} {}", id, down ? "dn" : "up", worldPos.x, worldPos.y,
                       kSwipeDirNames[static_cast<size_t>(swipe.dir)], capturingEnt() ? capturingEnt()->name : "-",
                       fromTouch ? "touch" : "mouse", active() ? "active" : "inactive");
}

void Pointer::ageCapture() {
    if (capturingEntCountdown_ > 0 && --capturingEntCountdown_ == 0) captureOwner_.reset();
}

void Pointer::updateSwipe() {
    swipe.dir = SwipeDir::NONE;
    // A press shorter than three frames is no swipe. Of a longer one just the last three positions
    // count, so a slow drag may end in a flick.
    if (justUp && downHistoryCount_ == kHistoryLength) {
        swipe.dir = recogniseSwipe();
        swipe.claimed = false;
        swipe.startWorldPos = justDownWorldPos;
    }
    if (down) {
        std::shift_right(downHistory_.begin(), downHistory_.end(), 1);
        downHistory_.front() = worldPos;
    }
    downHistoryCount_ = down ? std::min(downHistoryCount_ + 1, kHistoryLength) : 0;
}

// From (0,0) through (5,0) to (10,1) the squared travel is 101 and the bend about 0.5, which makes
// it RIGHT. A tie between the axes goes to up or down.
SwipeDir Pointer::recogniseSwipe() const {
    const auto& [newest, middle, oldest] = downHistory_;
    const Point travel = newest - oldest;
    if (travel.lenSqr() <= kSwipeMinDistSqr || Point::distToSeg(newest, oldest, middle) >= kSwipeMaxBend) {
        return SwipeDir::NONE;
    }
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x < 0 ? SwipeDir::LEFT : SwipeDir::RIGHT;
    return travel.y < 0 ? SwipeDir::UP : SwipeDir::DOWN;
}

}  // namespace kestrova
