#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t allocationCount = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace pelmora {

AllocationCounter::AllocationCounter(benchmark::State& state, std::optional<double> budget)
    : _state(state), _budget(budget), _atStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - _atStart);
    _state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    if (_budget) _state.counters["allocations_budget"] = *_budget;
}

}  // namespace pelmora
