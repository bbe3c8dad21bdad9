#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/Clock.h"
#include "app/Geometry.h"
#include "app/ent/HostState.h"

namespace kestrova {

class Ent;
class Image;
class Pointer;

/// The cursor that an entity asks for. `Cursor::ARROW` and `Cursor::HAND` convert to one.
struct Cursor {
    enum Kind { ARROW, HAND, CUSTOM };

    Cursor(Kind kind, std::shared_ptr<const Image> image = nullptr) : kind(kind), image(std::move(image)) {}

    Kind kind;
    /// Only for `CUSTOM`.
    std::shared_ptr<const Image> image;

    bool operator==(const Cursor&) const = default;
};

enum class SwipeDir { NONE, UP, DOWN, LEFT, RIGHT };

/// A quick, straight flick. It has a direction only in the frame of its release.
struct Swipe {
    Pointer& pointer;
    SwipeDir dir = SwipeDir::NONE;
    /// Where the press began.
    Point startWorldPos;
    bool claimed = false;

    /// Hides the swipe from those who react later.
    void claim() { claimed = true; }
};

/// The mouse or a touch, with what can be told from its recent frames.
class Pointer {
public:
    /// The longest pause between the presses of a double click, in seconds.
    static constexpr double kDoubleClickSpan = 0.5;

    const int id;
    bool down = false;
    bool justDown = false;
    bool justUp = false;
    bool justDoubleClicked = false;
    bool fromTouch = false;
    /// The pointer reads as up until the host releases it.
    bool maskDownUntilRelease = false;
    /// Clamped to the screen, far edges included.
    Point worldPos;
    Point preWorldPos;
    Point unclampedWorldPos;
    /// Where the last press was.
    Point justDownWorldPos;
    /// This frame's request; none is drawn as the arrow.
    std::optional<Cursor> cursor;
    Swipe swipe{*this};

    Pointer(const Clock& clock, int id) : id(id), clock_(clock) {}
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    void update(const Rect& limitRect, const HostPointer& hostPointer);

    /// False for a finger that has left the screen, whose position means nothing.
    bool active() const { return !fromTouch || down || justUp; }
    /// The input clock's time at the last press.
    double justDownTime() const { return justDownTime_; }

    /// Reserves the pointer for the entity, wherever it goes. Renew it every frame to keep it.
    void captureUntilNextFrameEnd(Ent& capturingEnt);
    /// Null when there is none, or it no longer exists.
    Ent* capturingEnt() const { return captureOwner_.expired() ? nullptr : capturingEnt_; }
    /// True for null when nobody captures.
    bool isCapturing(const Ent* ent) const { return capturingEnt() == ent; }
    bool isCapturing(const Ent& ent) const { return isCapturing(&ent); }

    /// Whether a press there, now, would complete a double click.
    bool willDoubleClick(Point pressWorldPos) const;
    bool hasMovedSinceJustDown(double moveDistThresholdX, double moveDistThresholdY) const;
    bool justUpWithoutMoving(double moveDistThresholdX, double moveDistThresholdY) const;
    bool hasChangedSinceLastFrame() const;

    /// The first request of a frame wins.
    void setCursor(const Cursor& request);
    void setCursorHand() { setCursor(Cursor::HAND); }
    void setCursorCustom(std::shared_ptr<const Image> image) { setCursor({Cursor::CUSTOM, std::move(image)}); }

    std::string toString() const;

private:
    static constexpr int kHistoryLength = 3;

    void ageCapture();
    void updateSwipe();
    SwipeDir recogniseSwipe() const;

    const Clock& clock_;
    double justDownTime_ = -1000;
    Ent* capturingEnt_ = nullptr;
    std::weak_ptr<Ent> captureOwner_;
    int capturingEntCountdown_ = 0;
    /// The positions of the last frames in which the pointer was down, newest first.
    std::array<Point, kHistoryLength> downHistory_;
    int downHistoryCount_ = 0;
};

}  // namespace kestrova
