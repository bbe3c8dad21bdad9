#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Kit.h"

// The small people of the border view: a costume on a jointed doll that faces right.

namespace kestrova::art::border {

/// Every frame of a person has this size, with the feet on row `kGroundRow` in its middle.
constexpr int kFrameWidth = 36;
constexpr int kFrameHeight = 32;
constexpr int kGroundRow = kFrameHeight / 2 + 8;

enum class Held { Nothing, Case, Lantern, Roll, SlungRifle, AimedRifle, Grenade, Charge };

struct Costume {
    Argb coat, coatLit, sleeve, legs, collar;
    /// How far the coat hangs below the hips.
    int skirt;
    /// A grid: h and H the hat, s skin, x the hair or a badge.
    std::string_view head;
    Argb hat, hatLit, accent;
    /// What is carried when the hands have nothing better to do.
    Held luggage = Held::Nothing;
    int girth = 2;
};

/// Joints, measured from the ground under the figure, with y negative upward.
struct Pose {
    Pt hip{0, -7};
    Pt neck{0, -12};
    Pt farKnee{-1, -3}, farFoot{-1, 0};
    Pt nearKnee{1, -3}, nearFoot{1, 0};
    Pt farHand{-1, -6}, nearHand{1, -6};
    Held held = Held::Nothing;
    /// Whether the costume's luggage comes along.
    bool laden = false;
};

Canvas drawFigure(const Costume& costume, const Pose& pose);
/// On its back, or on its face, along the ground.
Canvas drawLying(const Costume& costume, bool faceDown);

/// The frames of one animation, under the name that Paths.xml finds them by.
struct Sequence {
    std::string name;
    std::vector<Canvas> frames;
};
using Sequences = std::vector<Sequence>;

extern const Costume kGaugeReader;

void addPeople(Sequences& sequences);
void addVehicles(Sequences& sequences);
void addExplosives(Sequences& sequences);

/// Tongues of fire that stand on `base`; each phase is another flicker.
void drawFlames(Canvas& canvas, Pt base, int width, int height, int phase);

}  // namespace kestrova::art::border
