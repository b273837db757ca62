/*
 * Answers ray questions in two steps: the collision world lists the colliders whose boxes meet the
 * ray's box, then each is tested exactly. Both ray functions pass a visitor to the same loop, one
 * to keep the nearest hit and the other to fill the caller's buffer.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace pelmora::Physics {

namespace {

void ForEachHit(Vec3 origin, Vec3 direction, float maxDistance, auto visit) {
    // A unit direction makes each hit's distance a world length, and `RayEntry` depends on it.
    direction = Normalized(direction);
    if (direction == Vec3() || maxDistance <= 0) return;
    CollisionWorld& world = CollisionWorld::Get();
    // A capsule without a radius stands for the ray. Its `Box` sorts the ends, so a ray towards
    // negative x works too.
    for (Collider* collider : world.Near(Capsule{origin, origin + direction * maxDistance}.Box())) {
        if (const auto hit = world.Raycast(*collider, origin, direction, maxDistance)) {
            visit(RayHit{collider, hit->point, hit->normal, hit->distance});
        }
    }
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    std::optional<RayHit> nearest;
    ForEachHit(origin, direction, maxDistance, [&](const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> buffer) {
    std::size_t count = 0;
    ForEachHit(origin, direction, maxDistance, [&](const RayHit& hit) {
        if (count < buffer.size()) buffer[count++] = hit;
    });
    return buffer.first(count);
}

void SyncTransforms() {
    CollisionWorld::Get().Sync();
}

}  // namespace pelmora::Physics
