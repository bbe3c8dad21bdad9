#pragma once

#include <algorithm>
#include <cmath>

#include "sound/Signal.h"

namespace kestrova::sound {

/// The step from a loop's last sample to its first, as a share of the largest step near by. A click is well above 1.
inline double seamStep(const Signal& loop) {
    constexpr std::size_t kNearBy = 200;
    const auto& samples = loop.samples;
    float largest = 0;
    for (std::size_t i = 1; i < kNearBy; ++i) {
        const std::size_t back = samples.size() - i;
        largest =
            std::max({largest, std::abs(samples[i] - samples[i - 1]), std::abs(samples[back] - samples[back - 1])});
    }
    return std::abs(samples.front() - samples.back()) / largest;
}

}  // namespace kestrova::sound
