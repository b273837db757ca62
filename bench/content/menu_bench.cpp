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

/// Whether the time includes laying the screen out as quads, or only the game's work: `Show` and a frame.
enum class Painted { No, Yes };

/// A late game in which nothing has been opened yet.
struct Menus {
    Menus() { painter.Paint(HeadlessScreenSize); }

    template <class Screen>
    void Open(Painted painted) {
        arena.Part<Screen>().Show();
        arena.Step();
        if (painted == Painted::Yes) painter.Paint(HeadlessScreenSize);
    }

    UiArena arena{DressedArena(VeteranSave())};
    CanvasPainter painter;
};

/// The first painting also fills the atlas with the glyphs and the pictures that nothing has needed yet.
template <class Screen, Painted painted>
void OpenForTheFirstTime(benchmark::State& state) {
    std::optional<Menus> menus;
    for (auto _ : state) {
        state.PauseTiming();
        menus.emplace();
        state.ResumeTiming();
        menus->Open<Screen>(painted);
        state.PauseTiming();
        menus.reset();
        state.ResumeTiming();
    }
}

template <class Screen>
void OpenAgain(benchmark::State& state) {
    Menus menus;
    menus.Open<Screen>(Painted::Yes);
    for (auto _ : state) {
        state.PauseTiming();
        menus.arena.Part<Screen>().Hide();
        menus.arena.Play(MenuScreen::PopInSeconds);
        state.ResumeTiming();
        menus.Open<Screen>(Painted::Yes);
    }
}

#define BENCHMARK_OPENING(Screen)                                                                       \
    BENCHMARK(OpenForTheFirstTime<Screen, Painted::No>)->Unit(benchmark::kMillisecond)->Iterations(5);  \
    BENCHMARK(OpenForTheFirstTime<Screen, Painted::Yes>)->Unit(benchmark::kMillisecond)->Iterations(5); \
    BENCHMARK(OpenAgain<Screen>)->Unit(benchmark::kMillisecond)->Iterations(50)

BENCHMARK_OPENING(InventoryScreen);
BENCHMARK_OPENING(StatsScreen);
BENCHMARK_OPENING(SkillTreeScreen);
BENCHMARK_OPENING(ShopScreen);
BENCHMARK_OPENING(PassScreen);
BENCHMARK_OPENING(SettingsScreen);

}  // namespace
}  // namespace pelmora
