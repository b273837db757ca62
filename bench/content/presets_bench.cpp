/*
 * Times whole frames of the game drawn offscreen, for each preset from 0 to 3. Starting up,
 * playing on for a while and a first capture all come before the timed loop, which then only steps
 * the game and reads the picture back.
 */
#include <benchmark/benchmark.h>

#include "content/program.h"
#include "core/save/save_service.h"
#include "engine/render/capture.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "game/play/session/game_session.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// A whole frame of the world at the Potager's camp, interface and read-back included, at 540 x 960.
void FrameAtPreset(benchmark::State& state) {
    const auto preset = static_cast<QualityPreset>(state.range(0));
    TestEngine engine({.output = Output::Offscreen,
                       .screenSize = Int2(540, 960),
                       .arguments = {"-quality-preset", std::to_string(state.range(0))}});
    // Written before the program starts, so that it is there from the game's first frame.
    SaveService(GameSession::SavePath()).Save({.TitleSeen = true});
    engine.Start(GameProgram());
    engine.Play(8);
    Capture::WholeScreen();  // compiles the shaders
    for (auto _ : state) {
        engine.Step();
        benchmark::DoNotOptimize(Capture::WholeScreen());
    }
    state.SetLabel(std::string(NameOf(preset)));
}
BENCHMARK(FrameAtPreset)
    ->DenseRange(0, 3)
    ->Iterations(60)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
