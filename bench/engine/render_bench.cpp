/*
 * Measures the rendering of a busy island in two parts: the preparation of lights, shadow cascades
 * and draw list, and the taking of a whole picture. Both use the same scene builder, which fills
 * the test picture, sets up its camera and returns the sun. The second part runs at two widths,
 * each with high dynamic range on and off.
 */
#include "bench/allocations.h"
#include "engine/maths/random.h"
#include "engine/render/environment.h"
#include "engine/render/forward/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "tests/engine/support/test_picture.h"

namespace pelmora {
namespace {

/// 4,000 props of 40 kinds on an island 64 m across, seen from the play camera.
Light& BuildIsland(TestPicture& picture) {
    const Ref<Mesh> shapes[] = {Primitives::Cube(), Primitives::Cylinder(), Primitives::Sphere()};
    constexpr int Kinds = 40;
    std::vector<Ref<Mesh>> kinds;
    kinds.reserve(Kinds);
    // Each kind is a mesh of its own, though the 40 share the data of three shapes: kinds 0, 3 and
    // 6 are all cubes.
    for (int kind = 0; kind < Kinds; ++kind) kinds.push_back(Mesh::Create("Prop", shapes[kind % 3]->Data()));
    for (int prop = 0; prop < 4000; ++prop) {
        const Vec3 place(Random().Range(-32, 32), 0.3f, Random().Range(-32, 32));
        picture.Add(kinds[prop % kinds.size()], nullptr, place, Vec3(0.6f));
    }
    picture.AddGround();
    picture.camera.fieldOfView = 50;
    picture.camera.postEffects = true;
    // The camera sits 22 back along its own line of sight, so it looks straight at the origin.
    picture.camera.Object().SetPose(Euler(58, 0, 0) * Axis::Back * 22.0f, Euler(58, 0, 0));
    picture.camera.Object().Add<PostVolume>().profile =
        PostProfile::Create("Day", Bloom{.intensity = 0.7f}, ToneCurve{.shoulder = 0.4f});
    Environment().ambientIntensity = 1;
    return picture.AddSun({50, -30, 0});
}

void CullAndSortAnIsland(benchmark::State& state) {
    TestPicture picture;
    const Light& sun = BuildIsland(picture);
    const View view(picture.camera, 9.0f / 16);
    ViewLights lights;
    ShadowCascades cascades;
    DrawList list;
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The draw list is built from the lights and the cascades, so both are brought up to date
        // first.
        lights.Gather(view);
        cascades.Fit(view, sun.Rotation(), Quality().shadowDistance, Quality().shadowCascades);
        list.Build(view, lights, cascades);
    }
}
BENCHMARK(CullAndSortAnIsland)->Unit(benchmark::kMillisecond);

/// Reading the picture back makes sure that it has been drawn.
void DrawAnIsland(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    TestPicture picture({width, width * 16 / 9});
    BuildIsland(picture);
    Quality().highDynamicRange = state.range(1) != 0;
    // The first picture is taken after the quality is set and before the loop, so one-off work for
    // that setting is not timed.
    picture.Take();
    for (auto _ : state) benchmark::DoNotOptimize(picture.Take());
    state.counters["draws"] = Graphics::Get().Stats().draws;
    state.counters["triangles"] = Graphics::Get().Stats().triangles;
}
// CPU time covers all threads of the process, while wall-clock time decides how many iterations
// run.
BENCHMARK(DrawAnIsland)
    ->ArgNames({"width", "highRange"})
    ->ArgsProduct({{540, 1080}, {1, 0}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
