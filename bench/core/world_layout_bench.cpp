#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "core/zones/world_layout.h"

namespace pelmora {

namespace {

/// The ambience asks for these every frame.
void WorldLayoutWeights(benchmark::State& state, GroundPoint point) {
    constexpr float HalfBand = 12;
    ZoneWeights weights =
        WorldLayout::Weights(point.x, point.z, HalfBand);  // the first call builds the islands
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(WorldLayout::Weights(point.x, point.z, HalfBand, weights));
    }
}

}  // namespace

BENCHMARK_CAPTURE(WorldLayoutWeights, AmongFourIslands, GroundPoint{30, 30});
BENCHMARK_CAPTURE(WorldLayoutWeights, FarOutAtSea, GroundPoint{500, 500});

}  // namespace pelmora
