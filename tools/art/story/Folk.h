#pragma once

#include "story/Scenery.h"

namespace kestrova::art::scene {

enum class Pose { Stand, Walk, Push, Hold, Reach, Sit, Slump, Huddle };
enum class Wear { Hair, Cap, Hat, Scarf };

/// Somebody seen from the side, from 8 to about 90 pixels tall. A scarf goes with a skirt.
struct Person {
    int height;
    Argb coat;
    Pose pose = Pose::Stand;
    Wear wear = Wear::Hair;
    int facing = 1;  ///< 1 for right, -1 for left.
};

constexpr Argb kInspectorsCoat = kRiver.mid;

/// Puts the feet at (x, y), or for a sitter the floor beneath the seat. Returns where the near hand is.
Pt person(Canvas& scene, int x, int y, const Person& who);

/// One of the crowd, dressed by the seed.
Person anybody(int height, Pose pose, int facing, int seed);

/// People strung out between two places, shrinking from the first height to the second; the far end is drawn first.
void procession(Canvas& scene, Pt near, Pt far, int count, int nearHeight, int farHeight, Pose pose, int facing);

/// A lit storm lantern that hangs from `handle`.
void lantern(Canvas& scene, Pt handle, int size);

/// A two-wheeled cart piled with a household; the shafts point left, and the wheel stands on (x, y).
void ladenCart(Canvas& scene, int x, int y, int size);

}  // namespace kestrova::art::scene
