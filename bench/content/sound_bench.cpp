#include <benchmark/benchmark.h>

#include "content/sound/effects.h"
#include "content/sound/themes.h"

namespace pelmora::synth {

namespace {

// On the main thread, at start-up.
void MakeEveryEffect(benchmark::State& state) {
    for (auto _ : state) {
        for (int id = 0; id <= static_cast<int>(SfxId::UiTap); ++id)
            benchmark::DoNotOptimize(MakeEffect(SfxId{id}));
    }
}
BENCHMARK(MakeEveryEffect)->Unit(benchmark::kMillisecond);

// In the background: this is how long the music is late.
void PerformTheme(benchmark::State& state, const Score& score) {
    for (auto _ : state) benchmark::DoNotOptimize(Perform(score));
}
BENCHMARK_CAPTURE(PerformTheme, Garden, GardenTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Title, TitleTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Lave, LaveTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Bonbons, BonbonsTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Ville, VilleTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Sable, SableTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Glace, GlaceTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Cimetiere, CimetiereTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Foret, ForetTheme)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PerformTheme, Asie, AsieTheme)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pelmora::synth
