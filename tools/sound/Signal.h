#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace kestrova::sound {

inline constexpr int kSampleRate = 32000;

std::size_t toSamples(double seconds);

/// A value that changes over the length of a signal: straight lines through evenly spaced points.
class Curve {
public:
    Curve(double constant) : points_{constant} {}
    Curve(std::initializer_list<double> points) : points_(points) {}
    explicit Curve(std::vector<double> points);

    /// `progress` runs from 0 to 1.
    double at(double progress) const;

private:
    std::vector<double> points_;
};

/// A stretch of mono sound. Every operation changes it in place and returns it, so that a recipe reads as a chain.
/// Times are in seconds and frequencies in hertz.
class Signal {
public:
    Signal() = default;

    /// Silence.
    explicit Signal(double seconds) : samples(toSamples(seconds)) {}

    double seconds() const;
    double peak() const;

    /// Mixes in another signal from the given time on, growing to hold it.
    Signal& add(double at, const Signal& other, double gain = 1);

    Signal& gain(double factor);

    /// Scales to a peak of 1, so that the gains of a mix mean the same whatever filtering went before.
    Signal& normalise();

    /// Multiplies by an envelope.
    Signal& shape(const Curve& envelope);

    /// Dies away, to 1/e in the given time.
    Signal& decay(double time);

    /// Ramps in from silence at the start and out to silence at the end.
    Signal& fade(double in, double out);

    /// Makes the level flutter; at a depth of 1 it touches silence.
    Signal& tremolo(const Curve& rate, double depth);

    Signal& lowPass(const Curve& cutoff, double q = 0.707);
    Signal& highPass(const Curve& cutoff, double q = 0.707);
    Signal& bandPass(const Curve& centre, double q);

    /// Overdrives, as a cheap loudspeaker does.
    Signal& drive(double amount);

    /// Plays faster and higher, or slower and lower.
    Signal& speed(double factor);

    /// Adds a space that rings for the given time, and grows by that time.
    Signal& reverb(double time, double wet);

    /// Adds three ever duller repeats, as from the wall of the dam.
    Signal& echo(double delay, double feedback);

    /// Cuts to a length and mixes what hung over into the start: a loop for material that dies away.
    Signal& wrap(double length);

    /// Blends the last seconds into the first and drops them: a loop for material that goes on.
    Signal& crossfadeLoop(double overlap);

    std::vector<float> samples;
};

enum class Wave { Sine, Saw, Square };

Signal tone(double seconds, const Curve& pitch, Wave wave = Wave::Sine);

/// One way in which a struck thing vibrates.
struct Partial {
    double ratio;  ///< of the fundamental frequency
    double level;
    double life;  ///< as a share of the fundamental's decay time
};

/// A struck or plucked body: partials that start together and die away at their own rates.
Signal ring(double pitch, double decayTime, std::initializer_list<Partial> partials);

}  // namespace kestrova::sound
