/*
 * Paints the large natural parts of a scene: sky and weather, land, trees, water, and the light or
 * darkness over them. A picture usually starts with sky, which makes the canvas; the other
 * painters change the canvas they are handed, while land only returns an outline to fill. Order
 * matters, because stillWater copies what is already there, and glow, gloom and nightfall blend
 * with it. Scatter comes from seeds or coordinates, so moving an object can change its pattern.
 */
#include "story/Scenery.h"

#include <algorithm>
#include <cmath>

#include "kit/Spline.h"

namespace kestrova::art::scene {
namespace {

/// `level` as a whole number, with a narrow dithered seam between one step and the next.
int stepped(int x, int y, double level) {
    // Stretches the fraction about its middle, so the amount given to ditherAt climbs from 0 to 1
    // between fractions of about 0.36 and 0.64. A level of 1.2 gives -0.55 and 1.8 gives 1.55,
    // both outside the seam; 1.5 gives an even 0.5.
    constexpr double kSharpness = 3.5;
    // floor, not a cast: glow and gloom pass negative levels, which a cast would round up towards
    // zero.
    const double below = std::floor(level);
    return static_cast<int>(below) + ditherAt(x, y, 0.5 + (level - below - 0.5) * kSharpness);
}

// Distance from the centre measured in radii: 0 in the middle, 1 on the ellipse, 2 at twice its
// size. Both radii are divisors and must not be zero.
double reach(int x, int y, Pt centre, Pt radii) {
    return std::hypot((x - centre.x) / radii.x, (y - centre.y) / radii.y);
}

// Draws a limb, then two shorter ones from its tip. Children keep 0.6 to 0.8 of the length, so the
// recursion must fall below 3.5 and stop; that last twig is still drawn, as the test follows the
// line.
void branch(Canvas& scene, Pt from, double length, double degrees, Argb colour, Dice& dice) {
    const Pt to = polar(from, length, degrees);
    scene.line(from, to, colour, 1 + static_cast<int>(length / 8));
    if (length < 3.5) return;
    for (int side : {-1, 1}) {
        // Rolled in its own statement so the turn comes before the length. As two arguments of one
        // call, their order would be unspecified and the tree could change.
        const int turn = side * dice.between(12, 36);
        branch(scene, to, length * (0.6 + 0.2 * dice.unit()), degrees + turn, colour, dice);
    }
}

}  // namespace

// The last tone also fills the canvas below the horizon, so `tones` must not be empty.
Canvas sky(const std::vector<Argb>& tones, int horizon) {
    Canvas scene(kWidth, kHeight, tones.back());
    return scene.bands(rect(0, 0, kWidth, horizon), tones);
}

void clouds(Canvas& scene, Box area, int count, Argb lit, Argb shaded, int seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const int length = dice.between(34, 64);
        // Clouds are dealt evenly across the area, then nudged so they do not line up. A count of
        // zero skips the loop and this division.
        const int x = area.x + area.w * i / count + dice.between(-16, 4);
        const int y = area.y + dice.between(0, area.h);
        Shape cloud = roundRect(x - 6, y - 2, length + 14, 3, 1);
        for (int along = 6; along < length - 4; along += 7) {
            // The distance to the nearer end sets the swell, so the cloud bulges in the middle.
            const double swell = std::min(along, length - along) * (0.15 + 0.2 * dice.unit());
            cloud |= disc({x + along, y - 1}, 2 + swell);
        }
        // Cuts off whatever hangs below row y, which gives the cloud its flat base.
        cloud &= rect(-40, -40, 2 * kWidth, y + 41);
        scene.fill(cloud, lit).fill(cloud.rim(3, 2), shaded);
    }
}

void stars(Canvas& scene, int horizon) {
    const Shape night = rect(0, 0, kWidth, horizon);
    scene.fill(night.speckled(0.006, 8), kNight.light).fill(night.speckled(0.002, 9), kSnow.light);
}

void snowfall(Canvas& scene, double density) {
    // Near flakes are a sixth as dense but doubled both ways into 2 by 2 blocks and painted solid;
    // far ones stay single, tinted pixels.
    const Shape near = scene.all().speckled(density / 6, 12);
    scene.tint(scene.all().speckled(density, 11), kSnow.pale, 0.6);
    scene.fill(near.repeated(2, 1, 0).repeated(2, 0, 1), kSnow.pale);
}

// `span` is the reach of one wing; the other is its mirror image about x.
void gull(Canvas& scene, int x, int y, int span, Argb colour) {
    const Shape wing = stroke({{x, y}, {x + span * 0.45, y - span * 0.35}, {x + span, y - span * 0.15}}, 1 + span / 5,
                              1 + span / 7, 1);
    scene.fill(wing.symmetric(x), colour);
}

