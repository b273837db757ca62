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

/// The most that this thread's operator new held at once since the peak was started, beyond what it held
/// then. Only what the same thread frees is taken off. One at a time.
class HeapPeak {
public:
    HeapPeak();

    double Megabytes() const;

private:
    std::int64_t _atStart;
};

}  // namespace pelmora
