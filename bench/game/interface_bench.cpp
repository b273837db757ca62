#include "bench/allocations.h"
#include "content/theme/theme.h"
#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/ui_text.h"
#include "tests/game/support/ui_arena.h"

namespace pelmora {
namespace {

/// In a new run each time, so every sprite is painted, the theme's too. `painted` adds the first picture's
/// glyphs and atlas.
void BuildInterface(benchmark::State& state, bool painted) {
    std::optional<Arena> arena;
    for (auto _ : state) {
        state.PauseTiming();
        arena.emplace();
        state.ResumeTiming();

        AddInterface().theme = GameTheme();
        arena->Step();
        if (painted) CanvasPainter().Paint(HeadlessScreenSize);
    }
}
BENCHMARK_CAPTURE(BuildInterface, built, false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BuildInterface, painted, true)->Unit(benchmark::kMillisecond)->Iterations(10);

double CountLayouts(const UiRect& root) {
    double count = 0;
    for (const Handle<UiText>& text : root.Object().GetAllInChildren<UiText>())
        count += text->Layout().Revision();
    return count;
}

/// A whole frame of the arena with the interface painted, short of the graphics device.
void IdleInterface(benchmark::State& state) {
    UiArena arena({.theme = GameTheme});
    arena.Play(10);  // until the zone's banner has gone
    CanvasPainter painter;
    state.counters["draws"] = static_cast<double>(painter.Paint(HeadlessScreenSize).batches.size());
    const double layoutsBefore = CountLayouts(arena.Root());
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            arena.Step();
            painter.Paint(HeadlessScreenSize);
        }
    }
    state.counters["layouts"] = CountLayouts(arena.Root()) - layoutsBefore;
}
BENCHMARK(IdleInterface)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace
}  // namespace pelmora
