/*
 * Turns the touches of fingers into selections. While its finger is down, a glass looks up the
 * spot beneath it in the booth, outlines and perhaps enlarges it, and logs the stay; when the
 * finger is gone, it picks a position from that log and hands it to the inspection mode. The
 * glasses share one camera, but each has its own image, finger and log.
 */
#include "play/day/booth/inspect/Magnifier.h"

#include <algorithm>

#include "app/ent/EntEnv.h"
#include "app/ent/Input.h"
#include "app/plat/Layout.h"
#include "app/vis/Frame.h"
#include "app/vis/Sprite.h"
#include "play/day/booth/Booth.h"
#include "play/day/booth/inspect/InspectUi.h"

namespace kestrova {

namespace {

// What is larger than a line of print can be seen round a finger, and is only outlined.
constexpr int kZoomWidthMax = 200;
// The two limits are also the size of the zoom image, so a rectangle that passes the test in
// showSpot fits on it.
constexpr int kZoomHeightMax = 20;

}  // namespace

MagnifierGlass::MagnifierGlass(Ent& parent, InspectUi& inspectUi, Booth& booth, SpotCamera& camera)
    : Ent(parent),
      inspectUi_(inspectUi),
      booth_(booth),
      camera_(camera),
      highlightFrame_(SpotCamera::makeHighlightFrame(env().res)),
      zoomImage_(std::make_shared<Image>(kZoomWidthMax, kZoomHeightMax)),
      zoomSprite_(std::make_shared<Sprite>(zoomImage_)) {
    zoomSprite_->setScale(kZoomScale);
    zoomSprite_->setClip({});
    clear();
}

void MagnifierGlass::clear() {
    touchPointId_.reset();
    hits_.clear();
    highlightFrame_->visible = false;
    zoomSprite_->visible = false;
}

void MagnifierGlass::react(Input& input) {
    Pointer* pointer = input.getPointerOver(*this, inspectUi_.worldRect(), touchPointId_);
    const bool held = pointer && pointer->down;
    // The button is tested only for a new touch: a finger that already belongs to this glass may
    // slide across it.
    if (held && (touchPointId_ || !inspectUi_.testHitOpenCloseButton(pointer->worldPos))) {
        touchPointId_ = pointer->id;
        pointer->captureUntilNextFrameEnd(*this);
        follow(pointer->worldPos);
    } else if (touchPointId_) {
        // Must come before clear(), which empties the log. The log has an entry here, because a
        // finger is only ever claimed together with a call to follow.
        const Point restingPos = findRestingPos();
        clear();
        inspectUi_.selectInspectableAt(restingPos);
    }
}

void MagnifierGlass::follow(Point stagePos) {
    InspectablePtr spot = booth_.getInspectable(stagePos);
    if (spot && !spot->selectable) spot.reset();
    highlightFrame_->visible = false;
    zoomSprite_->visible = false;
    if (spot) showSpot(*spot, stagePos);
    recordHit(stagePos, spot);
}

void MagnifierGlass::showSpot(const Inspectable& spot, Point stagePos) {
    constexpr double kMargin = 3;
    constexpr double kFingerClearance = 10;
    const Rect& desk = env().layout.desk;
    Rect rect = spot.rectInBooth.expanded(kMargin, kMargin);
    if (spot.rectInBooth.intersects(desk)) rect.intersect(desk);
    highlightFrame_->setOuterRect(rect);
    highlightFrame_->visible = true;
    // The margin counts too: a spot 190 by 12 becomes 196 by 18 and is enlarged, but one 15 high
    // becomes 21 and keeps just its outline.
    if (rect.w > kZoomWidthMax || rect.h > kZoomHeightMax) return;

    camera_.shoot(*zoomImage_, SpotCamera::kKeyColor, rect.translated(booth_.worldPos()), booth_, &inspectUi_);
    const Point size = rect.size() * kZoomScale;
    // Centers the picture over the finger, with its bottom edge 10 above. A picture 392 by 36 for
    // a finger at (300, 200) gets its corner at (104, 154).
    Point corner = (booth_.convertWorldToLocal(stagePos) - Point(size.x / 2, size.y + kFingerClearance)).floored();
    corner.x = Num::clamp(corner.x, 0, desk.r() - size.x);
    zoomSprite_->pos = corner;
    *zoomSprite_->clip = {corner.x, corner.y, size.x, size.y};
    zoomSprite_->visible = true;
}

void MagnifierGlass::recordHit(Point stagePos, const InspectablePtr& spot) {
    constexpr size_t kHitCountMax = 10;
    // While the finger stays on one fact, the front entry is overwritten, so its time tells when
    // the finger was last there.
    if (hits_.empty() || !isSameFact(hits_.front().inspectable, spot)) hits_.emplace_front();
    hits_.front() = {env().clock.time(), stagePos, spot};
    if (hits_.size() > kHitCountMax) hits_.pop_back();
}

// A finger rolls as it lifts, so the spots that it entered in its last moment do not count.
Point MagnifierGlass::findRestingPos() const {
    constexpr double kLiftDuration = 0.1;
    const double now = env().clock.time();
    // Finds the newest stay that ended over 0.1 seconds ago and takes the one after it. If the
    // finger left A 0.3 seconds ago and B 0.05 seconds ago and lifts on C, the answer is B. When
    // no stay is that old, it is the oldest one logged.
    const auto leftLongAgo = std::find_if(hits_.begin() + 1, hits_.end(),
                                          [&](const TouchHit& hit) { return now - hit.time > kLiftDuration; });
    return std::prev(leftLongAgo)->stagePos;
}

void MagnifierGlass::draw(Drawer& drawer) {
    drawer.add(worldPos(), highlightFrame_);
    drawer.add(worldPos(), zoomSprite_);
}

Magnifier::Magnifier(Ent& parent, InspectUi& inspectUi, Booth& booth) : Ent(parent), camera_(env().res) {
    for (auto& glass : glasses_) glass = add<MagnifierGlass>(inspectUi, booth, camera_);
}

void Magnifier::close() {
    // Drops touches in progress, so that they select nothing when the mode opens again.
    for (const auto& glass : glasses_) glass->clear();
    setActive(false);
}

double Magnifier::width() const {
    return env().layout.booth.w;
}

double Magnifier::height() const {
    return env().layout.booth.h;
}

}  // namespace kestrova