void smoke(Canvas& scene, Pt from, Pt to, double radius, Argb colour) {
    constexpr int kPuffs = 14;
    Shape plume;
    for (int i = 0; i < kPuffs; ++i) {
        const double age = static_cast<double>(i) / kPuffs;
        // Sideways drift grows as age to the power 1.5 while the climb is linear, so the plume
        // rises first and bends over later: at half age it is halfway up but only 0.35 across.
        const Pt at{from.x + (to.x - from.x) * age * std::sqrt(age),
                    from.y + (to.y - from.y) * age + 2 * std::sin(i * 1.9) * age};
        plume |= disc(at, 1 + radius * age);
    }
    scene.tint(plume, colour, 0.45).tint(plume.rim(-2, -2), colour, 0.5);
}

void mist(Canvas& scene, int y, int depth, Argb colour, int seed) {
    scene.paint(rect(0, y - depth, kWidth, 2 * depth), [=](int px, int py, Argb old) {
        // Full at row y and nothing at `depth` rows either way. The noise can lift it to 4.2, so
        // the step is capped at 3, a mix of 0.66.
        const double thickness =
            (1 - std::abs(py - y) / static_cast<double>(depth)) * (0.8 + 3.4 * smoothNoise(px, py, 60, 5, seed));
        return mix(old, colour, 0.22 * std::clamp(stepped(px, py, thickness), 0, 3));
    });
}

// Closes the curve 4 rows below the canvas. The land is only as wide as the skyline, which must
// not be empty; callers run it past the canvas edges to hide the ends.
Shape land(const Points& skyline) {
    Points outline = spline(skyline, false);
    outline.emplace_back(skyline.back().x, kHeight + 4);
    outline.emplace_back(skyline.front().x, kHeight + 4);
    return polygon(outline);
}

void mountains(Canvas& scene, int y, int relief, Argb colour, int snowLine, int seed) {
    const auto height = [=](int x) {
        // Folds the noise so that 0.5 becomes a peak of 1 and both 0 and 1 become valleys, which
        // makes sharp ridges instead of round hills.
        const double peaks = 1 - std::abs(2 * smoothNoise(x, 0, 44, 1, seed) - 1);
        return relief * (0.8 * peaks + 0.2 * smoothNoise(x, 0, 9, 1, seed + 1));
    };
    scene.paint(scene.all(), [&](int px, int py, Argb old) {
        const double depth = py - (y - height(px));
        if (depth < 0) return old;
        // Shifts the point where the slope is judged by up to 3.5 pixels, for ragged light and
        // shade. The shift fades to nothing at the ridge, so the light there agrees with the
        // outline.
        const int slope = px + static_cast<int>(7 * (smoothNoise(px, py, 9, 5, seed) - 0.5) * std::min(1.0, depth / 5));
        const bool lit =
            height(slope + 2) > height(slope - 2) && depth < relief * (0.3 + 0.6 * smoothNoise(px, py, 5, 9, seed));
        if (py < snowLine + 12 * (smoothNoise(px, py, 4, 12, seed) - 0.5))
            return mix(colour, kSnow.pale, lit ? 0.9 : 0.45);
        return lit ? mix(colour, kChalk, 0.13) : colour;
    });
}

void ground(Canvas& scene, const Shape& area, Argb body, Argb accent, int seed) {
    scene.fill(area, body).fill(area.blotched(0.25, 22, 3, seed), mix(body, accent, 0.5));
    scene.fill(area.rim(0, -4).dithered(0.5), mix(body, accent, 0.5)).fill(area.rim(0, -1), accent);
}

void tufts(Canvas& scene, const Shape& area, Argb colour, int seed) {
    const Shape roots = area.speckled(0.012, seed);
    scene.fill(roots.repeated(3, 0, -1) | roots.moved(2, 0).repeated(2, 1, -1) | roots.moved(-2, -1), colour);
}

void fir(Canvas& scene, int x, int y, int height, Argb body, Argb lit) {
    // At least 3, because the row width below divides by tier - 1.
    const int tier = std::max(3, height / 7);
    scene.rect(x - height / 40, y - height / 5, 1 + height / 20, height / 5 + 1, body);
    for (int row = 0; row < height * 9 / 10; ++row) {
        // Widens down the tree and, within a tier, from 0.55 to 1.15 of that. At height 48 a tier
        // is 6 rows: row 41 ends one with a half width of 12, and row 42 starts the next with 6.
        const int half = static_cast<int>(row * 0.26 * (0.55 + 0.6 * (row % tier) / (tier - 1)) + 0.4);
        scene.hline(x - half, y - height + row, 2 * half + 1, body);
        if (row % tier < tier - 1) scene.hline(x - half, y - height + row, (half + 1) / 2, lit);
    }
}

void firs(Canvas& scene, const Shape& area, double density, int height, Argb body, Argb lit) {
    area.speckled(density, height).forEach([&](int x, int y) {
        fir(scene, x, y, static_cast<int>(height * (0.7 + 0.6 * noise(x, y, 1))), body, lit);
    });
}

