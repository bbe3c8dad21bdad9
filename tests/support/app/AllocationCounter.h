#pragma once

#include <cstddef>

namespace kestrova {

/// Counts the allocations that this thread has made with `new` since the counter was constructed, and their bytes.
class AllocationCounter {
public:
    AllocationCounter() : start_(total()), startBytes_(totalBytes()) {}

    size_t count() const { return total() - start_; }
    size_t bytes() const { return totalBytes() - startBytes_; }

private:
    static size_t total();
    static size_t totalBytes();

    size_t start_;
    size_t startBytes_;
};

}  // namespace kestrova
