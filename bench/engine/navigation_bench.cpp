/*
 * Times engine steps in which navigation agents chase a moving target. One zone's mesh is built
 * from a ground and 100 random blocks, then added at the centre of each zone, so all zones have
 * the same obstacles. The agents start at random places, and each gets a new destination before
 * each step.
 */
#include "bench/allocations.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/obstacles.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

Vec3 AnywhereInAZone() {
    return AtHeight(Random().InUnitDisc() * 30.0f, 0);
}

/// Zones lie side by side, in rows of three.
Vec3 ZoneCenter(int zone) {
    // Integer division gives the row: zone 5 becomes (2, 0, 1), and its centre (128, 0, 64).
    return Vec3(zone % 3, 0, zone / 3) * 64.0f;
}

NavigationData BuildZone() {
    std::vector sources{NavigationSource::Of(AddGround())};
    for (int i = 0; i < 100; ++i)
        sources.push_back(NavigationSource::Of(AddBlock(AnywhereInAZone(), {1, 6, 1})));
    return Navigation::Build({}, sources, Bounds::Around({}, Vec3(66))).Take();
}

/// The agents are shared out among the zones. Those in the air keep looking for a mesh.
void FrameWithChasingAgents(benchmark::State& state, int count, int zones, float height) {
    TestEngine engine;
    const NavigationData data = BuildZone();
    for (int zone = 0; zone < zones; ++zone) Navigation::Add(data, ZoneCenter(zone));
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < count; ++i) {
        agents.push_back(&SceneObject::Create("Chaser").Add<NavigationAgent>());
        // With 200 agents and 9 zones, zones 0 and 1 get 23 agents and the others 22. The timed
        // loop uses the same remainder, so an agent chases the prey of its own zone.
        agents.back()->Warp(WithY(ZoneCenter(i % zones) + AnywhereInAZone(), height));
    }
    engine.Step();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The prey circles each centre at a distance of 15, well within the 30 where blocks and
        // agents are placed.
        const Vec3 prey = Yaw(Time::Now() * 15) * Vec3(0, 0, 15);
        for (int i = 0; i < count; ++i) agents[i]->SetDestination(ZoneCenter(i % zones) + prey);
        engine.Step();
    }
}
BENCHMARK_CAPTURE(FrameWithChasingAgents, FiftyInOneZone, 50, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWithChasingAgents, TwoHundredInNineZones, 200, 9, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameWithChasingAgents, TwoHundredOffTheMesh, 200, 9, 1.7f)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
