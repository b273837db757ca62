#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace pelmora {

/// Reports, as the counter "allocations", how many times an iteration called operator new on this thread.
/// Declare it just before the timed loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _atStart;
};

}  // namespace pelmora
