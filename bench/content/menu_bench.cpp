#include <benchmark/benchmark.h>

#include "engine/canvas/drawing/canvas_painter.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/settings_screen.h"
#include "game/ui/screens/stats_screen.h"
#include "game/ui/screens/store/pass_screen.h"
#include "game/ui/screens/store/shop_screen.h"
#include "game/ui/screens/upgrades/skill_tree_screen.h"
#include "tests/content/support/dressed_arena.h"

namespace pelmora {
namespace {

/// A late game in which nothing has been opened yet.
struct Menus {
    Menus() { painter.Paint(HeadlessScreenSize); }

    /// All that an opening costs short of the graphics card: `Show`, a frame, and laying the screen out.
    template <class Screen>
    void Open() {
        arena.Part<Screen>().Show();
        arena.Step();
        painter.Paint(HeadlessScreenSize);
    }

    UiArena arena{DressedArena(VeteranSave())};
    CanvasPainter painter;
};

/// The first opening also paints the sprites and the glyphs that nothing has needed yet.
template <class Screen>
void OpenForTheFirstTime(benchmark::State& state) {
    std::optional<Menus> menus;
    for (auto _ : state) {
        state.PauseTiming();
        menus.emplace();
        state.ResumeTiming();
        menus->Open<Screen>();
        state.PauseTiming();
        menus.reset();
        state.ResumeTiming();
    }
}

template <class Screen>
void OpenAgain(benchmark::State& state) {
    Menus menus;
    menus.Open<Screen>();
    for (auto _ : state) {
        state.PauseTiming();
        menus.arena.Part<Screen>().Hide();
        menus.arena.Play(MenuScreen::PopInSeconds);
        state.ResumeTiming();
        menus.Open<Screen>();
    }
}

#define BENCHMARK_OPENING(Screen)                                                         \
    BENCHMARK(OpenForTheFirstTime<Screen>)->Unit(benchmark::kMillisecond)->Iterations(5); \
    BENCHMARK(OpenAgain<Screen>)->Unit(benchmark::kMillisecond)->Iterations(50)

BENCHMARK_OPENING(InventoryScreen);
BENCHMARK_OPENING(StatsScreen);
BENCHMARK_OPENING(SkillTreeScreen);
BENCHMARK_OPENING(ShopScreen);
BENCHMARK_OPENING(PassScreen);
BENCHMARK_OPENING(SettingsScreen);

}  // namespace
}  // namespace pelmora
