/*
 * Keeps each running collider's world shape in a numbered body and its box in a Bullet tree.
 * Changes only queue the body's number; `Sync`, which `Near` runs first, places the queued shapes
 * and boxes again. `Near` finds candidates by box, then `Contacts` and `Raycast` test one
 * candidate against its stored shape, without syncing. Results of `Near` and `Contacts` lie in
 * buffers that the next call of the same method overwrites.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <glm/matrix.hpp>

#include "engine/physics/bullet_vectors.h"
#include "engine/physics/collider.h"
#include "engine/physics/triangle_tree.h"

namespace pelmora {

namespace {

/// Added to each box in the tree, so that rounding hides nothing that merely touches.
constexpr Vec3 BoxSlack{0.02f, 0.02f, 0.02f};

btDbvtVolume VolumeOf(const Bounds& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

/// None when there is nothing to hit.
std::optional<Bounds> BoxOf(const Solid& solid) {
    if (const auto* box = std::get_if<OrientedBox>(&solid)) return box->Box();
    if (const auto* capsule = std::get_if<Capsule>(&solid)) return capsule->Box();
    const auto* placed = std::get_if<PlacedMesh>(&solid);
    if (!placed || placed->mesh->TriangleCount() == 0) return std::nullopt;
    // Mesh queries invert this matrix, so a scale of zero on some axis, or a value that is not
    // finite, leaves the mesh out of the tree.
    if (!std::isnormal(glm::determinant(placed->toWorld))) return std::nullopt;
    return placed->mesh->LocalBounds().Transformed(placed->toWorld);
}

struct SolidGatherer final : btDbvt::ICollide {
    explicit SolidGatherer(std::vector<Collider*>& list) : found(list) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* collider = static_cast<Collider*>(leaf->data);
        // Triggers keep their place in the tree and are passed over here, so `isTrigger` can
        // change without marking the collider stale.
        if (!collider->isTrigger) found.push_back(collider);
    }

    std::vector<Collider*>& found;
};

}  // namespace

// The check finds a throw in the shape's variant that moving one never reaches: nothing in a shape throws.
struct CollisionWorld::Body {      // NOLINT(bugprone-exception-escape)
    Collider* collider = nullptr;  ///< Null while the body is free.
    Solid solid;
    btDbvtNode* leaf = nullptr;
    std::shared_ptr<const TriangleTree> triangles;
    std::uint64_t meshId = 0;  ///< Whose triangles those are.
    // True while the number waits in `_staleBodies`, so that it is queued once at most.
    bool isStale = false;
};

struct CollisionWorld::BoxTree : btDbvt {
    // Scratch space for walking the tree, kept so that a query need not allocate its own.
    btNodeStack stack;
};

CollisionWorld::CollisionWorld() : _boxes(std::make_unique<BoxTree>()) {}

CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    // A new body's number goes through the free list too, so the lines below serve new and reused
    // bodies alike.
    if (_freeBodies.empty()) {
        _freeBodies.push_back(static_cast<std::uint32_t>(_bodies.size()));
        _bodies.emplace_back();
    }
    collider._body = _freeBodies.back();
    _freeBodies.pop_back();
    _bodies[collider._body].collider = &collider;
    MarkStale(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    Body& body = _bodies[collider._body];
    if (body.leaf) _boxes->remove(body.leaf);
    // Clears all but the flag, because the number may still be queued. If body 3 moves, is removed
    // and is then reused before a sync, it stays queued once and is refreshed for its new
    // collider.
    body = {.isStale = body.isStale};
    _freeBodies.push_back(collider._body);
}

void CollisionWorld::MarkStale(Collider& collider) {
    if (!std::exchange(_bodies[collider._body].isStale, true)) _staleBodies.push_back(collider._body);
}

void CollisionWorld::Sync() {
    for (const std::uint32_t index : _staleBodies) {
        _bodies[index].isStale = false;
        // A body may have been freed after it was queued.
        if (_bodies[index].collider) Refresh(_bodies[index]);
    }
    _staleBodies.clear();
}

void CollisionWorld::Refresh(Body& body) {
    body.solid = body.collider->Place();
    if (body.leaf) _boxes->remove(body.leaf);
    const std::optional<Bounds> box = BoxOf(body.solid);
    // A solid with nothing to hit gets no leaf, so `Near` never gives its collider. `Raycast`
    // relies on that.
    body.leaf = box ? _boxes->insert(VolumeOf(box->Expanded(BoxSlack)), body.collider) : nullptr;
}

// Bodies own the tree and `_treesByMesh` only watches it, so colliders with the same mesh share
// one tree, which goes when the last body lets go of it. The map is searched only when the body's
// mesh has changed.
const TriangleTree& CollisionWorld::TreeOf(Body& body, const Mesh& mesh) {
    const std::uint64_t id = mesh.Id().Value();
    if (std::exchange(body.meshId, id) != id) body.triangles = _treesByMesh[id].lock();
    if (!body.triangles) {
        // A build is rare and slow enough to carry this sweep of dead entries, including an empty
        // one that the lookup above may have just made.
        std::erase_if(_treesByMesh, [](const auto& entry) { return entry.second.expired(); });
        _treesByMesh[id] = body.triangles = std::make_shared<TriangleTree>(mesh);
    }
    return *body.triangles;
}

std::span<Collider* const> CollisionWorld::Near(const Bounds& box) {
    Sync();
    _near.clear();
    SolidGatherer gatherer(_near);
    _boxes->collideTVNoStackAlloc(_boxes->m_root, VolumeOf(box), _boxes->stack, gatherer);
    return _near;
}

std::span<const Contact> CollisionWorld::Contacts(const Collider& collider, const Capsule& capsule,
                                                  float margin) {
    _contacts.clear();
    const auto test = [&](const auto& convex) {
        const Contact contact = ContactBetween(convex, capsule);
        // An overlap has a negative distance, so it passes as well.
        if (contact.distance < margin) _contacts.push_back(contact);
    };
    Body& body = _bodies[collider._body];
    if (const auto* box = std::get_if<OrientedBox>(&body.solid)) test(*box);
    if (const auto* other = std::get_if<Capsule>(&body.solid)) test(*other);
    if (const auto* placed = std::get_if<PlacedMesh>(&body.solid)) {
        _triangles.clear();
        // The box reaches beyond the margin; `test` then drops the triangles that are too far.
        TreeOf(body, *placed->mesh)
            .Collect(placed->toWorld, capsule.Box().Expanded(Vec3(2 * margin)), _triangles);
        for (const Triangle& triangle : _triangles) test(triangle);
    }
    return _contacts;
}

std::optional<Contact> CollisionWorld::Raycast(const Collider& collider, Vec3 origin, Vec3 direction,
                                               float reach) {
    Body& body = _bodies[collider._body];
    if (const auto* box = std::get_if<OrientedBox>(&body.solid))
        return RayEntry(*box, origin, direction, reach);
    if (const auto* capsule = std::get_if<Capsule>(&body.solid))
        return RayEntry(*capsule, origin, direction, reach);
    // `std::get` throws on an empty solid, so the collider must be one that `Near` gave.
    const auto& placed = std::get<PlacedMesh>(body.solid);
    return TreeOf(body, *placed.mesh).Raycast(placed.toWorld, origin, direction, reach);
}

}  // namespace pelmora
