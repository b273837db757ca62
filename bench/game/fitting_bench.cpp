/*
 * Times the stages of fitting a zone with 4,000 props: tidying, conforming, the border decor and
 * the ground blend, in that order and on the same zone. Conforming and blending are routines
 * spread over frames, so each frame is measured by itself and the longest is kept. The zone is
 * built anew for each iteration, outside the measured stages.
 */
#include "bench/budget.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation_surface.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_tidy.h"
#include "tests/game/support/bare_zone.h"

namespace pelmora {
namespace {

constexpr int PropCount = 4000;
const std::vector<Side> AllSides{Side::North, Side::East, Side::South, Side::West};

/// A square with a vertex every metre.
Ref<Mesh> Field(std::uint32_t side) {
    MeshData data;
    auto& triangles = data.submeshes.emplace_back();
    for (std::uint32_t z = 0; z <= side; ++z) {
        for (std::uint32_t x = 0; x <= side; ++x) {
            // Vertices run row by row, and j is the one a row further on. With a side of 2, the
            // vertex at x 1, z 1 has i = 4 and j = 7.
            const std::uint32_t i = z * (side + 1) + x;
            const std::uint32_t j = i + side + 1;
            data.positions.push_back(AtHeight(Vec2(x, z) - side / 2.0f, 0));
            // The last row and the last column only close the squares before them, so they start
            // none.
            if (x < side && z < side) triangles.insert(triangles.end(), {i, j, i + 1, i + 1, j, j + 1});
        }
    }
    data.ComputeNormals();
    data.colors.resize(data.positions.size());
    return Mesh::Create("Field", std::move(data));
}

/// At its worst: every prop is solid, and under "Obstacles".
void Furnish(BareZone& zone) {
    SceneObject& ground = zone.root->Object().CreateChild("Sol");
    // The drawn ground has 161 x 161 = 25,921 vertices, while the collider covers only the middle
    // 64 of its 160 metres.
    ground.Add<MeshRenderer>(Field(160));
    ground.Add<MeshCollider>(Field(64));
    ground.Add<NavigationSurface>();
    SceneObject& group = zone.root->Object().CreateChild("Obstacles");
    for (int i = 0; i < PropCount; ++i)
        zone.Prop("Prop", {Random().Range(-36, 36), Random().Range(-36, 36)}, {0.4f, 2.5f, 0.4f}, &group);
    // The props have only just been placed, so physics is given their transforms before the first
    // step.
    Physics::SyncTransforms();
    zone.Step();
}

/// Each counter is the CPU time, in milliseconds, of a stage's longest frame on the game's thread.
void FitAZoneOfFourThousandProps(benchmark::State& state) {
    for (auto _ : state) {
        BareZone zone(ZoneId::Cimetiere);
        Furnish(zone);
        const auto measure = [&](const char* stage, auto work) {
            const double start = ThreadMilliseconds();
            work();
            // A counter starts at zero and keeps its maximum, over a stage's frames and over all
            // iterations.
            state.counters[stage].value = std::max(state.counters[stage].value, ThreadMilliseconds() - start);
        };
        const auto measureFrames = [&](const char* stage, Routine routine) {
            RoutineHandle running;
            // Starting the routine is measured like a frame of its own, and then each step until
            // the handle turns false.
            measure(stage, [&] { running = zone.Begin(std::move(routine)); });
            while (running) measure(stage, [&] { zone.Step(); });
        };
        measure("tidy", [&] { ZoneTidy::Apply(*zone.root); });
        measureFrames("conform", ZoneConformer::Apply(zone.root, AllSides, nullptr, true));
        measure("border", [&] {
            BorderDecor& decor = BorderDecor::Collect(*zone.root, AllSides);
            for (const Side side : AllSides) decor.SetOpen(side, true);
        });
        measureFrames("blend",
                      GroundBlend::Build(SceneObject::Create("World"), zone.root->zone, ZoneId::Potager,
                                         Side::North, {}, {}, nullptr, [](SceneObject&) {}));
    }
}
BENCHMARK(FitAZoneOfFourThousandProps)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
