#pragma once

#include "sound/Signal.h"

namespace kestrova::sound {

/// No sample of a finished clip goes beyond this, which leaves room for resampling and for lossy coding.
inline constexpr double kCeiling = 0.89;

/// The level of the loudest tenth of a second in decibels below full scale, discounting the bass as the ear does.
double loudness(const Signal& signal);

/// Brings a signal to a loudness and rounds off the peaks that would then pass the ceiling.
void setLoudness(Signal& signal, double decibels);

/// Readies a sound that plays once: no offset, no silent tail, and no click at either end.
void tidyEnds(Signal& signal);

}  // namespace kestrova::sound
