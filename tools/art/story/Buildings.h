#pragma once

#include "story/Scenery.h"

namespace kestrova::art::scene {

/// A cottage with its gable on the left; `walls` is the whole of it below the eaves.
void house(Canvas& scene, Box walls, const Ramp& plaster, const Ramp& roof, Argb windows = kUmber);
/// The same with its roof gone.
void ruin(Canvas& scene, Box walls, const Ramp& stone);
/// Ennet's church, whose tower, `size` wide, stands on (x, y).
void church(Canvas& scene, int x, int y, int size, const Ramp& stone, const Ramp& roof);
/// Ennet's lock seen from below, with its gates across `gates`.
void lock(Canvas& scene, Box gates, const Ramp& stone, const Ramp& timber);

/// A resettlement block whose windows are `pitch` apart. Returns its windows, for `lightWindows`.
Shape flats(Canvas& scene, Box front, int pitch);
/// Lights about `share` of them, if they are still in view.
void lightWindows(Canvas& scene, const Shape& windows, double share);

/// The downstream face, with the spillway in its middle.
void dam(Canvas& scene, Box face);
/// The wooded sides of the gorge, which hide the ends of a dam that spans the scene.
void gorge(Canvas& scene, int crest, int foot, int floorWidth);
void crestLamps(Canvas& scene, Box face);

/// The booth and its barrier, standing on (x, y). Returns its window.
Box booth(Canvas& scene, int x, int y, int height);
void lightBooth(Canvas& scene, Box window);

/// Courses of stone or tile over whatever colour is there.
void masonry(Canvas& scene, const Shape& wall, int length, int course);

}  // namespace kestrova::art::scene
