#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"

namespace pelmora {

/// Triangles as plain arrays, which any thread may build. Each channel but `positions` is either empty or
/// as long as it. A triangle faces Cross(b - a, c - a): its corners run clockwise seen from the front.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  ///< Linear light.

    /// Three indices a triangle, one list a material slot. A list may be empty.
    std::vector<std::vector<std::uint32_t>> submeshes;

    std::size_t TriangleCount() const;

    /// Gives each vertex the area-weighted normal of the triangles that share it.
    void ComputeNormals();
};

}  // namespace pelmora
