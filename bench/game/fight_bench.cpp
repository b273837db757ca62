#include "bench/allocations.h"
#include "bench/budget.h"
#include "content/monsters/bestiary.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

/// Forty real, animated monsters round a chef who swings at them: twice what an island holds. Nobody dies,
/// and nothing is drawn. The counters are milliseconds of CPU time a frame.
void FightWithFortyMonsters(benchmark::State& state) {
    constexpr double MedianBudget = 1, P99Budget = 2;
    Arena arena;
    PlayerVitals::Invulnerable() = true;
    auto tough = std::make_shared<EnemyDefinition>(*MonsterNamed("Tomato"));
    tough->maxHealth = 1e9f;
    for (int i = 0; i < 40; ++i) {
        const Vec3 place =
            Yaw(27.0f * static_cast<float>(i)) * Axis::Forward * (2.5f + static_cast<float>(i % 3));
        tough->templateObject->Clone(place, {}).Get<EnemyBrain>()->definition = tough;
    }
    arena.Play(2);
    FrameTimes frames;
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) frames.Time([&] { arena.Step(); });
    }
    ReportAgainst(state, "median_ms", frames.Median(), MedianBudget);
    ReportAgainst(state, "p99_ms", frames.Percentile(0.99), P99Budget);
}
BENCHMARK(FightWithFortyMonsters)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
