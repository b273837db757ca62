#include "bench/allocations.h"
#include "content/monsters/bestiary.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

/// Forty real, animated monsters round a chef who swings at them. Nobody dies, and nothing is drawn.
void FightWithFortyMonsters(benchmark::State& state) {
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
    const AllocationCounter allocations(state);
    for (auto _ : state) arena.Step();
}
BENCHMARK(FightWithFortyMonsters)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
