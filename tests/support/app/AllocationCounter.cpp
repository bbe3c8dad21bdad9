#include "support/app/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;
thread_local size_t allocatedBytes = 0;

}  // namespace

size_t kestrova::AllocationCounter::total() {
    return allocations;
}

size_t kestrova::AllocationCounter::totalBytes() {
    return allocatedBytes;
}

#ifdef __SANITIZE_ADDRESS__

// Replacing operator new would cost the sanitizer its checks, so its own hook does the counting.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t size) {
    ++allocations;
    allocatedBytes += size;
}

#else

void* operator new(size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
