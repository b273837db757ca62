#pragma once

#include "engine/geometry/mesh.h"
#include "engine/physics/solid.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// A shape that stops characters and rays while it is running. Its measures are in its object's own space,
/// and can be read and written at any time. One that stands still costs nothing.
class Collider : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// A trigger stops nothing.
    bool isTrigger = false;

    /// The box around the shape, whether the collider is on or off.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }

    /// Lets the two pass through each other for as long as both live.
    void IgnoreCollisionsWith(Collider& other);
    bool Ignores(const Collider& other) const;

protected:
    /// The shape where it stands in the world.
    virtual Solid Place() const = 0;

    template <class T>
    void Reshape(T& measure, T value) {
        measure = std::move(value);
        OnMoved();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class CollisionWorld;

    std::vector<Handle<const Collider>> _ignored;
    std::uint32_t _body = 0;  ///< Its number in the collision world, while it is running.
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : _size(size), _center(center) {}
    static auto Authored() {
        return std::tuple{&BoxCollider::isTrigger, &BoxCollider::_size, &BoxCollider::_center};
    }

    Vec3 Size() const { return _size; }
    Vec3 Center() const { return _center; }
    void SetSize(Vec3 size) { Reshape(_size, size); }
    void SetCenter(Vec3 center) { Reshape(_center, center); }
    Bounds LocalBounds() const override { return Bounds::Around(_center, glm::abs(_size)); }

private:
    Solid Place() const override;

    Vec3 _size;
    Vec3 _center;
};

/// Stays round under an uneven scale, of which it takes the largest.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : _radius(radius), _center(center) {}
    static auto Authored() {
        return std::tuple{&SphereCollider::isTrigger, &SphereCollider::_radius, &SphereCollider::_center};
    }

    float Radius() const { return _radius; }
    Vec3 Center() const { return _center; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    void SetCenter(Vec3 center) { Reshape(_center, center); }
    Bounds LocalBounds() const override { return Bounds::Around(_center, Vec3(2 * _radius)); }

private:
    Solid Place() const override;

    float _radius;
    Vec3 _center;
};

struct CapsuleShape {
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip; it counts as no less than the diameter.
    Vec3 center;
    int axis = 1;  ///< 0, 1 or 2, for x, y or z.

    Bounds LocalBounds() const;

    /// It stays round under an uneven scale.
    Capsule PlacedOn(const SceneObject& object) const;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(CapsuleShape shape = {}) : _shape(shape) {}
    static auto Authored() { return std::tuple{&CapsuleCollider::isTrigger, &CapsuleCollider::_shape}; }

    const CapsuleShape& Shape() const { return _shape; }
    void SetShape(CapsuleShape shape) { Reshape(_shape, shape); }
    Bounds LocalBounds() const override { return _shape.LocalBounds(); }

private:
    Solid Place() const override { return _shape.PlacedOn(Object()); }

    CapsuleShape _shape;
};

/// A mesh's triangles, with no inside. They stop a character from either side, and a ray from the front.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Ref<Mesh> mesh = nullptr) : _mesh(std::move(mesh)) {}
    static auto Authored() { return std::tuple{&MeshCollider::isTrigger, &MeshCollider::_mesh}; }

    /// May be null.
    const Ref<Mesh>& SharedMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { Reshape(_mesh, std::move(mesh)); }
    Bounds LocalBounds() const override { return _mesh ? _mesh->LocalBounds() : Bounds(); }

private:
    Solid Place() const override;

    Ref<Mesh> _mesh;
};

}  // namespace pelmora
