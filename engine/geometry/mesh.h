#pragma once

#include <string>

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
    const MeshData& Data() const { return *_data; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// The arrays, for work on another thread that may outlive the mesh.
    const std::shared_ptr<const MeshData>& SharedData() const { return _data; }

    /// Whether game code may cut this mesh up.
    bool readable = true;

private:
    std::string _name;
    std::shared_ptr<const MeshData> _data;
    Bounds _bounds;
};

/// The unit shapes, centred on the origin, with normals and texture coordinates. One of each is shared.
namespace Primitives {
Ref<Mesh> Cube();      ///< Side 1.
Ref<Mesh> Sphere();    ///< Diameter 1.
Ref<Mesh> Cylinder();  ///< Diameter 1, height 2.
Ref<Mesh> Quad();      ///< Side 1, facing -z: it faces up after +90 degrees about x.
}  // namespace Primitives

}  // namespace pelmora
