#pragma once

#include <glm/mat4x4.hpp>

#include "engine/maths/rotation.h"

namespace pelmora {

using Mat4 = glm::mat4;

/// Scales, then turns, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix[0]) * vector.x + Vec3(matrix[1]) * vector.y + Vec3(matrix[2]) * vector.z;
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return TransformVector(matrix, point) + Vec3(matrix[3]);
}

/// True when the matrix turns shapes inside out, which reverses the winding of their triangles.
inline bool Mirrors(const Mat4& matrix) {
    return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

}  // namespace pelmora
