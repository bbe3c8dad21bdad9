#pragma once

#include <cstdint>
#include <string_view>

#include "sound/Signal.h"

namespace kestrova::sound {

/// The raw noises of everyday materials, from which the effects are mixed. Each comes at a peak of about 1, and no two
/// calls give quite the same sound; but the whole series follows from the seed.
class Foley {
public:
    explicit Foley(std::string_view seed);

    double between(double low, double high);

    /// White noise.
    Signal noise(double seconds);

    /// A band of noise, soft at both ends: air, cloth, anything that slides.
    Signal hiss(double seconds, const Curve& centre, double q, const Curve& envelope);

    /// Scattered tiny snaps: paper fibres, gravel, rubble.
    Signal crackle(double seconds, const Curve& perSecond, double centre);

    /// A sheet of paper being bent.
    Signal rustle(double seconds, double centre, const Curve& envelope);

    /// A small hard contact, as in a switch.
    Signal click(double centre);

    /// Something heavy meeting something soft.
    Signal thud(double pitch, double decayTime);

    /// A tap on wood.
    Signal knock(double pitch);

    /// Struck steel.
    Signal clank(double pitch, double decayTime);

    Signal bell(double pitch, double decayTime);

    /// Pieces of steel striking one another at a rate: a ratchet, slats, the links of a chain.
    Signal rattle(double seconds, const Curve& perSecond, double pitch, double decayTime);

    /// A dry hinge or a rope under load, slipping at a rate.
    Signal creak(double seconds, const Curve& slipsPerSecond, double resonance);

    /// Boots on boards, one footfall for each `stride` seconds.
    Signal steps(double seconds, double stride);

    /// A voice gliding through the given vowels, out of "aeiou".
    Signal voice(double seconds, const Curve& pitch, std::string_view vowels);

    /// A piston engine.
    Signal engine(double seconds, const Curve& firingsPerSecond, double brightness);

    /// An explosion, from its crack to the end of its rumble.
    Signal blast(double seconds, double brightness);

    Signal wind(double seconds, double centre);

    /// Running water with bubbles in it.
    Signal water(double seconds);

    /// A curve that strays at random between two values.
    Curve wander(int points, double low, double high);

private:
    std::uint32_t state_ = 0;
};

}  // namespace kestrova::sound
