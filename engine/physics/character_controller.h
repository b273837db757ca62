#pragma once

#include "engine/physics/collider.h"

namespace pelmora {

/// An upright capsule that stands on its object's origin and is moved by hand. It slides along what stops it,
/// climbs steps and slopes, follows the ground down them, and is itself a collider.
class CharacterController final : public Collider {
public:
    explicit CharacterController(float radius = 0.5f, float height = 2) : _radius(radius), _height(height) {}
    static auto Authored() {
        using Self = CharacterController;
        return std::tuple{&Self::_radius, &Self::_height, &Self::stepHeight, &Self::slopeLimit};
    }

    /// The highest ledge that it climbs, in world units. It counts for no more than 80 % of the radius.
    float stepHeight = 0.35f;
    /// The steepest ground that it stands on, in degrees.
    float slopeLimit = 45;

    /// Before the object's scale.
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    Bounds LocalBounds() const override { return Shape().LocalBounds(); }

    /// Goes as far along a world displacement as it can. Does nothing while the controller is off.
    void Move(Vec3 displacement);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return _grounded; }

private:
    CapsuleShape Shape() const {
        return {.radius = _radius, .height = _height, .center = {0, _height / 2, 0}};
    }
    Solid Place() const override { return Shape().PlacedOn(Object()); }

    float _radius;
    float _height;
    bool _grounded = false;
};

}  // namespace pelmora
