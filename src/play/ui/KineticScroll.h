#pragma once

#include <optional>

#include "app/Clock.h"
#include "app/Geometry.h"

namespace kestrova {

/// The feel of a touch list, along one axis: the content follows the finger, resists being pulled past its ends, coasts
/// when let go and springs back into range. The owner keeps the scroll value, passes it in and stores the answer. The
/// value grows as the finger moves left or up.
class KineticScroll {
public:
    /// `decay` is the share of the speed that coasting keeps in a sixtieth of a second.
    KineticScroll(const Clock& clock, bool horizontal, double decay = 0.75);

    /// From react, in every frame in which a pointer at `p` drags the content.
    [[nodiscard]] double drag(Point p, double scroll, double min, double max);
    /// From update, in every frame.
    [[nodiscard]] double update(double scroll, double min, double max);

    /// Whether there was a drag in this frame or the last.
    bool touching() const { return lastTouchFrame_ && *lastTouchFrame_ >= clock_.frameCount() - 1; }
    /// In pixels a second, in the direction of the finger; 0 on the other axis.
    Point vel() const { return horizontal_ ? Point(-speed_, 0) : Point(0, -speed_); }
    void clearVel() { speed_ = 0; }

private:
    const Clock& clock_;
    bool horizontal_;
    double decay_;
    /// Of the scroll value.
    double speed_ = 0;
    double touch_ = 0;
    std::optional<int> lastTouchFrame_;
};

}  // namespace kestrova