void tree(Canvas& scene, int x, int y, int radius, const Ramp& leaves) {
    // Nine clumps, the last one in the middle. The others start opposite bearing 315 and close in
    // on it from alternating sides, so the lit clumps overlap the shaded ones.
    const Pt middle{x, y - radius * 1.5};
    castShadow(scene, ellipse(x - radius / 2, y - radius / 6, 2 * radius, 2 + radius / 3));
    scene.line({x, y}, middle, kWood.dark, 1 + radius / 5);
    Dice dice(x + y);
    for (int i = 0; i < 9; ++i) {
        const Pt at = i == 8
                          ? middle
                          : polar(middle, radius * (0.5 + 0.2 * dice.unit()), 315 + (i % 2 ? 1 : -1) * (180 - i * 22));
        const Shape clump = disc(at, radius * 0.5).frayed(radius > 8 ? 2 : 0, i);
        const bool sunny = at.x + at.y <= middle.x + middle.y;
        scene.fill(clump, sunny ? leaves.mid : leaves.dark)
            .fill(clump.rim(1, 1 + radius / 9), sunny ? leaves.dark : leaves.deep);
        scene.fill(clump.rim(-1 - radius / 7, -1 - radius / 5).speckled(0.7, i), sunny ? leaves.light : leaves.mid);
    }
}

void bareTree(Canvas& scene, int x, int y, int height, Argb colour) {
    Dice dice(x);
    branch(scene, {x, y}, height * 0.34, 2, colour, dice);
}

void stillWater(Canvas& scene, const Shape& area, int shore, Argb colour, Argb glint) {
    // The mirror reads from a copy, because paint overwrites the canvas as it goes. Whatever
    // should be reflected must be painted before this call.
    const Canvas above = scene;
    scene.paint(area, [&](int x, int y, Argb) {
        // One sway for a whole row, at most half a pixel at the shore and 3 pixels from 35 rows
        // down.
        const int sway = static_cast<int>(std::lround((noise(0, y, 3) - 0.5) * std::min(6.0, 1 + (y - shore) / 7.0)));
        // The row at `shore` mirrors the one just above it. Sources outside the canvas are clamped
        // to its edge pixels.
        return mix(above.at(std::clamp(x + sway, 0, above.width() - 1), std::max(0, 2 * shore - y - 1)), colour, 0.5);
    });
    scene.tint(area.blotched(0.13, 14, 1, 5).striped(0, 1, 2), glint, 0.4).tint(area.rim(0, -1), glint, 0.4);
}

void floodWater(Canvas& scene, const Shape& area, const Ramp& water) {
    const Shape crests = area.blotched(0.24, 11, 2.2, 7);
    scene.fill(area, water.dark).fill(area.blotched(0.35, 30, 4, 6), mix(water.dark, water.deep, 0.6));
    scene.fill(crests, water.mid).fill(crests.rim(0, -1).blotched(0.5, 9, 9, 2) | area.rim(0, -1), water.light);
}

void fallingWater(Canvas& scene, const Shape& area, const Ramp& water) {
    scene.fill(area, water.light).fill(area.blotched(0.25, 1.6, 22, 4) | area.rim(2, 0), water.mid);
    scene.fill(area.blotched(0.4, 2, 16, 8), water.pale).fill(area.grown(3).speckled(0.07, 3), water.pale);
}

void billows(Canvas& scene, Box area, const Ramp& tones, int seed) {
    Dice dice(seed);
    const int count = 10 + area.w;
    for (int i = 0; i < count; ++i) {
        const double down = static_cast<double>(i) / count;
        // Puffs run from top to bottom, and their spread grows from 0.4 of the width to nearly all
        // of it, so the bank fans out and lower puffs cover higher ones.
        const double x = area.centreX() + (dice.unit() - 0.5) * area.w * (0.4 + 0.6 * down);
        const Shape puff = disc({x, area.y + down * area.h}, 1 + area.h * (0.08 + 0.2 * dice.unit())).frayed(1, i);
        scene.fill(puff.grown(4).speckled(0.04, i), tones.pale);
        scene.fill(puff.fadedDown(1.6, 0.3), dice.chance(down) ? tones.mid : tones.light)
            .fill(puff.rim(-1, -2), tones.pale);
    }
}

void glow(Canvas& scene, Pt centre, Pt radii, double strength, Argb colour) {
    scene.paint(scene.all(), [=](int x, int y, Argb old) {
        // The seams lie at one third, two thirds and the whole of the radii. The steps mix in a
        // sixth, a half and all of `strength`.
        const int level = std::clamp(stepped(x, y, 0.5 + 3 * (1 - reach(x, y, centre, radii))), 0, 3);
        return level == 0 ? old : mix(old, colour, strength * level * (level + 1) / 12);
    });
}

void gloom(Canvas& scene, Pt centre, Pt radii, double strength, Argb colour) {
    scene.paint(scene.all(), [=](int x, int y, Argb old) {
        return mix(old, colour,
                   strength * std::clamp(stepped(x, y, 0.5 + 3 * (reach(x, y, centre, radii) - 1)), 0, 3) / 3);
    });
}

void nightfall(Canvas& scene, double amount) {
    scene.tint(scene.all(), kNight.dark, amount);
}

void castShadow(Canvas& scene, const Shape& shadow) {
    scene.tint(shadow, kNight.deep, 0.28);
}

}  // namespace kestrova::art::scene
