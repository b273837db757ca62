/*
 * Works out boxes and nearest surface points for capsules, oriented boxes and triangles, on which
 * the contact and ray searches in `solid.h` are built. Inside a capsule or box the distance is
 * negative; a triangle has no inside, so its distance never is.
 */
#include "engine/physics/solid.h"

namespace pelmora {

namespace {

/// Nearer than this to a triangle, the direction to a point says nothing.
constexpr float OnTriangle = 1e-3f;

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const float squaredLength = SquaredLength(to - from);
    // Ends that meet would divide zero by zero.
    return squaredLength > 0 ? Lerp(from, to, Dot(point - from, to - from) / squaredLength) : from;
}

}  // namespace

Bounds Capsule::Box() const {
    return {glm::min(from, to) - radius, glm::max(from, to) + radius};
}

Contact Capsule::NearestTo(Vec3 point) const {
    const Vec3 core = NearestOnSegment(from, to, point);
    const float distance = Distance(core, point);
    const Vec3 normal = distance > NegligibleLength ? (point - core) / distance : Axis::Right;
    return {core + normal * radius, normal, distance - radius};
}

Bounds OrientedBox::Box() const {
    return Bounds{-extents, extents}.Transformed(PoseMatrix(center, rotation));
}

Contact OrientedBox::NearestTo(Vec3 point) const {
    const Vec3 local = Inverse(rotation) * (point - center);
    Vec3 outward = local - glm::clamp(local, -extents, extents);
    float distance = Length(outward);
    if (distance > NegligibleLength) {
        outward /= distance;
    } else {
        // From inside, the way out is through the nearest face, where `beyond` is largest. With
        // extents of 1 and local (0.2, -0.9, 0), `beyond` is (-0.8, -0.1, -1): the distance is
        // -0.1 and the normal points down y. On a tie y wins, then x.
        const Vec3 beyond = glm::abs(local) - extents;
        distance = std::max({beyond.x, beyond.y, beyond.z});
        const int face = distance == beyond.y ? 1 : distance == beyond.x ? 0 : 2;
        outward = {};
        outward[face] = std::copysign(1.0f, local[face]);
    }
    const Vec3 normal = rotation * outward;
    return {point - normal * distance, normal, distance};
}

Contact Triangle::NearestTo(Vec3 point) const {
    const Vec3 face = glm::normalize(Cross(b - a, c - a));
    Vec3 nearest = point - face * Dot(point - a, face);
    bool isOverFace = true;
    for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
        if (Dot(Cross(to - from, point - from), face) >= 0) continue;
        const Vec3 onEdge = NearestOnSegment(from, to, point);
        // Past a corner the point can be outside two edges, and the nearer one counts. The first
        // such edge always replaces the point on the plane, which lies outside the triangle.
        if (isOverFace || SquaredLength(point - onEdge) < SquaredLength(point - nearest)) nearest = onEdge;
        isOverFace = false;
    }
    const float distance = Distance(nearest, point);
    return {nearest, distance > OnTriangle ? (point - nearest) / distance : face, distance};
}

}  // namespace pelmora
