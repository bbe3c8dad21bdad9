#pragma once

#include <cstddef>

namespace kestrova {

/// Counts the allocations that this thread has made with `new` since the counter was constructed.
class AllocationCounter {
public:
    AllocationCounter() : start_(total()) {}

    size_t count() const { return total() - start_; }

private:
    static size_t total();

    size_t start_;
};

}  // namespace kestrova
