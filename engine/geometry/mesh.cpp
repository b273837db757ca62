/*
 * Checks a mesh's arrays once, at construction, and keeps what must outlive them: the bounds, the
 * submesh sizes and the triangle count. The arrays sit behind a shared pointer to const data.
 * Letting them go swaps that pointer for an empty set, so a job that took `SharedData` still has
 * its own.
 */
#include "engine/geometry/mesh.h"

#include <stdexcept>

namespace pelmora {

namespace {

bool IsConsistent(const MeshData& data) {
    const std::size_t vertices = data.positions.size();
    for (const std::size_t size :
         {data.normals.size(), data.tangents.size(), data.uvs.size(), data.colors.size()}) {
        if (size != 0 && size != vertices) return false;
    }
    // The empty test comes first because `max` needs an element. With four vertices, a largest
    // index of 3 passes and 4 fails.
    return std::ranges::all_of(data.submeshes, [&](const auto& indices) {
        return indices.size() % 3 == 0 && (indices.empty() || std::ranges::max(indices) < vertices);
    });
}

}  // namespace

Mesh::Mesh(std::string name, MeshData data)
    : _name(std::move(name)),
      _data(std::make_shared<const MeshData>(std::move(data))),
      _bounds(Bounds::Of(_data->positions)) {
    if (!IsConsistent(*_data)) throw std::invalid_argument("The arrays of mesh \"" + _name + "\" disagree.");
    for (const std::vector<std::uint32_t>& indices : _data->submeshes)
        _submeshSizes.push_back(static_cast<std::uint32_t>(indices.size()));
    _triangles = _data->TriangleCount();
}

void Mesh::OnDevice() const {
    if (readable || _data->positions.empty()) return;
    _data = std::make_shared<const MeshData>();
}

Ref<Mesh> Mesh::Create(std::string name, MeshData data) {
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

}  // namespace pelmora
