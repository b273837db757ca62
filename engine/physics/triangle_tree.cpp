/*
 * Holds a mesh's triangles in a Bullet tree in the mesh's own space, so that one tree serves every
 * placement of the mesh. Queries arrive in world space with the placement's matrix, which must be
 * invertible; they are carried into mesh space, and what they find is carried back.
 */
#include "engine/physics/triangle_tree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/matrix.hpp>

#include "engine/geometry/mesh.h"
#include "engine/physics/bullet_vectors.h"

namespace pelmora {

namespace {

struct Collector final : btTriangleCallback {
    Collector(const Mat4& matrix, std::vector<Triangle>& list) : toWorld(matrix), found(list) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        const auto corner = [&](int i) { return TransformPoint(toWorld, FromBullet(corners[i])); };
        Triangle triangle{corner(0), corner(1), corner(2)};
        // A mirroring matrix reverses the winding; swapping two corners turns the face normal back
        // to the front.
        if (Mirrors(toWorld)) std::swap(triangle.b, triangle.c);
        // `Triangle::NearestTo` normalizes this same cross product, so a triangle without area
        // must not get through.
        const float doubleArea = Length(Cross(triangle.b - triangle.a, triangle.c - triangle.a));
        if (doubleArea > NegligibleLength) found.push_back(triangle);
    }

    const Mat4& toWorld;
    std::vector<Triangle>& found;
};

struct FirstHit final : btTriangleRaycastCallback {
    FirstHit(Vec3 from, Vec3 to)
        : btTriangleRaycastCallback(ToBullet(from), ToBullet(to), kF_FilterBackfaces) {}

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = FromBullet(hitNormal);
        // Bullet stores this as the new `m_hitFraction` and reports only nearer triangles from
        // then on, so the last normal kept is that of the first surface along the ray.
        return fraction;
    }

    std::optional<Vec3> normal;
};

}  // namespace

// The shape points to `parts`, and `parts` points into the mesh's arrays. Members are destroyed in
// reverse, so this order lets the shape go first and the arrays last.
struct TriangleTree::Tree {
    std::shared_ptr<const MeshData> data;  ///< Bullet reads the arrays where they are.
    btTriangleIndexVertexArray parts;
    // Optional because its constructor builds the tree at once, so it has to wait until `parts` is
    // filled.
    std::optional<btBvhTriangleMeshShape> shape;
};

TriangleTree::TriangleTree(const Mesh& mesh) : _tree(std::make_unique<Tree>()) {
    _tree->data = mesh.SharedData();
    for (const std::vector<std::uint32_t>& indices : mesh.Data().submeshes) {
        if (indices.empty()) continue;
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        part.m_numVertices = static_cast<int>(mesh.Data().positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.Data().positions.data());
        part.m_vertexStride = sizeof(Vec3);
        _tree->parts.addIndexedMesh(part);
    }
    // Given before the shape is made, which then takes these bounds instead of going over the
    // vertices.
    _tree->parts.setPremadeAabb(ToBullet(mesh.LocalBounds().min), ToBullet(mesh.LocalBounds().max));
    _tree->shape.emplace(&_tree->parts, /*useQuantizedAabbCompression=*/true);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::Collect(const Mat4& toWorld, const Bounds& box, std::vector<Triangle>& found) const {
    // The box around a turned box is larger, so triangles outside the world box may be collected
    // too. Callers have to test each one.
    const Bounds local = box.Transformed(glm::inverse(toWorld));
    Collector collector(toWorld, found);
    _tree->shape->processAllTriangles(&collector, ToBullet(local.min), ToBullet(local.max));
}

std::optional<Contact> TriangleTree::Raycast(const Mat4& toWorld, Vec3 origin, Vec3 direction,
                                             float reach) const {
    const Mat4 toLocal = glm::inverse(toWorld);
    // Both ends are transformed, not the direction, so a fraction of the local ray is the same
    // fraction of the world ray. At scale 2 a reach of 10 is 5 long in mesh space, and a hit at
    // 0.25 is still 2.5 world units away.
    FirstHit hit(TransformPoint(toLocal, origin), TransformPoint(toLocal, origin + direction * reach));
    _tree->shape->performRaycast(&hit, hit.m_from, hit.m_to);
    if (!hit.normal) return std::nullopt;
    const float distance = hit.m_hitFraction * reach;
    // Normals go by the inverse transpose; under an uneven scale the plain matrix would tilt them
    // off the surface.
    const Vec3 normal = Normalized(TransformVector(glm::transpose(toLocal), *hit.normal));
    return Contact{origin + direction * distance, normal, distance};
}

}  // namespace pelmora
