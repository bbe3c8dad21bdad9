/*
 * Moves a figure along one path at a time and keeps its tile in step. `setPath` resets the state
 * kept for a path; `onEnterFrame` then spends the delay, moves the foot, picks animation and
 * facing from the last movement, and places the tile last. Reaching the end of the path, an
 * animation that runs out or a hold that elapses leads to `endPath`, which reports the end event
 * and starts the next path. Event handlers may call `setPath` themselves, so no reference into the
 * old path may be used once an event is raised.
 */
#include "play/day/border/Person.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Rand.h"
#include "app/aud/Speaker.h"
#include "app/ent/EntEnv.h"
#include "app/plat/Layout.h"
#include "data/Db.h"

namespace kestrova {
namespace {

constexpr std::string_view kIdleAnimId = "idle";
/// From the tile's centre to the foot point.
constexpr Point kFootOffset{0, 7};
constexpr int kFramesBeforeStanding = 4;

// Equal parts, and no movement at all, count as vertical: (3, -2) is horizontal, (2, 2) is not.
bool isHorizontal(Point movement) {
    return std::abs(movement.x) > std::abs(movement.y);
}

}  // namespace

// `this->prefix` is needed because the parameter of that name has been moved from. `tile_` is
// declared after both strings, so they are filled by the time it is built.
Person::Person(EntEnv& env, Rand& rand, Atlas& atlas, std::string id, std::string prefix,
               std::string_view idleAnimSuffix)
    : id(std::move(id)),
      prefix(std::move(prefix)),
      idleAnimSuffix(idleAnimSuffix),
      env_(env),
      rand_(rand),
      tile_(atlas.addChip<CustomTile>(this->prefix + this->idleAnimSuffix, 5 + rand.below(5))) {
    tile_->setCenter({-1000, -1000});
}

void Person::initRandomIdle() {
    idleFrameCountdown_ = 4 * rand_.random();
    tile_->setCurrentFrame(rand_.below(2));
    showSequence(idleAnimSuffix);
}

Person& Person::setPath(std::string_view pathId, int pathNumStops, double delay) {
    Path newPath = env_.db.pathLib.createPath(rand_, resolvePathId(pathId));
    // The die event belongs to the path being left and is raised only on the change from alive to
    // dead. It is copied here because `emplace` destroys that path.
    const bool dies = !isDead_ && newPath.anim.death;
    const std::optional<std::string> dieEvent = dies && path_ ? path_->dieEvent : std::nullopt;
    const std::optional<std::string> startEvent = newPath.startEvent;

    Path& path = path_.emplace(std::move(newPath));
    path.numStops = pathNumStops;
    targetStop_ = 1;
    distAlongPath_ = 0;
    haveSentEndEvent_ = false;
    moveDelay_ = delay + path.delay;
    holdCountdown_ = path.hold;
    pathIsWalked_ = path.anim.id == kIdleAnimId || (!path.snap && path.length >= 0.01);
    if (!path.hasPoints() || path.snap) {
        pathMode_ = PathMode::IDLE;
    } else {
        // Within one pixel of the start the path begins at once; from farther off the figure first
        // goes straight to the first point.
        pathMode_ = pos_.distSqrTo(path.firstPoint()) < 1 ? PathMode::MOVEONPATH : PathMode::MOVINGTOPATH;
    }

    // With a delay, `onEnterFrame` sets the animation when the countdown reaches 0.
    if (moveDelay_ == 0) setAnim(path.anim);
    if (path.snap) {
        pos_ = path.firstPoint();
    } else if (path.warp) {
        warpToStop(0);
        // `warpToStop` has left the figure idle with only the path's own delay, so this sets it
        // moving and adds `delay` again.
        if (path.hasPoints()) moveToStop(1, delay);
    }
    if (path.face) setFaceLeft(*path.face == "left");
    if (path.sound) env_.speaker.play(*path.sound);
    isDead_ = path.anim.death;

    // Events come last, when the new state is complete, as a handler may replace the path at once.
    raise(dieEvent);
    raise(startEvent);
    return *this;
}

Person& Person::warpToStop(int stop) {
    if (!path_) return *this;
    pathMode_ = PathMode::IDLE;
    targetStop_ = stop;
    distAlongPath_ = path_->getDistForStop(stop);
    haveSentEndEvent_ = false;
    moveDelay_ = path_->delay;
    if (!path_->hasPoints()) return *this;

    pos_ = path_->getOnPath(distAlongPath_);
    // A point one unit back along the path gives the heading, as if the figure had just walked
    // here. The tile follows at the next `onEnterFrame`.
    prevPos_ = path_->getOnPath(distAlongPath_ - 1);
    setAnim(path_->anim, isHorizontal(pos_ - prevPos_));
    setFaceLeft(pos_.x < prevPos_.x);
    return *this;
}

// `distAlongPath_` is kept, so the figure goes on from where it is on the path.
void Person::moveToStop(int stop, double delay) {
    if (!path_) return;
    targetStop_ = stop;
    moveDelay_ = delay + path_->delay;
    pathMode_ = PathMode::MOVEONPATH;
}

void Person::onEnterFrame(double dt) {
    if (!path_) return;
    prevPos_ = pos_;

    // The frame that uses up the delay does not move the figure: 0.05 left with a `dt` of 0.1
    // becomes 0, and the first step comes a frame later.
    if (moveDelay_ > 0) {
        moveDelay_ = std::max(0.0, moveDelay_ - dt);
        if (moveDelay_ == 0) setAnim(path_->anim);
    } else if (pathMode_ != PathMode::IDLE) {
        move(path_->moveSpeed * dt);
    }
    if (pathIsWalked_) faceOrStand(dt);
    if (tile_->animated) animate(dt);
    // The hold runs during the delay too. With a hold of 0 the path does not end this way.
    if (holdCountdown_ > 0) {
        holdCountdown_ -= dt;
        if (holdCountdown_ <= 0) endPath();
    }
    tile_->setCenter(centerFor(pos_));
}

bool Person::isOffscreen() const {
    const Point at = center();
    return at.x < 0 || at.y < 0 || at.x > Layout::kBorderFullWidth || at.y > Layout::kBorderFullHeight;
}

bool Person::hitTestPoint(Point point, double margin) const {
    const Point size = env_.layout.borderPersonHitSize + Point(2 * margin, 2 * margin);
    const Rect box(-size.x / 2, -size.y / 2, size.x, size.y);
    return box.translated(center()).contains(point) || box.translated(centerFor(prevPos_)).contains(point);
}

// With the prefix "target", "waiting-line" becomes "target-line" if the library has that path;
// otherwise the id is used unchanged.
std::string Person::resolvePathId(std::string_view pathId) const {
    if (const std::size_t hyphen = pathId.find('-'); pathAltPrefix && hyphen != std::string_view::npos) {
        std::string altId = *pathAltPrefix + std::string(pathId.substr(hyphen));
        if (env_.db.pathLib.hasPath(altId)) return altId;
    }
    return std::string(pathId);
}

void Person::setAnim(const Anim& anim, bool movingHorizontal) {
    // Walking calls this on every step, so an unchanged animation must be left running, without a
    // restart or a second sound.
    if (movingHorizontal == curAnimMovingHorizontal_ && anim.id == curAnimId_) return;
    curAnimId_ = anim.id;
    curAnimMovingHorizontal_ = movingHorizontal;
    curAnimOffset_ = anim.offset;
    isDead_ = anim.death;

    const std::string& suffix = movingHorizontal ? anim.tileSuffixH : anim.tileSuffixV;
    // The horizontal suffix alone marks an idle animation, for both directions; the figure's own
    // idle suffix then replaces it.
    showSequence(anim.tileSuffixH == kIdleSuffix ? idleAnimSuffix : suffix);
    tile_->animated = anim.fpsH != 0;
    tile_->fps = movingHorizontal ? anim.fpsH : anim.fpsV;
    tile_->loop = anim.loop;
    if (anim.sound) env_.speaker.play(*anim.sound);
    if (!anim.loop) tile_->restartAnim();
}

void Person::showSequence(std::string_view suffix) {
    tile_->prefix.assign(prefix).append(suffix);
    tile_->init();
}

void Person::move(double step) {
    if (pathMode_ == PathMode::MOVEONPATH) {
        distAlongPath_ += step;
        if (distAlongPath_ >= path_->length) return endPath();
        // Caps the walk at the target stop without ending the path. On a length of 100 with 4
        // stops, target 1 holds the figure at 25 until `moveToStop` names a later one.
        distAlongPath_ = std::min(distAlongPath_, path_->getDistForStop(targetStop_));
        pos_ = path_->getOnPath(distAlongPath_);
        return;
    }
    const Point toStart = path_->firstPoint() - pos_;
    if (step > toStart.len()) {
        pos_ = path_->firstPoint();
        pathMode_ = PathMode::MOVEONPATH;
    } else {
        pos_ += toStart.normalized() * step;
    }
}

void Person::faceOrStand(double dt) {
    const Point movement = pos_ - prevPos_;
    // The limit is a square: anything up to 0.01 pixels counts as standing still.
    if (movement.lenSqr() > 0.0001) {
        setAnim(path_->anim, isHorizontal(movement));
        if (!path_->face) setFaceLeft(movement.x < 0);
        numMotionlessFrames_ = 0;
        return;
    }
    numMotionlessFrames_ = std::min(numMotionlessFrames_ + 1, kFramesBeforeStanding);
    if (numMotionlessFrames_ == kFramesBeforeStanding) stand(dt);
}

void Person::stand(double dt) {
    // Changing `curAnimId_` also makes `setAnim` see a difference at the next step, which brings
    // the walking pictures back.
    if (curAnimId_ != kIdleAnimId) {
        curAnimId_ = kIdleAnimId;
        showSequence(idleAnimSuffix);
        tile_->animated = false;
        tile_->loop = false;
    }
    if (idleFrameCountdown_ > 0) idleFrameCountdown_ -= dt;
    if (idleFrameCountdown_ <= 0 && tile_->frameCount() > 0) {
        tile_->setCurrentFrame(tile_->currentFrame() == 0 ? 1 : 0);
        idleFrameCountdown_ = 2 + 2 * rand_.random();
    }
}

void Person::animate(double dt) {
    tile_->stepAnim(dt);
    if (!tile_->animated) endPath();
}

void Person::endPath() {
    distAlongPath_ = path_->length;
    if (path_->hasPoints()) pos_ = path_->points.back();
    if (!haveSentEndEvent_ && path_->endEvent) {
        // Set before raising, as a handler that calls `setPath` clears it for the new path. A
        // figure left at the end comes through here again on later frames, and the flag keeps the
        // event from repeating.
        haveSentEndEvent_ = true;
        raise(path_->endEvent);
    }
    // The event may have changed the path, and then it is the new one's successor that counts.
    if (path_->next) setPath(*path_->next);
}

void Person::raise(std::optional<std::string> event) {
    if (event && whenEvent) whenEvent(*this, *event);
}

Point Person::centerFor(Point foot) const {
    return (foot - kFootOffset + curAnimOffset_).rounded();
}

}  // namespace kestrova
