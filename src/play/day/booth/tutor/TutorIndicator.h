#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Geometry.h"

namespace kestrova {

class Drawer;
class Sprite;
struct EntEnv;

/// An animated picture that shows the player where to touch. It waits a while first, for he may need no telling.
class TutorIndicator {
public:
    struct Picture {
        /// Holds the frames from top to bottom.
        std::string_view filename;
        int frameCount = 1;
        double secondsPerFrame = 0.5;
        /// The point of a frame that is put on the focus; the middle of its bottom edge when none is given.
        std::optional<Point> frameOrigin = std::nullopt;
    };

    TutorIndicator(EntEnv& env, const Picture& picture, Point focus = {});

    Point focus() const { return focus_; }
    void setFocus(Point focus);

    /// It disappears until then.
    void showAfterDelay(double delay);
    void hide() { visible_ = false; }
    bool isShowing() const;

    /// Once per frame: chimes as the picture appears.
    void step();
    void draw(Point hostPos, Drawer& drawer) const;

private:
    EntEnv& env_;
    std::vector<std::shared_ptr<Sprite>> frameSprites_;
    Point frameOrigin_;
    Point focus_;
    double secondsPerFrame_;
    bool visible_ = false;
    double showStartTime_ = 0;
};

}  // namespace kestrova
