#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Geometry.h"
#include "data/story/Path.h"
#include "play/day/border/CustomTile.h"

namespace kestrova {

class Rand;
struct EntEnv;

/// Anything that moves outside the booth, on foot or on wheels. It follows one path of Paths.xml at a time, shows that
/// path's animation and reports its events. Positions are in pixels of the unscaled border picture.
class Person {
public:
    static constexpr std::string_view kIdleSuffix = "-Idle";

    /// It stays off the picture until it is given a path.
    Person(EntEnv& env, Rand& rand, Atlas& atlas, std::string id, std::string prefix,
           std::string_view idleAnimSuffix = kIdleSuffix);
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    /// The handler may give this figure, or any other, a new path.
    std::function<void(Person&, const std::string& event)> whenEvent;
    std::string id;
    /// How the names of its pictures in the atlas begin.
    const std::string prefix;
    std::string idleAnimSuffix;
    /// Tried in place of what comes before the first hyphen of every path id.
    std::optional<std::string> pathAltPrefix;

    /// Stands it out of step with its neighbours.
    void initRandomIdle();

    /// The stops divide the path into equal stretches. Throws when there is no such path.
    Person& setPath(std::string_view pathId, int pathNumStops = 1, double delay = 0);
    /// On a path without points it stays where it is.
    Person& warpToStop(int stop);
    void moveToStop(int stop, double delay = 0);
    void onEnterFrame(double dt);

    /// Empty before the first path.
    std::string_view pathId() const { return path_ ? std::string_view(path_->id) : std::string_view(); }
    double distAlongPath() const { return distAlongPath_; }
    /// "idle" once it has stood still.
    const std::string& curAnimId() const { return curAnimId_; }
    /// For as long as it shows a death animation.
    bool isDead() const { return isDead_; }
    bool isOffscreen() const;
    bool isOnscreenAndAlive() const { return !isOffscreen() && !isDead_; }
    /// A fast figure is also hit where it was a frame ago. The margin widens the box on every side.
    bool hitTestPoint(Point point, double margin = 0) const;

    Point center() const { return tile_->center(); }
    double getDistTo(const Person& other) const { return center().distTo(other.center()); }
    Point foot() const { return pos_; }
    void setFoot(Point foot) { pos_ = foot; }
    bool faceLeft() const { return tile_->mirror; }
    void setFaceLeft(bool left) { tile_->mirror = left; }
    bool visible() const { return tile_->visible; }
    void setVisible(bool visible) { tile_->visible = visible; }
    const CustomTile& tile() const { return *tile_; }

private:
    enum class PathMode { IDLE, MOVEONPATH, MOVINGTOPATH };

    std::string resolvePathId(std::string_view pathId) const;
    void setAnim(const Anim& anim, bool movingHorizontal = true);
    void showSequence(std::string_view suffix);
    void move(double step);
    void faceOrStand(double dt);
    void stand(double dt);
    void animate(double dt);
    void endPath();
    /// By value, as the handler may replace the path that holds the text.
    void raise(std::optional<std::string> event);
    Point centerFor(Point foot) const;

    EntEnv& env_;
    Rand& rand_;
    std::shared_ptr<CustomTile> tile_;

    std::optional<Path> path_;
    PathMode pathMode_ = PathMode::IDLE;
    /// Whether it turns with its steps on this path, and stands at ease between them.
    bool pathIsWalked_ = false;
    double distAlongPath_ = 0;
    int targetStop_ = 0;
    double moveDelay_ = 0;
    double holdCountdown_ = 0;
    bool haveSentEndEvent_ = false;
    Point pos_{-100, -100};
    Point prevPos_ = pos_;

    std::string curAnimId_;
    bool curAnimMovingHorizontal_ = false;
    Point curAnimOffset_;
    bool isDead_ = false;
    int numMotionlessFrames_ = 0;
    double idleFrameCountdown_ = 0;
};

}  // namespace kestrova
