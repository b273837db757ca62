#pragma once

#include <optional>
#include <variant>

#include "engine/maths/bounds.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Mesh;

/// Where a surface comes nearest to something else.
struct Contact {
    Vec3 point;
    Vec3 normal;         ///< Out of the surface.
    float distance = 0;  ///< Negative when the two overlap.
};

/// All that lies within `radius` of a segment; a sphere when the ends meet.
struct Capsule {
    Vec3 from;
    Vec3 to;
    float radius = 0;

    Bounds Box() const;
    Contact NearestTo(Vec3 point) const;
};

struct OrientedBox {
    Vec3 center;
    Quat rotation;
    Vec3 extents;

    Bounds Box() const;
    Contact NearestTo(Vec3 point) const;
};

/// It must have an area. A point that lies on it counts as being in front.
struct Triangle {
    Vec3 a;
    Vec3 b;
    Vec3 c;

    Contact NearestTo(Vec3 point) const;
};

struct PlacedMesh {
    Ref<Mesh> mesh;
    Mat4 toWorld;
};

/// A collider's shape in world space, if it has one.
using Solid = std::variant<std::monostate, OrientedBox, Capsule, PlacedMesh>;

/// Where a convex shape comes nearest to a capsule's surface.
template <class Convex>
Contact ContactBetween(const Convex& shape, const Capsule& capsule) {
    // The distance to a convex shape has one minimum along the capsule's axis: halve the way to it.
    constexpr int Halvings = 14;
    constexpr float Level = 1e-4f;
    const Vec3 axis = capsule.to - capsule.from;
    Contact nearest = shape.NearestTo(capsule.from);
    if (Dot(nearest.normal, axis) < -Level) {
        float low = 0;
        float high = 1;
        for (int i = 0; i < Halvings; ++i) {
            const float middle = (low + high) / 2;
            nearest = shape.NearestTo(capsule.from + axis * middle);
            (Dot(nearest.normal, axis) < -Level ? low : high) = middle;
        }
    }
    nearest.distance -= capsule.radius;
    return nearest;
}

/// Where a ray of unit `direction` enters a convex shape, and after what distance. None if it starts inside.
template <class Convex>
std::optional<Contact> RayEntry(const Convex& shape, Vec3 origin, Vec3 direction, float reach) {
    // The shape lies behind the plane of its nearest point, so the ray can always jump to that plane.
    constexpr int MostJumps = 24;
    constexpr float Touching = 1e-4f;
    float travelled = 0;
    for (int jump = 0; jump < MostJumps && travelled <= reach; ++jump) {
        const Contact nearest = shape.NearestTo(origin + direction * travelled);
        const float closing = -Dot(nearest.normal, direction);
        if (closing <= 0 || (jump == 0 && nearest.distance < 0)) break;
        if (nearest.distance < Touching) return Contact{nearest.point, nearest.normal, travelled};
        travelled += nearest.distance / closing;
    }
    return std::nullopt;
}

}  // namespace pelmora
