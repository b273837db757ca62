#pragma once

#include "engine/physics/collider.h"

namespace pelmora {

/// A box collider, or the same box as a mesh collider.
inline Collider& AddBlock(Vec3 center, Vec3 size, Quat rotation = {}, bool asMesh = false) {
    SceneObject& block = SceneObject::Create("Block");
    block.SetPose(center, rotation);
    block.SetLocalScale(size);
    if (asMesh) return block.Add<MeshCollider>(Primitives::Cube());
    return block.Add<BoxCollider>();
}

/// A square of ground, as a mesh collider.
inline MeshCollider& AddGround(Vec3 center = {}, float side = 64) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetPose(center, Euler(90, 0, 0));
    ground.SetLocalScale({side, side, 1});
    return ground.Add<MeshCollider>(Primitives::Quad());
}

}  // namespace pelmora
