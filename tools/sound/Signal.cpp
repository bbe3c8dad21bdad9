/*
 * Generates mono sound at 32000 samples a second and reshapes it in place. tone and ring create
 * signals; the Signal methods then rewrite the samples and return the same object. The order of a
 * chain matters, because curves are stretched over the length that a signal has at that moment.
 * Filters and delay lines keep their state for one call only, so each call starts from rest.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace kestrova::sound {
namespace {

constexpr double kPi = std::numbers::pi;
// This is 14400 Hz, kept below half the sample rate because the tangent in filter grows without
// bound there.
constexpr double kHighestPitch = kSampleRate * 0.45;

/// Keeps a dying feedback loop out of the denormal range, where arithmetic is very slow.
constexpr float kFloor = 1e-18F;

double progress(std::size_t index, const std::vector<float>& samples) {
    return double(index) / double(samples.size());
}

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable while its frequency sweeps.
void filter(std::vector<float>& samples, Band band, const Curve& frequency, double q) {
    // Retuning every half millisecond saves a tangent and a curve lookup for most samples. The
    // first pass always retunes, so g and norm are set before use.
    constexpr std::size_t kRetuneEvery = 16;
    const double damping = 1 / q;
    double g = 0, norm = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            g = std::tan(kPi * std::min(frequency.at(progress(i, samples)), kHighestPitch) / kSampleRate);
            norm = 1 / (1 + g * (g + damping));
        }
        // Solves the feedback loop for the current sample without a delay, which is what norm is
        // for. At 8000 Hz g is 1, and with q at 0.707 norm is about 0.29.
        const double high = (samples[i] + kFloor - (g + damping) * bandState - lowState) * norm;
        const double middle = g * high + bandState;
        const double low = g * middle + lowState;
        bandState = g * high + middle;
        lowState = g * middle + low;
        samples[i] = float(band == Band::Low ? low : band == Band::High ? high : middle * damping);
    }
}

void addComb(const std::vector<float>& dry, std::vector<float>& wet, double delay, double ringTime) {
    constexpr float kDullness = 0.35F;
    // After ringTime the echoes have fallen to a thousandth: a delay of 0.0253 with a ring of 1.7
    // gives about 0.90 for each pass.
    const auto feedback = float(std::pow(0.001, delay / ringTime));
    std::vector<float> line(toSamples(delay));
    float smoothed = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i) {
        wet[i] += line[slot];
        // Averaging inside the loop dulls the sound further on each pass, so high tones die sooner
        // than low ones.
        smoothed = line[slot] + (smoothed - line[slot]) * kDullness;
        line[slot] = dry[i] + smoothed * feedback + kFloor;
        if (++slot == line.size()) slot = 0;
    }
}

// An all-pass stage: it smears the sound in time but leaves the balance of its frequencies as it
// was.
void diffuse(std::vector<float>& samples, double delay) {
    constexpr float kFeedback = 0.6F;
    std::vector<float> line(toSamples(delay));
    std::size_t slot = 0;
    for (float& sample : samples) {
        const float stored = sample + line[slot] * kFeedback;
        sample = line[slot] - stored * kFeedback;
        line[slot] = stored;
        if (++slot == line.size()) slot = 0;
    }
}

/// A sawtooth with its jump rounded off, which keeps high notes from aliasing.
double saw(double phase, double step) {
    const double raw = 2 * phase - 1;
    // The step is the phase covered by one sample. The correction brings both sides of the jump to
    // 0, where the raw wave leaps from 1 to -1.
    if (phase < step) return raw + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return raw - std::pow(1 + (phase - 1) / step, 2);
    return raw;
}

double waveAt(Wave wave, double phase, double step) {
    if (wave == Wave::Sine) return std::sin(2 * kPi * phase);
    if (wave == Wave::Saw) return saw(phase, step);
    // Two saws half a cycle apart cancel their slopes and leave a square: at phase 0.25, -0.5 less
    // 0.5 gives -1, and at 0.75 the result is 1.
    return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
}

}  // namespace

std::size_t toSamples(double seconds) {
    return std::size_t(std::lround(seconds * kSampleRate));
}

Curve::Curve(std::vector<double> points) : points_(std::move(points)) {}

// With the points 1, 0.4 and 0.3, a progress of 0.25 lands at position 0.5 and gives 0.7. A single
// point acts as a constant, and there must be at least one.
double Curve::at(double progress) const {
    const double position = progress * double(points_.size() - 1);
    const auto index = std::size_t(position);
    if (index + 1 >= points_.size()) return points_.back();
    return points_[index] + (points_[index + 1] - points_[index]) * (position - double(index));
}

double Signal::seconds() const {
    return double(samples.size()) / kSampleRate;
}

double Signal::peak() const {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

Signal& Signal::add(double at, const Signal& other, double gain) {
    const std::size_t start = toSamples(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * float(gain);
    return *this;
}

Signal& Signal::gain(double factor) {
    for (float& sample : samples) sample *= float(factor);
    return *this;
}

Signal& Signal::normalise() {
    const double highest = peak();
    return highest > 0 ? gain(1 / highest) : *this;
}

Signal& Signal::shape(const Curve& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= float(envelope.at(progress(i, samples)));
    return *this;
}

Signal& Signal::decay(double time) {
    const double step = std::exp(-1 / (time * kSampleRate));
    double level = 1;
    for (float& sample : samples) {
        sample *= float(level);
        level *= step;
    }
    return *this;
}

Signal& Signal::fade(double in, double out) {
    // Ramps are capped at the length, and a ramp of zero samples skips its loop, so nothing is
    // divided by zero.
    const std::size_t rise = std::min(toSamples(in), samples.size());
    const std::size_t fall = std::min(toSamples(out), samples.size());
    for (std::size_t i = 0; i < rise; ++i) samples[i] *= float(i) / float(rise);
    for (std::size_t i = 0; i < fall; ++i) samples[samples.size() - 1 - i] *= float(i) / float(fall);
    return *this;
}

Signal& Signal::tremolo(const Curve& rate, double depth) {
    const Signal flutter = tone(seconds(), rate);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= float(1 - depth * (1 - flutter.samples[i]) / 2);
    return *this;
}

Signal& Signal::lowPass(const Curve& cutoff, double q) {
    filter(samples, Band::Low, cutoff, q);
    return *this;
}

Signal& Signal::highPass(const Curve& cutoff, double q) {
    filter(samples, Band::High, cutoff, q);
    return *this;
}

Signal& Signal::bandPass(const Curve& centre, double q) {
    filter(samples, Band::Middle, centre, q);
    return *this;
}

Signal& Signal::drive(double amount) {
    normalise();
    for (float& sample : samples) sample = float(std::tanh(sample * amount));
    return *this;
}

Signal& Signal::speed(double factor) {
    std::vector<float> played;
    // The factor must be above zero, or the loop never ends.
    for (double position = 0; position + 1 < double(samples.size()); position += factor) {
        const auto index = std::size_t(position);
        played.push_back(std::lerp(samples[index], samples[index + 1], float(position - double(index))));
    }
    samples = std::move(played);
    return *this;
}

Signal& Signal::reverb(double time, double wet) {
    // Room for the tail must come first, because addComb writes only as far as its dry input
    // reaches.
    samples.resize(samples.size() + toSamples(time));
    Signal space(seconds());
    for (double delay : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) addComb(samples, space.samples, delay, time);
    for (double delay : {0.0126, 0.0050, 0.0017}) diffuse(space.samples, delay);
    return add(0, space, wet / 3);
}

Signal& Signal::echo(double delay, double feedback) {
    // The copy is filtered and scaled again for each bounce, so a feedback of 0.5 gives repeats at
    // 0.5, 0.25 and 0.125.
    Signal repeat = *this;
    for (int bounce = 1; bounce <= 3; ++bounce) add(delay * bounce, repeat.lowPass(2400.0 / bounce).gain(feedback));
    return *this;
}

Signal& Signal::wrap(double length) {
    const std::size_t count = toSamples(length);
    // A tail longer than the loop goes round as often as it needs; a signal that is too short is
    // padded with silence by the resize.
    for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
    samples.resize(count);
    return *this;
}

Signal& Signal::crossfadeLoop(double overlap) {
    const std::size_t count = toSamples(overlap);
    const std::size_t length = samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        // Sine and cosine keep the summed power even for unrelated material. The first sample
        // becomes the one that followed the new last sample, so the loop joins without a jump. The
        // overlap must not exceed the signal.
        const double angle = kPi / 2 * double(i) / double(count);
        samples[i] = float(samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle));
    }
    samples.resize(length);
    return *this;
}

Signal tone(double seconds, const Curve& pitch, Wave wave) {
    Signal signal(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        const double step = pitch.at(progress(i, signal.samples)) / kSampleRate;
        signal.samples[i] = float(waveAt(wave, phase, step));
        // Adding up the phase, rather than computing it from the time, keeps the wave unbroken
        // while the pitch changes.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return signal;
}

Signal ring(double pitch, double decayTime, std::initializer_list<Partial> partials) {
    // After seven decay times a partial is down to about 0.0009 of its level.
    constexpr double kAudibleDecays = 7;
    Signal signal(decayTime * kAudibleDecays);
    for (const Partial& partial : partials) {
        if (pitch * partial.ratio > kHighestPitch) continue;
        const double life = decayTime * partial.life;
        const std::complex<double> turn =
            std::polar(std::exp(-1 / (life * kSampleRate)), 2 * kPi * pitch * partial.ratio / kSampleRate);
        const std::size_t count = std::min(signal.samples.size(), toSamples(life * kAudibleDecays));
        // With no imaginary part at first, each partial begins at zero. Each turn then rotates and
        // shrinks the state, which spares a sine and an exponential per sample.
        std::complex<double> state = partial.level;
        for (std::size_t i = 0; i < count; ++i, state *= turn) signal.samples[i] += float(state.imag());
    }
    return signal;
}

}  // namespace kestrova::sound
