#include "bench/allocations.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/obstacles.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

void FrameWithFiftyChasingAgents(benchmark::State& state) {
    TestEngine engine;
    const auto anywhere = [] { return AtHeight(Random().InUnitDisc() * 30.0f, 0); };
    std::vector sources{NavigationSource::Of(AddGround())};
    for (int i = 0; i < 100; ++i) sources.push_back(NavigationSource::Of(AddBlock(anywhere(), {1, 6, 1})));
    Navigation::Add(Navigation::Build({}, sources, Bounds::Around({}, Vec3(66))).Take());
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        agents.push_back(&SceneObject::Create("Chaser").Add<NavigationAgent>());
        agents.back()->Warp(anywhere());
    }
    engine.Step();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (NavigationAgent* agent : agents) agent->SetDestination(Yaw(Time::Now() * 15) * Vec3(0, 0, 15));
        engine.Step();
    }
}
BENCHMARK(FrameWithFiftyChasingAgents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
