#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/maths/bounds.h"
#include "engine/scene/handle.h"

namespace pelmora {

/// Finished geometry that renderers and colliders share. It never changes: to edit one, make another.
class Mesh final : public Tracked {
public:
    /// Throws std::invalid_argument when the arrays do not agree with each other.
    Mesh(std::string name, MeshData data);

    static Ref<Mesh> Create(std::string name, MeshData data);

    const std::string& Name() const { return _name; }
    /// Empty once a mesh that is not `readable` is on the graphics device.
    const MeshData& Data() const { return *_data; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// The arrays, for work on another thread that may outlive the mesh. Whoever holds them keeps them when
    /// the mesh lets its own go.
    const std::shared_ptr<const MeshData>& SharedData() const { return _data; }

    /// The indices of each material slot, three a triangle, which stay when the arrays go.
    std::span<const std::uint32_t> SubmeshSizes() const { return _submeshSizes; }
    std::size_t TriangleCount() const { return _triangles; }

    /// Whether game code may read this mesh's arrays, to cut it up or to build from it. One that is not
    /// lets them go once the graphics device holds its copy, since only the device reads them then.
    bool readable = true;

    /// Told by the graphics device once it holds the arrays.
    void OnDevice() const;

private:
    std::string _name;
    mutable std::shared_ptr<const MeshData> _data;
    Bounds _bounds;
    std::vector<std::uint32_t> _submeshSizes;
    std::size_t _triangles = 0;
};

/// The unit shapes, centred on the origin, with normals and texture coordinates. One of each is shared.
namespace Primitives {
Ref<Mesh> Cube();      ///< Side 1.
Ref<Mesh> Sphere();    ///< Diameter 1.
Ref<Mesh> Cylinder();  ///< Diameter 1, height 2.
Ref<Mesh> Quad();      ///< Side 1, facing -z: it faces up after +90 degrees about x.
}  // namespace Primitives

}  // namespace pelmora
