#pragma once

#include "kit/Kit.h"

namespace kestrova::art::border {

constexpr int kSceneWidth = 570;
constexpr int kSceneHeight = 103;
/// The first row of the ground, in front of the river's parapet.
constexpr int kGroundTop = 43;

/// Everything behind the road: the sky, the valley's sides, the dam and the river at its foot.
void drawDam(Canvas& scene);
/// The spillway's gates blown out, and the lake coming through.
void drawBreach(Canvas& scene);

}  // namespace kestrova::art::border
