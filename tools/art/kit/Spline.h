#pragma once

#include "kit/Shape.h"

namespace kestrova::art {

/// Points about two pixels apart on a smooth line through the given ones. A point given twice makes a corner.
Points spline(const Points& through, bool closed);

}  // namespace kestrova::art
