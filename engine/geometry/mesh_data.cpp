#include "engine/geometry/mesh_data.h"

namespace pelmora {

std::size_t MeshData::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& submesh : submeshes) indices += submesh.size();
    return indices / 3;
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), Vec3());
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 corner = positions[indices[i]];
            const Vec3 facing = Cross(positions[indices[i + 1]] - corner, positions[indices[i + 2]] - corner);
            for (const std::uint32_t vertex : std::span(indices).subspan(i, 3)) normals[vertex] += facing;
        }
    }
    // Not `Normalized`: the sum around a tiny triangle is far below its threshold, yet has a direction.
    for (Vec3& normal : normals) normal = SquaredLength(normal) > 0 ? normal / Length(normal) : Axis::Up;
}

}  // namespace pelmora
