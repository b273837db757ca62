#include <chrono>
#include <ctime>

#include <fmt/core.h>

#include "bench/budget.h"
#include "content/program.h"
#include "engine/render/capture.h"
#include "engine/render/graphics.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/play/chef/player_vitals.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// What the worst of an island's views costs.
struct Worst {
    int draws = 0;
    int triangles = 0;
    double milliseconds = 0;
    double cpuMilliseconds = 0;
};

/// Of all the process's threads, the software device's included.
double ProcessCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

struct FrameCost {
    double milliseconds;  ///< Real.
    double cpuMilliseconds;
};

/// A frame drawn and read back, the game's work included.
FrameCost DrawAFrame(TestEngine& game) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMilliseconds();
    game.Step();
    benchmark::DoNotOptimize(Capture::WholeScreen());
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            ProcessCpuMilliseconds() - cpuStart};
}

/// The play camera over a grid of places on the island, the neighbours that stream in around them included.
Worst LookRound(TestEngine& game, ZoneId zone) {
    constexpr float Spacing = 20;  // metres, out to the island's edges
    constexpr double SettlingSeconds = 1.5;
    constexpr int WarmingFrames = 3;
    constexpr int TimedFrames = 5;

    Worst worst;
    for (const float x : {-Spacing, 0.0f, Spacing}) {
        for (const float z : {-Spacing, 0.0f, Spacing}) {
            WorldManager::Teleport(ZoneSpace::GridOrigin(zone) + Vec3(x, 0, z));
            const bool arrived = game.PlayUntil(
                [&] { return WorldManager::Instance()->IsReady(zone) && PlayerVitals::Instance(); }, 60);
            if (!arrived) throw std::runtime_error("the island did not load");
            game.Play(SettlingSeconds);  // the camera catches up and the neighbours load
            // Drawn but not timed, as in play, where a view's first frames are the ones that make the
            // device's copies of what it shows.
            for (int i = 0; i < WarmingFrames; ++i) DrawAFrame(game);
            FrameTimes frames, cpuTimes;
            for (int i = 0; i < TimedFrames; ++i) {
                const FrameCost cost = DrawAFrame(game);
                frames.Add(cost.milliseconds);
                cpuTimes.Add(cost.cpuMilliseconds);
            }
            worst.cpuMilliseconds = std::max(worst.cpuMilliseconds, cpuTimes.Median());
            const RenderStats& stats = Graphics::Get().Stats();
            worst.draws = std::max(worst.draws, stats.draws);
            worst.triangles = std::max(worst.triangles, stats.triangles);
            worst.milliseconds = std::max(worst.milliseconds, frames.Median());
        }
    }
    return worst;
}

/// The whole game at 540 by 960, on a preset, the chef on one island. The counters are the island's worst
/// view: its draw calls and triangles (shadows and interface included), and, on `Extreme`, the median time of
/// its frame in real milliseconds, drawing and reading back included. `frame_cpu_ms` is the most CPU time
/// that a view's frames took, by their median, over all the threads: a busy machine moves it far less.
void DrawEachIsland(benchmark::State& state) {
    constexpr int DrawBudget = 150, TriangleBudget = 80'000;
    constexpr double ExtremeFrameBudget = 33;
    const ZoneId zone = AllZones[state.range(0)];
    const auto preset = static_cast<QualityPreset>(state.range(1));

    TestEngine game({.output = Output::Offscreen,
                     .screenSize = Int2{540, 960},
                     .arguments = {"-world-unlock", "-quality-preset", std::to_string(state.range(1))}});
    game.Start(GameProgram());
    if (!game.PlayUntil([] { return WorldManager::Instance() && WorldManager::Instance()->Ready(); }, 60))
        return state.SkipWithError("The world did not start.");
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) title->Dismiss();
    PlayerVitals::Invulnerable() = true;

    for (auto _ : state) {
        const Worst worst = LookRound(game, zone);
        ReportAgainst(state, "draws", worst.draws, DrawBudget);
        ReportAgainst(state, "triangles", worst.triangles, TriangleBudget);
        state.counters["frame_cpu_ms"] = worst.cpuMilliseconds;
        if (preset == QualityPreset::Extreme)
            ReportAgainst(state, "frame_ms", worst.milliseconds, ExtremeFrameBudget);
        else
            state.counters["frame_ms"] = worst.milliseconds;
    }
    state.SetLabel(fmt::format("{} {}", NameOf(zone), NameOf(preset)));
    game.TakeProblems();
}
BENCHMARK(DrawEachIsland)
    ->ArgNames({"island", "preset"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, ZoneCount - 1, 1),
                   {static_cast<int>(QualityPreset::Full), static_cast<int>(QualityPreset::Extreme)}})
    ->Iterations(1)
    ->Repetitions(1)  // each already takes the median of its frames
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmora
