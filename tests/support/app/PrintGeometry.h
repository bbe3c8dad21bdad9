/*
 * Lets GoogleTest print points and rectangles readably in failed checks; it finds these functions
 * because they share the namespace of the types.
 */
#pragma once

#include <ostream>

#include "app/Geometry.h"

namespace kestrova {

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << point.toString();
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.toString();
}

}  // namespace kestrova
