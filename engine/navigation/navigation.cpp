/*
 * Turns colliders into build sources, runs builds as jobs, and keeps the list of added meshes that
 * the queries go through. Data passes from Build to Add, and no query sees it until it is added. A
 * query takes the point into each instance's own space and brings the answer back to the world.
 */
#include "engine/navigation/navigation.h"

#include <list>

#include "engine/navigation/walkable_mesh.h"
#include "engine/physics/collider.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {
// A list leaves the other instances at their addresses when one is added or removed.
struct Instances : std::list<NavigationInstance> {};
}  // namespace

NavigationSource NavigationSource::Of(const Collider& collider) {
    const Mat4& toWorld = collider.Object().WorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        return {.mesh = Primitives::Cube()->SharedData(),
                .transform = toWorld * PoseMatrix(box->Center(), {}, box->Size()),
                .isSolid = true};
    }
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        return {mesh->SharedMesh() ? mesh->SharedMesh()->SharedData() : nullptr, toWorld};
    }
    const Bounds box = collider.WorldBounds();
    return {.mesh = Primitives::Sphere()->SharedData(),
            .transform = PoseMatrix(box.Center(), {}, box.Size()),
            .isSolid = true};
}

Job<NavigationData> Navigation::Build(NavigationSettings settings, std::vector<NavigationSource> sources,
                                      Bounds bounds) {
    // The job owns its inputs, so the caller's may change or go while it runs.
    return Job<NavigationData>([settings, sources = std::move(sources), bounds] {
        return std::make_shared<const WalkableMesh>(settings, sources, bounds);
    });
}

Handle<NavigationInstance> Navigation::Add(NavigationData data, Vec3 position, Quat rotation) {
    if (!data) return {};
    NavigationInstance& instance = PerRun<Instances>().emplace_back();
    instance.data = std::move(data);
    instance.position = position;
    instance.rotation = rotation;
    return instance;
}

void Navigation::Remove(Handle<NavigationInstance> instance) {
    if (instance)
        PerRun<Instances>().remove_if([&](const auto& other) { return other.Id() == instance.Id(); });
}

std::optional<NavigationPlace> Navigation::NearestPlace(Vec3 point, float radius) {
    std::optional<NavigationPlace> nearest;
    for (NavigationInstance& instance : PerRun<Instances>()) {
        // Each find narrows radius to its own distance, so a later mesh replaces it only when no
        // farther away: after a find at 2, the next is searched within 2. Poses have no scale, so
        // distances agree in both spaces.
        if (const auto found = instance.data->Nearest(instance.ToLocal(point), radius)) {
            nearest = {instance, instance.ToWorld(found->point)};
            radius = Distance(nearest->point, point);
        }
    }
    return nearest;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
    const auto place = NearestPlace(point, radius);
    return place ? std::optional(place->point) : std::nullopt;
}

}  // namespace pelmora
