/*
 * Works out where a camera must stand, either at the fixed offset used in play or as near as a set
 * of points allows. The points come from what an object draws, in world space, so the object has
 * to be posed before they are gathered.
 */
#include "tools/studio/framing.h"

#include <limits>

#include "engine/render/mesh_renderer.h"

namespace pelmora {

namespace {

constexpr Vec3 PlayCameraDirection{0, 22, -13.5f};
constexpr float PlayCameraDistance = 22;
constexpr float PlayCameraFov = 50;

/// Keeps the camera out of a subject that has no size.
constexpr float NearestFraming = 0.1f;

void AddCorners(const Bounds& box, std::vector<Vec3>& points) {
    for (float x : {box.min.x, box.max.x}) {
        for (float y : {box.min.y, box.max.y}) {
            for (float z : {box.min.z, box.max.z}) points.emplace_back(x, y, z);
        }
    }
}

}  // namespace

Viewpoint PlayViewpoint(Vec3 point) {
    return {point + Normalized(PlayCameraDirection) * PlayCameraDistance, point, PlayCameraFov};
}

std::vector<Vec3> VisiblePoints(const SceneObject& object) {
    std::vector<Vec3> points;
    for (const Handle<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || renderer->shadowCasting == ShadowCasting::ShadowsOnly) continue;
        const auto* meshRenderer = renderer->As<MeshRenderer>();
        if (!meshRenderer) {
            AddCorners(renderer->WorldBounds(), points);
        } else if (const Ref<Mesh>& mesh = meshRenderer->GetMesh()) {
            // Vertices hug the shape more closely than box corners would, which lets the framing
            // be tight. A renderer without a mesh adds nothing.
            for (Vec3 vertex : mesh->Data().positions)
                points.push_back(renderer->Object().PointToWorld(vertex));
        }
    }
    return points;
}

Viewpoint FramePoints(std::span<const Vec3> points, Quat rotation, float fov, float aspect, float fill) {
    // In the camera's axes, each side of the view is slid in until it touches a point.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(Radians(fov / 2)) * fill;
    const Quat undo = Inverse(rotation);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    float meanDepth = 0;
    for (Vec3 point : points) {
        const Vec3 seen = undo * point;
        low = glm::min(low, Vec2(seen) + slope * seen.z);
        high = glm::max(high, Vec2(seen) - slope * seen.z);
        meanDepth += seen.z / static_cast<float>(points.size());
    }
    const Vec2 middle = (low + high) / 2.0f;
    // The two sides through `low` and `high` cross where the camera must stand. With points at x =
    // -1 and 1, z = 0 and a slope of 0.5, low is -1 and high is 1, so the depth is -2. The smaller
    // depth of the two axes is taken, since standing further back still holds the other axis.
    const Vec2 whereSidesMeet = (low - high) / (2.0f * slope);
    const float depth = std::min({whereSidesMeet.x, whereSidesMeet.y, meanDepth - NearestFraming});
    return {rotation * Vec3(middle, depth), rotation * Vec3(middle, meanDepth), fov};
}

}  // namespace pelmora
