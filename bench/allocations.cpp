#include "bench/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {
/// The program keeps one allocator arena, and so do the benchmarks, whose memory figures stand for its own.
[[maybe_unused]] const int oneArena = mallopt(M_ARENA_MAX, 1);

thread_local std::uint64_t allocationCount = 0;
/// What this thread's operator new gave and its operator delete took back, in bytes, and the most held.
thread_local std::int64_t heldBytes = 0, mostHeldBytes = 0;

void Free(void* memory) {
    if (memory) heldBytes -= static_cast<std::int64_t>(malloc_usable_size(memory));
    std::free(memory);
}
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        heldBytes += static_cast<std::int64_t>(malloc_usable_size(memory));
        mostHeldBytes = std::max(mostHeldBytes, heldBytes);
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    Free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    Free(memory);
}

namespace pelmora {

AllocationCounter::AllocationCounter(benchmark::State& state, std::optional<double> budget)
    : _state(state), _budget(budget), _atStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - _atStart);
    _state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    if (_budget) _state.counters["allocations_budget"] = *_budget;
}

HeapPeak::HeapPeak() : _atStart(heldBytes) {
    mostHeldBytes = heldBytes;
}

double HeapPeak::Megabytes() const {
    return static_cast<double>(mostHeldBytes - _atStart) / 1e6;
}

}  // namespace pelmora
