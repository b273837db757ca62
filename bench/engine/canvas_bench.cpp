/*
 * Times painting the same HUD with a painter that has painted it before, and with a new painter on
 * each pass.
 */
#include "bench/allocations.h"
#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/ui_text.h"
#include "tests/engine/support/busy_hud.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

void PaintIdleHud(benchmark::State& state) {
    TestEngine engine;
    UiRect& root = TestUi::CreateCanvas();
    BuildBusyHud(root);
    for (int i = 0; i < 3000; ++i) root.CreateChild("Hidden").Add<UiText>().Object().SetActive(false);
    CanvasPainter painter;
    // This paint comes before the counter and the loop, so whatever the painter sets up once is
    // neither timed nor counted.
    state.counters["draws"] = static_cast<double>(painter.Paint(HeadlessScreenSize).batches.size());
    const AllocationCounter allocations(state);
    for (auto _ : state) painter.Paint(HeadlessScreenSize);
}
BENCHMARK(PaintIdleHud)->Unit(benchmark::kMillisecond);

void PaintHudForTheFirstTime(benchmark::State& state) {
    TestEngine engine;
    BuildBusyHud(TestUi::CreateCanvas());
    // The painter is a temporary, so nothing kept in it reaches the next pass.
    for (auto _ : state) CanvasPainter().Paint(HeadlessScreenSize);
}
BENCHMARK(PaintHudForTheFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
