#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kestrova {

/// Recognises a rhythm of taps, with which someone holding the device starts a soak run without any menu.
class SoakTapper {
public:
    /// The times of the rhythm's taps, in seconds. Only their spacing matters.
    explicit SoakTapper(std::span<const double> markers);

    /// True when the tap completes the rhythm. One that misses becomes the first of a new attempt. Taps are timed by
    /// the wall clock, so that the frame rate plays no part.
    bool tap();
    void reset();

private:
    std::vector<double> taps_;
    double tapTime_ = 0;
    std::size_t tapIndex_ = 0;
};

}  // namespace kestrova
