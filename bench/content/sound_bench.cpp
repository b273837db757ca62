#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/budget.h"
#include "content/sound/effects.h"
#include "content/sound/pieces.h"
#include "content/sound/themes.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "tests/engine/support/test_engine.h"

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

// In the background: this is how long the music is late. The counter is the most that making the piece held
// at once, in megabytes, the 16 bits it hands over included.
void PerformTheme(benchmark::State& state, const Score& score) {
    for (auto _ : state) {
        const HeapPeak peak;
        benchmark::DoNotOptimize(PerformHeld(score));
        state.counters["making_mb"] = peak.Megabytes();
    }
    state.counters["seconds"] = SecondsOf(score);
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

/// On the game's thread, the longest piece as it is made and let go in play: each frame from the one in which
/// its samples come from the worker that made them to the one in which the sound card has them all, and the
/// moment its track lets them go. The counters are milliseconds of CPU time, and how many frames it takes.
void BringAPieceToTheSoundCardAndLetItGo(benchmark::State& state) {
    constexpr double FrameBudget = 8;
    const Piece& longest =
        *std::ranges::max_element(Pieces(), {}, [](const Piece& piece) { return SecondsOf(piece.score); });
    TestEngine engine({.recordSound = true});
    AudioSource& track = SceneObject::Create("Musique").Add<AudioSource>();
    track.SetClip(PieceClip(longest.name));
    track.SetLoop(true);
    AudioClip& clip = *track.Clip();
    FrameTimes arrivals, departures;
    int frames = 0;
    for (auto _ : state) {
        // In a repeatable run the game's thread waits for the worker, which is none of its work.
        arrivals.Time([&] {
            track.Play();
            engine.Step();
        });
        for (frames = 1; clip.HeldBytes() > 0 || Mixer::Get().BytesOf(clip) == 0; ++frames)
            arrivals.Time([&] { engine.Step(); });
        departures.Time([&] {
            track.Stop();
            clip.Release();
        });
    }
    state.SetLabel(std::string(longest.name));
    state.counters["seconds_of_music"] = SecondsOf(longest.score);
    state.counters["frames_to_arrive"] = frames;
    ReportAgainst(state, "arrival_ms", arrivals.Worst(), FrameBudget);
    ReportAgainst(state, "departure_ms", departures.Worst(), FrameBudget);
}
BENCHMARK(BringAPieceToTheSoundCardAndLetItGo)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pelmora::synth
