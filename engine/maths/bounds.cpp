/*
 * Builds, merges and tests boxes from their two corners. The point versions treat a point as a box
 * of no size, so the box versions hold the rules for both.
 */
#include "engine/maths/bounds.h"

#include <limits>

namespace pelmora {

Bounds Bounds::Of(std::span<const Vec3> points) {
    if (points.empty()) return {};
    // Starts from a real point, since a default box would pull the origin in.
    Bounds bounds{points[0], points[0]};
    for (const Vec3 point : points) bounds.Encapsulate(point);
    return bounds;
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

void Bounds::Encapsulate(Vec3 point) {
    Encapsulate({point, point});
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute columns add up each side's reach along the world axes: a 2 by 4 box turned 90
    // degrees about z becomes 4 by 2.
    return Around(TransformPoint(matrix, Center()), glm::abs(Vec3(matrix[0])) * size.x +
                                                        glm::abs(Vec3(matrix[1])) * size.y +
                                                        glm::abs(Vec3(matrix[2])) * size.z);
}

std::optional<float> Bounds::RayDistance(Vec3 origin, Vec3 direction) const {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float atMin = (min[axis] - origin[axis]) / direction[axis];
        const float atMax = (max[axis] - origin[axis]) / direction[axis];
        // The ray is inside once it has entered on all axes, so the latest entry and earliest exit
        // count. Ordering the two distances handles negative directions.
        enter = std::max(enter, std::min(atMin, atMax));
        leave = std::min(leave, std::max(atMin, atMax));
    }
    if (enter > leave || leave < 0) return std::nullopt;
    return enter;
}

}  // namespace pelmora
