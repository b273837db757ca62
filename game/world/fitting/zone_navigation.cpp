/*
 * Rebuilds a zone's navigation from its colliders while the game runs: sources are gathered in
 * slices, built in a job, and swapped in when ready. The root and the zone's objects may be
 * destroyed during a wait, so their handles are tested again after it.
 */
#include "engine/navigation/navigation_surface.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr double SliceSeconds = 0.003;
constexpr float ShoreMargin = 1;
constexpr float Deepest = -22;
constexpr float Highest = 38;

// Heights run from 22 below the zone's origin to 38 above it, and the outline's box gets 1 more on
// each side.
Bounds IslandBounds(const ZoneRoot& root) {
    const GroundBounds& shape = WorldMapData::Island(root.zone).Shape.Bounds();
    return {root.Origin() + Vec3(shape.minX - ShoreMargin, Deepest, shape.minZ - ShoreMargin),
            root.Origin() + Vec3(shape.maxX + ShoreMargin, Highest, shape.maxZ + ShoreMargin)};
}

/// Bodies move and gates open, so neither may leave a hole in the ground.
bool ShapesTheGround(const Collider& collider, const Bounds& bounds) {
    const SceneObject& object = collider.Object();
    return collider.IsEnabled() && !collider.isTrigger && collider.WorldBounds().Intersects(bounds) &&
           !object.GetInParents<PlayerVitals>() && !object.GetInParents<EnemyBrain>() &&
           !object.GetInParents<BossGate>();
}

void SwapIn(ZoneRoot& root, NavigationData data) {
    // Both steps run without a wait between them, so no frame goes by with neither set of data.
    // The list then holds just the new instance, for the next rebuild to remove.
    for (const Handle<NavigationInstance> earlier : root.navInstances) Navigation::Remove(earlier);
    root.navInstances = {Navigation::Add(std::move(data))};
}

}  // namespace

Routine ZoneConformer::RebuildNavMesh(Handle<ZoneRoot> root, std::optional<Bounds> customBounds) {
    if (!root) co_return;
    const auto surfaces = root->Object().GetAllInChildren<NavigationSurface>(Inactive::Include);
    if (surfaces.empty()) co_return;
    // A copy, since the surface may be gone by the time the job starts. Only the first surface's
    // settings count.
    const NavigationSettings settings = surfaces.front()->settings;
    const Bounds bounds = customBounds ? *customBounds : IslandBounds(*root);

    FrameBudget budget(SliceSeconds);
    std::vector<NavigationSource> sources;
    for (const Handle<Collider> collider : root->Object().GetAllInChildren<Collider>()) {
        if (collider && ShapesTheGround(*collider, bounds))
            sources.push_back(NavigationSource::Of(*collider));
        // Waits only when the slice is spent, so a small zone may be gathered in one frame.
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        if (!root) co_return;
        budget.Renew();
    }

    Job<NavigationData> job = Navigation::Build(settings, std::move(sources), bounds);
    co_await job.Finished();
    if (!root) co_return;
    for (const Handle<NavigationSurface> surface : surfaces) {
        if (surface) surface->SetEnabled(false);
    }
    SwapIn(*root, job.Take());
}

}  // namespace pelmora
