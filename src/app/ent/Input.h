#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/Clock.h"
#include "app/Geometry.h"
#include "app/ent/Ent.h"
#include "app/ent/HostState.h"
#include "app/ent/Pointer.h"

namespace kestrova {

/// The input of one frame, as entities see it when they react. An entity masks its area to hide the pointers there
/// from those that react after it, which are the ones drawn beneath it. Queries give null where there is no answer.
class Input {
public:
    static constexpr int POINTER_COUNT = HostState::kPointerCount;
    static constexpr double kDoubleClickSpan = Pointer::kDoubleClickSpan;
    /// How far a pointer may move, in pixels, for a drag to still count as a click.
    static constexpr double kDragClickDist = 4;

    /// Pointer positions are clamped into `limitRect`.
    explicit Input(const Rect& limitRect);

    /// Once per frame, before anything reacts.
    void update(const HostState& hostState);

    /// The pointer that `ent` has captured, wherever it is; or else a free one inside the rectangle, preferring one
    /// that is down. Masks hide both.
    Pointer* getPointerOver(const Ent& ent, const Rect& worldRect, std::optional<int> onlyId = std::nullopt);
    /// Counts captured and inactive pointers too.
    Pointer* getPointerOverEvenIfCaptured(const Rect& worldRect);
    /// An unclaimed swipe that began inside the rectangle. Masks do not apply.
    Swipe* getSwipe(const Rect& worldRect);

    /// The press test of anything clickable. While a pointer is over the rectangle it masks it and asks for the
    /// cursor; in the frame of a press it captures the pointer and returns it.
    Pointer* getPointerJustDown(Ent& ent, Point entWorldPos, const Rect& entLocalRect,
                                const Cursor& cursor = Cursor::HAND);
    bool checkPointerJustDown(Ent& ent, Point entWorldPos, const Rect& entLocalRect,
                              const Cursor& cursor = Cursor::HAND) {
        return getPointerJustDown(ent, entWorldPos, entLocalRect, cursor) != nullptr;
    }

    void maskAreaUntilFrameEnd(const Rect& areaInWorld) { maskedAreas_.push_back(areaInWorld); }
    bool isInMaskedArea(Point worldPos) const;
    /// Touching edges count.
    bool getIntersectsMaskedArea(const Rect& worldRect) const;

    bool isCapturing(const Ent& ent) const;
    /// The first pointer captured by a T.
    template <class T>
    Pointer* getFirstCapturingPointer() {
        for (Pointer& pointer : pointers_) {
            if (dynamic_cast<const T*>(pointer.capturingEnt())) return &pointer;
        }
        return nullptr;
    }

    std::array<Pointer, POINTER_COUNT>& pointers() { return pointers_; }
    const std::array<Pointer, POINTER_COUNT>& pointers() const { return pointers_; }
    Pointer& getMainPointer() { return pointers_[0]; }
    Pointer* getPointer(int id) { return id >= 0 && id < POINTER_COUNT ? &pointers_[id] : nullptr; }
    bool getAnyPointerJustDown() const;
    bool getAnyPointerJustUp() const;
    /// From the next update the pointer reads as up, with one `justUp`, until it is really released.
    void maskPointerDownUntilRelease(int pointerId);
    void maskAllPointersDownUntilRelease();

    bool getKeyDown(Key key) const { return curKeyDowns_[key]; }
    bool getKeyUp(Key key) const { return !curKeyDowns_[key]; }
    bool getKeyJustDown(Key key) const { return curKeyDowns_[key] && !preKeyDowns_[key]; }
    bool getKeyJustUp(Key key) const { return !curKeyDowns_[key] && preKeyDowns_[key]; }
    bool getAnyKeyJustDown() const;
    /// The key reads as up at once, and until it is really released.
    void maskKeyUntilRelease(Key key);

    void hidePointersForOneFrame() { pointersHidden_ = true; }
    bool wantVisibleCursor() const { return hostWantsCursor_ && !pointersHidden_; }
    bool hasChangedSinceLastFrame() const;

    const Clock& clock() const { return clock_; }
    const Rect& limitRect() const { return limitRect_; }

private:
    void updateKeys(const KeySet& held);

    Clock clock_;
    Rect limitRect_;
    std::array<Pointer, POINTER_COUNT> pointers_;
    KeySet curKeyDowns_;
    KeySet preKeyDowns_;
    KeySet maskedKeys_;
    std::vector<Rect> maskedAreas_;
    bool pointersHidden_ = false;
    bool hostWantsCursor_ = false;
};

}  // namespace kestrova
