/*
 * Holds the comparisons for points and images and the error for types without one.
 */
#include "test/selftest/Equal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "app/Failure.h"
#include "app/vis/Image.h"

namespace kestrova {

bool Equal::same(const Point& a, const Point& b) {
    // The square of 0.001, so points 0.0005 apart are equal.
    constexpr double kMaxDistSqr = 0.000001;
    return a.distSqrTo(b) < kMaxDistSqr;
}

bool Equal::same(const Image& a, const Image& b) {
    // The bounds matter too, as 2x3 and 3x2 images have equally many pixels.
    return a.rect() == b.rect() && std::ranges::equal(a.pixels(), b.pixels());
}

void Equal::failOnUnknownType(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw Failure(std::string("Unknown type for equals() check: ") + (name ? name.get() : type.name()));
}

}  // namespace kestrova
