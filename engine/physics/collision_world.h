#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics/solid.h"
#include "engine/runtime/service.h"

namespace pelmora {

class Collider;
class TriangleTree;

/// Knows where the running colliders are. It looks at one only after being told that it changed.
class CollisionWorld : public Service<CollisionWorld> {
public:
    CollisionWorld();
    ~CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void Sync();

    /// The colliders, triggers aside, that may touch a box. Good until the next call.
    std::span<Collider* const> Near(const Bounds& box);

    // These two take a collider that `Near` gave.

    /// Where it comes within `margin` of a capsule: a mesh may do so many times. Good until the next call.
    std::span<const Contact> Contacts(const Collider& collider, const Capsule& capsule, float margin);
    std::optional<Contact> Raycast(const Collider& collider, Vec3 origin, Vec3 direction, float reach);

private:
    struct Body;
    struct BoxTree;

    void Refresh(Body& body);

    /// Built at first need: most meshes are never touched.
    const TriangleTree& TreeOf(Body& body, const Mesh& mesh);

    std::unique_ptr<BoxTree> _boxes;
    std::vector<Body> _bodies;
    std::vector<std::uint32_t> _freeBodies;
    std::vector<std::uint32_t> _staleBodies;
    std::unordered_map<std::uint64_t, std::weak_ptr<const TriangleTree>> _treesByMesh;

    // Kept between queries for their memory.
    std::vector<Collider*> _near;
    std::vector<Triangle> _triangles;
    std::vector<Contact> _contacts;
};

}  // namespace pelmora
