#include <benchmark/benchmark.h>

#include "content/islands/potager/monsters.h"
#include "content/islands/potager/potager.h"
#include "content/kit/painting.h"
#include "content/model_catalog.h"
#include "content/world/crossings.h"
#include "content/world/ground.h"
#include "content/world/island.h"

namespace pelmora {
namespace {

void MakeAll(benchmark::State& state, const std::vector<ModelRecipe>& recipes) {
    for (auto _ : state) {
        for (const ModelRecipe& recipe : recipes) benchmark::DoNotOptimize(recipe.make());
    }
    state.counters["models"] = static_cast<double>(recipes.size());
}
BENCHMARK_CAPTURE(MakeAll, PotagerMonsters, RecipesOf(PotagerMonsters()))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeAll, WholeGame, AllModels())->Unit(benchmark::kMillisecond);

/// An island's ground: two layers of patches, a winding path and the shade of 500 props.
void PaintGroundMap(benchmark::State& state) {
    const Outline path = Curves::Smooth(Outline{{0, -32}, {4, -12}, {-3, 8}, {0, 32}}, 8);
    for (auto _ : state) {
        Painting map({1024, 1024}, {{-32, -32}, {32, 32}}, Color::Hex(0x80B840));
        map.Clouds(Color::Hex(0x60A038), 9).Clouds(Color::Hex(0xA0D050, 0.5f), 3);
        map.Stroke(path, 3, {.color = Color::Hex(0xD8B878), .softness = 0.3f, .ragged = 0.3f});
        map.Speckle(500, 1, {.color = Colors::Black.WithAlpha(0.2f), .softness = 0.6f});
        benchmark::DoNotOptimize(map.Pixels());
    }
}
BENCHMARK(PaintGroundMap)->Unit(benchmark::kMillisecond);

/// The Potager's own painting of its ground map at the size that is drawn, its paths' verges fading out
/// before their crossings among the rest.
void PaintThePotagersGround(benchmark::State& state) {
    const Island island = PotagerIsland();
    for (auto _ : state) {
        Painting ground(Int2(1536), IslandGrid::Cell, island.ground.color);
        island.ground.paint(ground, island.terrain);
        benchmark::DoNotOptimize(ground);
    }
}
BENCHMARK(PaintThePotagersGround)->Unit(benchmark::kMillisecond);

/// The Potager's four crossings paved, over the ground map that it painted at full size.
void PaveTheCrossings(benchmark::State& state) {
    const Island island = PotagerIsland();
    Painting painted(Int2(1536), IslandGrid::Cell, island.ground.color);
    island.ground.paint(painted, island.terrain);
    for (auto _ : state) {
        state.PauseTiming();
        Painting ground = painted;
        state.ResumeTiming();
        PathCrossings::Pave(ground, island.zone, island.terrain);
        benchmark::DoNotOptimize(ground);
    }
}
BENCHMARK(PaveTheCrossings)->Unit(benchmark::kMillisecond);

/// The Potager's ground map at the size that is drawn, turned toward its four neighbours.
void PaintMeetingsOfTheGroundMap(benchmark::State& state) {
    Painting patches({1536, 1536}, IslandGrid::Cell, Color::Hex(0x80B840));
    patches.Clouds(Color::Hex(0x60A038), 9).Clouds(Color::Hex(0xA0D050, 0.5f), 3);
    for (auto _ : state) {
        Painting map = patches;
        PaintMeetings(map, ZoneId::Potager);
        benchmark::DoNotOptimize(map.Pixels());
    }
}
BENCHMARK(PaintMeetingsOfTheGroundMap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
