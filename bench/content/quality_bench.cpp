#include <chrono>

#include "bench/budget.h"
#include "engine/render/capture.h"
#include "engine/render/graphics.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/ui/overlays/title_screen.h"
#include "tests/content/support/potager_program.h"

namespace pelmora {
namespace {

/// A whole frame of the single world, with the chef among the Potager's beds, at 540 by 960. The argument is
/// the preset. Reading the picture back makes sure that it has been drawn. `frame_ms` is the median frame in
/// real milliseconds; `Extreme`, the lightest preset, has a budget.
void PlayThePotager(benchmark::State& state) {
    constexpr Vec3 AmongTheBeds{0, 0, -6};
    constexpr double SettlingSeconds = 2;
    constexpr double ExtremeFrameBudget = 33;

    TestEngine game({.output = Output::Offscreen,
                     .screenSize = Int2{540, 960},
                     .arguments = {"-quality-preset", std::to_string(state.range(0))}});
    game.Start(PotagerProgram());
    if (!game.PlayUntil([] { return WorldManager::Instance()->Ready(); }, 30))
        return state.SkipWithError("The world did not start.");
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) title->Dismiss();
    PlayerVitals::Invulnerable() = true;
    WorldManager::Teleport(AmongTheBeds);
    game.Play(SettlingSeconds);
    Capture::WholeScreen();

    FrameTimes frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        benchmark::DoNotOptimize(Capture::WholeScreen());
        frames.Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (QualityPresets::Current() == QualityPreset::Extreme)
        ReportAgainst(state, "frame_ms", frames.Median(), ExtremeFrameBudget);
    else
        state.counters["frame_ms"] = frames.Median();
    state.SetLabel(std::string(NameOf(QualityPresets::Current())));
    state.counters["draws"] = Graphics::Get().Stats().draws;
    state.counters["triangles"] = Graphics::Get().Stats().triangles;
}
BENCHMARK(PlayThePotager)
    ->DenseRange(0, static_cast<int>(QualityPreset::Extreme))
    ->Iterations(30)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
