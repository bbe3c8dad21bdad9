/*
 * Gives the time from the source set in `Clock`, or else from the steady clock.
 */
#include "app/SystemTime.h"

#include <chrono>

#include "app/Clock.h"

namespace kestrova {

double systemTime() {
    if (Clock::timeSource) return Clock::timeSource();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace kestrova
