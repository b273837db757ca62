#include "game/world/streaming/view_window.h"

#include "core/zones/world_layout.h"

namespace pelmora::ViewWindow {

namespace {

/// A ray that falls less steeply than this counts as never meeting the ground.
constexpr float LeastDescent = 0.0001f;

/// From the camera to where a ray meets the plane `height` below it.
Vec2 GroundReach(Vec3 ray, float height, float maxRange) {
    if (ray.y < -LeastDescent) return XZ(ray) * std::min(-height / ray.y, maxRange);
    return Normalized(XZ(ray)) * maxRange;
}

}  // namespace

bool Window::Overlaps(ZoneId zone) const {
    const GroundBounds island = WorldLayout::WorldBounds(zone);
    return island.maxX >= minX && island.minX <= maxX && island.maxZ >= minZ && island.minZ <= maxZ;
}

Window Footprint(Vec3 chef, Vec3 cameraOffset, float verticalFov, float aspect, float maxRange) {
    const Vec3 forward = Normalized(-cameraOffset);
    const Vec3 right = Normalized(Cross(Axis::Up, forward));
    const Vec3 up = Cross(forward, right);
    const float halfHeight = std::tan(Radians(verticalFov / 2));

    Vec2 min = XZ(chef);
    Vec2 max = min;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 ray =
            Normalized(forward + right * (halfHeight * aspect * corner.x) + up * (halfHeight * corner.y));
        const Vec2 point = XZ(chef + cameraOffset) + GroundReach(ray, cameraOffset.y, maxRange);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {.minX = min.x, .maxX = max.x, .minZ = min.y, .maxZ = max.y};
}

}  // namespace pelmora::ViewWindow
