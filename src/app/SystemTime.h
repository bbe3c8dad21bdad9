#pragma once

namespace kestrova {

/// Seconds on a clock that never runs back, from no particular start. `Clock::timeSource` stands in for it when set.
double systemTime();

}  // namespace kestrova
