#pragma once

#include <optional>
#include <vector>

#include "engine/maths/bounds.h"
#include "engine/runtime/job.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Collider;
struct MeshData;
class WalkableMesh;

/// The walker that a build is made for, and how fine the build is. In world units and degrees.
struct NavigationSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float slopeLimit = 45;
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
};

/// Something to walk on or round.
struct NavigationSource {
    /// A box or a mesh as it is; any other shape as the ellipsoid that fills its world box.
    static NavigationSource Of(const Collider& collider);

    std::shared_ptr<const MeshData> mesh;  ///< A source without one is left out.
    Mat4 transform;
    bool isSolid = false;  ///< Closed and convex: the ground inside it is not walkable.
};

/// The result of a build. It never changes, and serves once it is added.
using NavigationData = Ref<const WalkableMesh>;

/// Data that has been added, and where it lies.
struct NavigationInstance : Tracked {
    NavigationData data;
    Vec3 position;
    Quat rotation;

    Vec3 ToLocal(Vec3 world) const { return Inverse(rotation) * (world - position); }
    Vec3 ToWorld(Vec3 local) const { return position + rotation * local; }
};

struct NavigationPlace {
    Handle<NavigationInstance> instance;
    Vec3 point;
};

namespace Navigation {

/// Finds, in the background, the walkable ground inside `bounds`.
Job<NavigationData> Build(NavigationSettings settings, std::vector<NavigationSource> sources, Bounds bounds);

Handle<NavigationInstance> Add(NavigationData data, Vec3 position = {}, Quat rotation = {});

/// Harmless for one that is gone.
void Remove(Handle<NavigationInstance> instance);

/// The nearest walkable point within `radius`, at the height of the ground itself.
std::optional<Vec3> NearestPoint(Vec3 point, float radius);
std::optional<NavigationPlace> NearestPlace(Vec3 point, float radius);

}  // namespace Navigation

}  // namespace pelmora
