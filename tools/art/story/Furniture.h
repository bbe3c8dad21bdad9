#pragma once

#include "story/Scenery.h"

namespace kestrova::art::scene {

/// A new scene: a wall, panelled up to a third of its height, over a floor whose boards run towards the viewer.
Canvas room(Argb wall, Argb panelling, const Ramp& floor, int floorY);
void window(Canvas& scene, Box glass, const Canvas& view);

/// Planks with their grain running across.
void planks(Canvas& scene, const Shape& area, const Ramp& wood, int width);
/// A table whose top fills `top`, in perspective, and whose legs reach `floorY`.
void table(Canvas& scene, Box top, int floorY, const Ramp& wood);
/// A chair from the side, scaled for a sitter `height` tall whose place is (x, y).
void chair(Canvas& scene, int x, int y, int height, int facing);
/// A lamp that hangs from the top of the scene.
void pendant(Canvas& scene, int x, int y, bool lit);
/// A pile of files that stands on (x, y).
void files(Canvas& scene, int x, int y, int width, int count);

/// Lays a thing down at an angle, with its shadow.
void lay(Canvas& scene, const Canvas& thing, int x, int y, double degrees);

}  // namespace kestrova::art::scene
