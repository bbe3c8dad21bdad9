#pragma once

#include <optional>

#include "app/Rand.h"
#include "app/ent/Ent.h"

namespace kestrova {

/// Jolts its parent about (0, 0) by whole pixels, less and less, and then puts it back there.
class ScreenShake : public Ent {
public:
    explicit ScreenShake(Ent& parent);

    /// Replaces a shake that is running. The magnitude is in pixels.
    void start(double duration, double magnitude);
    /// Stops, leaving the parent wherever it is.
    void clear() { startTime_.reset(); }

    void update() override;

private:
    std::optional<double> startTime_;
    double duration_ = 0;
    double magnitude_ = 0;
    Rand rand_;
};

}  // namespace kestrova
