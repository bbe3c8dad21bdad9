#pragma once

#include <vector>

#include "kit/Kit.h"

/// The pictures of the intro and the endings. A scene is painted back to front in daylight colours, then darkened,
/// and its lamps are lit last.
namespace kestrova::art::scene {

constexpr int kWidth = 240;
constexpr int kHeight = 160;

constexpr Ramp kMeadow{0xFF26382A, 0xFF42593A, 0xFF677F48, 0xFF8FA45C, 0xFFBFC582};
constexpr Ramp kMud{0xFF3A322A, 0xFF5A4E3E, 0xFF7C6E56, 0xFF9E9072, 0xFFC0B494};
constexpr Ramp kLake{0xFF1C2E33, 0xFF2F4A4E, 0xFF4C6E6E, 0xFF7FA09A, 0xFFD0E0D6};

/// A new scene whose sky runs through the tones down to `horizon`.
Canvas sky(const std::vector<Argb>& tones, int horizon);
void clouds(Canvas& scene, Box area, int count, Argb lit, Argb shaded, int seed);
void stars(Canvas& scene, int horizon);
void snowfall(Canvas& scene, double density);
void gull(Canvas& scene, int x, int y, int span, Argb colour);
/// Puffs that swell as they drift from one place to the other.
void smoke(Canvas& scene, Pt from, Pt to, double radius, Argb colour);
void mist(Canvas& scene, int y, int depth, Argb colour, int seed);

/// Everything below a smooth skyline.
Shape land(const Points& skyline);
/// A distant range, with light on its left slopes and snow above `snowLine`.
void mountains(Canvas& scene, int y, int relief, Argb colour, int snowLine, int seed);
/// Fills ground with `body` and lays patches and a lit edge of `accent` on it.
void ground(Canvas& scene, const Shape& area, Argb body, Argb accent, int seed);
void tufts(Canvas& scene, const Shape& area, Argb colour, int seed);

/// Trees stand on (x, y).
void fir(Canvas& scene, int x, int y, int height, Argb body, Argb lit);
void firs(Canvas& scene, const Shape& area, double density, int height, Argb body, Argb lit);
void tree(Canvas& scene, int x, int y, int radius, const Ramp& leaves);
void bareTree(Canvas& scene, int x, int y, int height, Argb colour);

/// Calm water that mirrors what stands above `shore`.
void stillWater(Canvas& scene, const Shape& area, int shore, Argb colour, Argb glint);
void floodWater(Canvas& scene, const Shape& area, const Ramp& water);
void fallingWater(Canvas& scene, const Shape& area, const Ramp& water);
/// A bank of spray or dust.
void billows(Canvas& scene, Box area, const Ramp& tones, int seed);

/// A pool of light in three steps.
void glow(Canvas& scene, Pt centre, Pt radii, double strength, Argb colour = kAmber.light);
/// Darkness that closes in, in steps, outside the ellipse.
void gloom(Canvas& scene, Pt centre, Pt radii, double strength, Argb colour = kNight.deep);
void nightfall(Canvas& scene, double amount);
void castShadow(Canvas& scene, const Shape& shadow);

}  // namespace kestrova::art::scene
