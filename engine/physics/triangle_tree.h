#pragma once

#include <vector>

#include "engine/physics/solid.h"

namespace pelmora {

/// Finds a mesh's triangles by where they are. One tree serves every placement of its mesh.
class TriangleTree {
public:
    /// The mesh must have a triangle.
    explicit TriangleTree(const Mesh& mesh);
    ~TriangleTree();

    /// Appends, in world space, the triangles that may touch a world box.
    void Collect(const Mat4& toWorld, const Bounds& box, std::vector<Triangle>& found) const;

    /// The first triangle that a ray of unit `direction` meets from the front.
    std::optional<Contact> Raycast(const Mat4& toWorld, Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

}  // namespace pelmora
