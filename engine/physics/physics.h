#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace pelmora {

struct RayHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the running colliders. Rays pass through triggers and any collider that they start in.
namespace Physics {

/// The nearest hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance);

/// One hit a collider, in no order, for as many as `buffer` holds. Gives the part of it that was filled.
std::span<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> buffer);

/// Takes in now the colliders that came, moved or changed. Every ray and move begins with this, so calling
/// it only chooses when the work is done.
void SyncTransforms();

}  // namespace Physics

}  // namespace pelmora
