#pragma once

#include "kit/Kit.h"

namespace kestrova::art {

/// A black plate with clipped corners and a line round it, like the enamel signs along the dam.
inline Canvas darkPlate(int width, int height, Argb edge = kMoss, Argb ground = kBlack) {
    const Shape shape = roundRect(0, 0, width, height, 2);
    return Canvas(width, height).fill(shape, ground).fill(shape.border(), edge);
}

/// Both looks of a button that shows a sign: pressed, its colours change places.
inline Canvas signButton(int width, int height, const Shape& sign, Argb ink = kMoss, Argb ground = kBlack) {
    return stacked(
        {darkPlate(width, height, ink, ground).fill(sign, ink), darkPlate(width, height, ink, ink).fill(sign, ground)});
}

/// Both looks of a button that the game writes on in white.
inline Canvas blankButton(int width, int height, Argb edge = kMoss, Argb ground = kBlack) {
    return stacked({darkPlate(width, height, edge, ground), darkPlate(width, height, kChalk, kRiver.mid)});
}

/// The hand wheel of a sluice valve.
inline Shape valveWheel(Pt centre, double radius) {
    Shape wheel = ring(centre, radius, 2) | disc(centre, 2);
    for (int spoke = 0; spoke < 8; ++spoke)
        wheel |= line(centre, polar(centre, radius + (spoke % 2 ? 2.5 : 2), 45 * spoke));
    return wheel;
}

}  // namespace kestrova::art
