/*
 * Ties colliders to the collision world and works out their shapes in world space. Enabling one
 * adds it to the world and disabling removes it; a change in between only marks it stale, and the
 * world calls `Place` when it next syncs.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace pelmora {

void Collider::IgnoreCollisionsWith(Collider& other) {
    if (Ignores(other)) return;
    // Handles whose collider is gone are dropped as a new one joins, so the list does not keep
    // growing.
    std::erase_if(_ignored, [](Handle<const Collider> ignored) { return !ignored; });
    _ignored.emplace_back(&other);
}

bool Collider::Ignores(const Collider& other) const {
    // `IgnoreCollisionsWith` writes the pair on one side only, so both lists are searched.
    const auto lists = [](const Collider& owner, const Collider& listed) {
        return std::ranges::count(owner._ignored, listed.Id(), &Handle<const Collider>::Id) > 0;
    };
    return lists(*this, other) || lists(other, *this);
}

void Collider::OnEnable() {
    CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*this);
}

void Collider::OnMoved() {
    // While the collider is off, `_body` may already be another collider's number.
    if (IsRunning()) CollisionWorld::Get().MarkStale(*this);
}

Solid BoxCollider::Place() const {
    return OrientedBox{Object().PointToWorld(_center), Rotation(),
                       glm::abs(_size * Object().WorldScale()) / 2.0f};
}

Solid SphereCollider::Place() const {
    const Vec3 center = Object().PointToWorld(_center);
    const Vec3 scale = glm::abs(Object().WorldScale());
    return Capsule{center, center, _radius * std::max({scale.x, scale.y, scale.z})};
}

Bounds CapsuleShape::LocalBounds() const {
    Vec3 size(2 * radius);
    size[axis] = std::max(height, 2 * radius);
    return Bounds::Around(center, size);
}

Capsule CapsuleShape::PlacedOn(const SceneObject& object) const {
    const Vec3 scale = glm::abs(object.WorldScale());
    // The larger scale across the axis counts: for axis 1 these are 2 and 0, so z and x.
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 half;
    // Half the segment between the cap centres. Height 2 and radius 0.5 at scale 1 give 0.5; a
    // height below the diameter gives 0, a sphere.
    half[axis] = std::max(height * scale[axis] / 2 - worldRadius, 0.0f);
    half = object.Rotation() * half;
    const Vec3 middle = object.PointToWorld(center);
    return {middle - half, middle + half, worldRadius};
}

Solid MeshCollider::Place() const {
    if (!_mesh) return {};
    return PlacedMesh{_mesh, Object().WorldMatrix()};
}

}  // namespace pelmora
