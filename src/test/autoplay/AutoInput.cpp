/*
 * Turns gestures into the state of pointers and keys, one frame at a time. `run` stores an action
 * with its timing, and each `stepAndGetInput` writes the state for `curFrame_` into `hostState_`
 * before `input_` is updated from it. The button is held up to `lastDownFrame`, then released for
 * the rest of the duration. An action that risks a double click is parked in `nextAction_` behind
 * a wait. The trail of dots is kept apart from this and grows only through `updateHistory`.
 */
#include "test/autoplay/AutoInput.h"

#include <algorithm>
#include <utility>

#include "app/Clock.h"
#include "app/Failure.h"
#include "app/Num.h"
#include "app/Trace.h"
#include "app/ent/Drawer.h"
#include "app/vis/Atlas.h"

namespace kestrova {
namespace {

constexpr double kDragPixelsPerFrame = 100;
constexpr int kMinDragFrameCount = 2;
constexpr double kSwipeDist = 20;
constexpr int kSwipeFrameCount = 5;
constexpr int kSwipeCooldownFrameCount = 10;
constexpr int kDefaultButtonDownFrameCount = 2;
constexpr int kButtonUpFrameCount = 2;
constexpr int kDefaultCooldownFrameCount = 2;
constexpr int kDoubleClickFrameCount = Num::toInt(AutoInput::kFixedFps * Input::kDoubleClickSpan);

constexpr int kHistoryCount = 120;
constexpr int kHistoryDotSize = 2;

// Up is negative, because y grows downwards. `NONE` gives no offset, so the pointer stays where it
// was pressed.
Point swipeOffset(SwipeDir dir) {
    switch (dir) {
        case SwipeDir::UP: return {0, -kSwipeDist};
        case SwipeDir::DOWN: return {0, kSwipeDist};
        case SwipeDir::LEFT: return {-kSwipeDist, 0};
        case SwipeDir::RIGHT: return {kSwipeDist, 0};
        case SwipeDir::NONE: break;
    }
    return {};
}

std::shared_ptr<Atlas> makeDotAtlas() {
    const auto dot = std::make_shared<Image>(kHistoryDotSize, kHistoryDotSize);
    dot->fill(Color::WHITE.toUInt());
    auto atlas = std::make_shared<Atlas>(dot);
    atlas->scale = 1;
    atlas->addSource("default", dot->rect());
    return atlas;
}

}  // namespace

AutoInput::AutoInput(const Rect& limitRect) : input_(limitRect), historyAtlas_(makeDotAtlas()) {
    Clock::fixedFrameDelta = 1.0 / kFixedFps;
    for (int i = 0; i < kHistoryCount; ++i) {
        Chip& chip = *historyChips_.emplace_back(historyAtlas_->makeBasicChip(0));
        chip.originX = chip.originY = 0;
    }
}

void AutoInput::run(const InputAction& action) {
    if (running()) throw Failure("Action in progress");
    if (risksDoubleClick(action)) {
        Trace::info("AutoInput", "(Double-click risk)");
        nextAction_ = action;
        // This nested call goes no deeper, since a wait never risks a double click. `running`
        // stays true throughout, so the caller sees the wait and the parked action as one.
        run(gesture::Wait{kDoubleClickFrameCount});
        return;
    }
    curAction_ = action;
    curTiming_ = timingOf(action);
    curFrame_ = 0;
    if (Trace::enabled) Trace::info("AutoInput", "{}", toString(action));
}

// A click is held up to frame 2 and has the duration 2 + 2 + 2 = 6. A drag over 250 pixels without
// an end hold travels for 3 frames, so it is held up to frame 5 and has the duration 9. A swipe
// gets 7 and 19.
AutoInput::Timing AutoInput::timingOf(const InputAction& action) {
    if (const auto* wait = std::get_if<gesture::Wait>(&action)) return {.duration = wait->frameCount};

    int down = kDefaultButtonDownFrameCount;
    int cooldown = kDefaultCooldownFrameCount;
    if (const auto* drag = std::get_if<gesture::Drag>(&action)) {
        const int travel = Num::ceilToInt(drag->startWorldPos.distTo(drag->endWorldPos) / kDragPixelsPerFrame);
        // A short drag is still spread over two frames of travel: 30 pixels would round up to one.
        down += std::max(travel, kMinDragFrameCount) + drag->endHoldFrameCount;
    } else if (std::holds_alternative<gesture::Swipe>(action)) {
        down += kSwipeFrameCount;
        cooldown = kSwipeCooldownFrameCount;
    }
    return {down, down + kButtonUpFrameCount + cooldown};
}

bool AutoInput::risksDoubleClick(const InputAction& action) const {
    // What counts is where the button goes down, so drags and swipes are judged by their start.
    auto risks = [this](int pointerId, Point at) { return input_.pointers().at(pointerId).willDoubleClick(at); };
    if (const auto* click = std::get_if<gesture::Click>(&action)) return risks(click->pointerId, click->worldPos);
    if (const auto* drag = std::get_if<gesture::Drag>(&action)) return risks(drag->pointerId, drag->startWorldPos);
    if (const auto* swipe = std::get_if<gesture::Swipe>(&action)) return risks(swipe->pointerId, swipe->startWorldPos);
    return false;
}

Input& AutoInput::stepAndGetInput() {
    if (curAction_) {
        perform(*curAction_);
        // Compares before counting on. With the duration 6, frames 0 to 7 are performed, and the
        // action ends in the eighth step.
        if (curFrame_++ > curTiming_.duration) {
            curAction_.reset();
            // `curAction_` must already be empty, or `run` would throw. `nextAction_` is emptied
            // before the call, because `run` may park the action there again if the risk remains.
            if (const auto deferred = std::exchange(nextAction_, std::nullopt)) run(*deferred);
        }
    }
    // Also runs without an action. The unchanged state is then fed in again, so that a press or
    // release stops counting as new.
    input_.update(hostState_);
    return input_;
}

void AutoInput::perform(const InputAction& action) {
    const int downFrames = curTiming_.lastDownFrame;
    if (const auto* click = std::get_if<gesture::Click>(&action)) {
        movePointer(click->pointerId, click->worldPos, click->worldPos, downFrames);
    } else if (const auto* drag = std::get_if<gesture::Drag>(&action)) {
        // Takes the hold off the travel, so that the pointer arrives early and rests, still
        // pressed. With 3 frames of travel and a hold of 4, it arrives at frame 5 and is held up
        // to frame 9.
        movePointer(drag->pointerId, drag->startWorldPos, drag->endWorldPos, downFrames - drag->endHoldFrameCount);
    } else if (const auto* swipe = std::get_if<gesture::Swipe>(&action)) {
        const Point target = swipe->startWorldPos + swipeOffset(swipe->swipeDir);
        movePointer(swipe->pointerId, swipe->startWorldPos, target, downFrames);
    } else if (const auto* keypress = std::get_if<gesture::Keypress>(&action)) {
        // The frames after `lastDownFrame` write false here, which releases the key before the
        // action ends.
        hostState_.keyDowns[keypress->key] = holding();
    }
}

void AutoInput::movePointer(int pointerId, Point from, Point to, int travelFrames) {
    HostPointer& pointer = hostState_.hostPointers.at(pointerId);
    pointer.down = holding();
    // Frame 0 lies exactly on `from`, so the press lands there. The limit of 1 keeps the pointer
    // on `to` during the release and cooldown. `travelFrames` is never 0: a click passes 2, a drag
    // at least 4 and a swipe 7.
    pointer.worldPos = Point::lerp(from, to, std::min(static_cast<double>(curFrame_) / travelFrames, 1.0));
}

bool AutoInput::hasAnyPointerJustUpOrJustDown() const {
    return input_.getAnyPointerJustDown() || input_.getAnyPointerJustUp();
}

void AutoInput::updateHistory() {
    history_.push_back(hostState_.hostPointers.front());
    if (history_.size() >= kHistoryCount) history_.pop_front();

    for (int i = 0; i < kHistoryCount; ++i) {
        Chip& chip = *historyChips_[i];
        chip.visible = i < std::ssize(history_);
        if (!chip.visible) continue;
        // Centres the dot on the pointer and rounds down to whole pixels. For a dot of 2 by 2, the
        // position (10.5, 20) gives the corner (9, 19).
        const Point corner = (history_[i].worldPos - Point(chip.width(), chip.height()) * 0.5).floored();
        chip.x = corner.x;
        chip.y = corner.y;
        // The oldest point, at index 0, is fully transparent, and each newer one is more opaque by
        // 1/119.
        chip.setColor((history_[i].down ? Color::RED : Color::WHITE).withA(i / (kHistoryCount - 1.0)));
    }
}

void AutoInput::draw(Drawer& drawer) {
    drawer.add(Point::ZERO, historyAtlas_);
}

}  // namespace kestrova
