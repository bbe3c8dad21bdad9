#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace kestrova::art {

/// Calls `job(i)` for every i below `count` on all processors, and passes on what a job throws.
template <class Job>
void inParallel(std::size_t count, const Job& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index; (index = next++) < count;) job(index);
        }));
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace kestrova::art
