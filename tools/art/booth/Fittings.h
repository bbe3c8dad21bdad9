#pragma once

#include "kit/Kit.h"

// What the booth's furniture has in common: it was a sluice-keeper's hut, and is made of the same painted iron.

namespace kestrova::art {

/// The green enamel of every machine in the booth.
constexpr Ramp kEnamel{0xFF17211D, 0xFF2B3B33, 0xFF415648, 0xFF5E7560, 0xFF869A7D};

/// A worn enamelled casing with a rivet in each corner that has room for one.
void drawCasing(Canvas& canvas, Box box, int seed);
void drawRivet(Canvas& canvas, int x, int y);
/// A lit window for one of the console's read-outs.
void drawReadout(Canvas& canvas, Box box);
/// Amber and black warning stripes.
void drawHazard(Canvas& canvas, const Shape& shape);

}  // namespace kestrova::art
