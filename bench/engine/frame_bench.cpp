/*
 * Times one engine step over 20,000 objects whose component overrides nothing and 500 that turn on
 * each update.
 */
#include "bench/allocations.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

struct Still : Component {};

struct Turning : Component {
    void Update() override { Object().SetLocalRotation(Yaw(Time::Now())); }
};

void FrameWithStillAndTickingObjects(benchmark::State& state) {
    TestEngine engine;
    for (int i = 0; i < 20'000; ++i) SceneObject::Create("Still").Add<Still>();
    for (int i = 0; i < 500; ++i) SceneObject::Create("Turning").Add<Turning>();
    // One step goes by untimed, so work that only the first step does stays out of the results.
    engine.Step();
    const AllocationCounter allocations(state);
    for (auto _ : state) engine.Step();
}
BENCHMARK(FrameWithStillAndTickingObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
