#pragma once

#include <span>

#include "engine/maths/bounds.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Camera;
class Material;
class Mesh;

/// Copies of a mesh that belong to no object. They neither cast shadows nor receive them.
struct InstancedDraw {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Handle<Camera> camera;  ///< The only one that sees them.
    Bounds bounds;          ///< Round them all, for culling.
};

/// Draws one copy at each pose, in this frame only.
void DrawInstances(InstancedDraw draw, std::span<const Mat4> poses);

}  // namespace pelmora
