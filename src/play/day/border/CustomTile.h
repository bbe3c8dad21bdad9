#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/vis/Atlas.h"

namespace kestrova {

/// A chip that plays a sequence: every picture of its atlas whose name begins with `prefix`.
class CustomTile : public Chip {
public:
    CustomTile(Atlas& atlas, std::string prefix, double fps = 18);

    /// Raised each time the sequence reaches its end.
    std::function<void(CustomTile&)> onComplete;
    /// Call `init` after changing it.
    std::string prefix;
    double fps;
    bool loop = true;
    bool animated = true;

    /// Looks the sequence up and shows its first picture. Without a sequence that is the atlas's first.
    void init();
    void stepAnim(double dt);
    void restartAnim();

    int frameCount() const { return static_cast<int>(frames_->size()); }
    int currentFrame() const;
    void setCurrentFrame(int frame);

    Point center() const { return {x, y}; }
    void setCenter(Point center);

private:
    void showFrame(int frame);

    double frame_ = 0;
    const std::vector<int>* frames_ = nullptr;
};

}  // namespace kestrova
