/*
 * Times an engine step with ten particle systems made from one definition, and reports how many
 * particles they hold at the end.
 */
#include "bench/allocations.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

void FrameWith5000Particles(benchmark::State& state) {
    // At a rate of 60, even the shortest lifetime of 9 would give 540 particles, so maxCount is
    // what limits each system to 500, and ten make 5,000.
    const ParticleDefinition petals{
        .maxCount = 500,
        .prewarm = true,
        .lifetime = {9, 13},
        .rotation = AnyRotation,
        .gravity = 0.01f,
        .rate = 60,
        .shape = EmitterShape::Box({46, 1, 46}),
        .drift = {{0.4f, 1.2f}, {-1, -0.55f}, {-0.5f, 0.5f}},
        .noise = {0.6f, 0.28f, 0.5f},
        .spin = {-1.6f, 1.6f},
    };
    TestEngine engine;
    constexpr int Systems = 10;
    std::vector<Handle<ParticleSystem>> systems;
    systems.reserve(Systems);
    for (int i = 0; i < Systems; ++i)
        systems.emplace_back(SceneObject::Create("Petals").Add<ParticleSystem>(petals));
    engine.Step();
    {
        // The block ends the counter's life before the sum below touches the state's counters.
        const AllocationCounter allocations(state);
        for (auto _ : state) engine.Step();
    }
    for (const auto& system : systems) state.counters["particles"] += system->Particles().size();
}
BENCHMARK(FrameWith5000Particles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
