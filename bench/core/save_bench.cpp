#include <benchmark/benchmark.h>

#include "core/save/save_json.h"
#include "tests/core/support/late_game_save.h"

// The game saves in the middle of a frame, so each of these has a budget of 1 ms.
namespace pelmora {

namespace {

void SerialiseLateGameSave(benchmark::State& state) {
    const SaveData data = LateGameSave();
    for (auto _ : state) benchmark::DoNotOptimize(SaveToJson(data));
    state.counters["bytes"] = SaveToJson(data).size();
}
BENCHMARK(SerialiseLateGameSave)->Unit(benchmark::kMicrosecond);

void ParseLateGameSave(benchmark::State& state) {
    const std::string text = SaveToJson(LateGameSave());
    for (auto _ : state) benchmark::DoNotOptimize(SaveFromJson(text));
}
BENCHMARK(ParseLateGameSave)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace pelmora
