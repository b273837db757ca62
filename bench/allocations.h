#pragma once

#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

namespace pelmora {

/// Reports, as the counter "allocations", how many times an iteration called operator new on this thread.
/// Declare it just before the timed loop. With a budget, the most that an iteration may make shows beside it.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state, std::optional<double> budget = std::nullopt);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& _state;
    std::optional<double> _budget;
    std::uint64_t _atStart;
};

}  // namespace pelmora
