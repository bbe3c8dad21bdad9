/*
 * Compares the gaps between taps with those of a given rhythm, moving one step on for a tap that
 * fits.
 */
#include "app/ent/SoakTapper.h"

#include <cmath>
#include <utility>

#include "app/SystemTime.h"

namespace kestrova {
namespace {

constexpr double kTolerance = 0.09;

}  // namespace

SoakTapper::SoakTapper(std::span<const double> markers) {
    // Three markers give two gaps, so the third tap completes the rhythm.
    for (std::size_t i = 1; i < markers.size(); ++i) taps_.push_back(markers[i] - markers[i - 1]);
}

bool SoakTapper::tap() {
    const double now = systemTime();
    // The time is stored even when the tap misses, so that the next gap starts at this tap.
    const double gap = now - std::exchange(tapTime_, now);
    if (taps_.empty() || std::abs(gap - taps_[tapIndex_]) >= kTolerance) {
        tapIndex_ = 0;
        return false;
    }
    if (++tapIndex_ < taps_.size()) return false;
    reset();
    return true;
}

void SoakTapper::reset() {
    tapIndex_ = 0;
    tapTime_ = 0;
}

}  // namespace kestrova
