/*
 * Gives glm's vectors short names, fixes the axes, and adds small operations on lengths, steps and
 * projections. Lengths and distances rest on Dot, and directions on Normalized, which turns a
 * negligible vector into zero instead of dividing by a tiny length. Work on the ground drops the
 * height with XZ and puts one back with AtHeight.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/maths/scalar.h"

namespace pelmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;

/// The world is left-handed: +x is east, +y up, +z north, and up x forward = right.
namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float NegligibleLength = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}

/// Length 1, or zero when the length is negligible.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > NegligibleLength ? v / length : glm::vec<N, float>(0);
}

// A vector is scaled only when it is longer than maxLength, so with a limit of 0 or more a zero
// vector never reaches the division.
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

// The last step returns target itself, so a caller may test for arrival with ==. The zero test
// avoids a division by 0 when maxStep is negative.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target
                                                : current + (target - current) * (maxStep / distance);
}

/// As the scalar `SmoothDamp`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float delta);

// The normal may have any length, and a negligible one leaves v unchanged.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
    const Vec3 unit = Normalized(planeNormal);
    return v - unit * Dot(v, unit);
}

constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// A point as seen from above: (x, z).
constexpr Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}

// The point's y is the world's z: (3, 5) at height 2 becomes (3, 2, 5).
constexpr Vec3 AtHeight(Vec2 groundPoint, float y) {
    return {groundPoint.x, y, groundPoint.y};
}

inline float GroundDistance(Vec3 a, Vec3 b) {
    return Distance(XZ(a), XZ(b));
}

}  // namespace pelmora
