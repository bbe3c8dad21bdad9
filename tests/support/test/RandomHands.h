#pragma once

#include <array>
#include <vector>

#include "app/Rand.h"
#include "app/ent/HostState.h"
#include "app/ent/Input.h"

namespace kestrova {

class Ent;
class Layout;

/// Up to three fingers that wander between the things on the screen, pressing and letting go as they please, and now
/// and then a key. The same seed gives the same moves.
class RandomHands {
public:
    /// The layout must outlive the hands.
    RandomHands(const Layout& layout, int seed);

    /// The input for the next frame of that tree.
    Input& step(Ent& root);
    /// The same, but the first finger does what `guide` does, and the others interfere only rarely.
    Input& stepBeside(Ent& root, const Pointer& guide);

    bool chance(double probability) { return rand_.random() < probability; }

private:
    Input& finishStep(Ent& root, double restlessness);
    void moveFinger(Ent& root, int id, double pressChance);
    Point pickPoint(Ent& root);
    void collectAreas(Ent& parent);
    void collectControls(Ent& ent);

    const Layout& layout_;
    Rand rand_;
    Input input_;
    HostState state_;
    std::array<Point, HostState::kPointerCount> targets_;
    /// What a player would reach for, and everything else that has a size.
    std::vector<Rect> controls_;
    std::vector<Rect> scenery_;
};

/// How many frames a run of random input is to last: KESTROVA_RANDOM_FRAMES when that is set.
int randomFrameCount(int usualCount);

}  // namespace kestrova
