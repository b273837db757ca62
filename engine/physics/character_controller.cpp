#include "engine/physics/character_controller.h"

#include "engine/physics/collision_world.h"

namespace pelmora {

namespace {

constexpr float AllowedOverlap = 5e-4f;
constexpr float TouchingGap = 5e-3f;
constexpr int MostPushes = 12;

// In radii. A stride is short enough never to carry the capsule's axis through a surface.
constexpr float StrideLength = 0.4f;
constexpr float HighestStep = 0.8f;

/// Bounds the work of an absurd move, which is cut short.
constexpr float MostStrides = 2000;

/// A surface whose normal points lower than this is a ceiling, not a wall.
constexpr float CeilingNormalY = -0.7f;

/// How far past an edge to look for level ground: just past it for a thin kerb, further for a rounded one.
constexpr float LedgeInsets[] = {0.02f, 0.15f};
constexpr float LedgeSlack = 0.02f;

/// One move of a character: the capsule advances by short strides, and after each is pushed back out of
/// what it has entered.
class Walk {
public:
    Walk(const CharacterController& character, const Capsule& capsule)
        : _character(character),
          _capsule(capsule),
          _stepHeight(std::min(character.stepHeight, HighestStep * capsule.radius)),
          _groundNormalY(std::cos(Radians(character.slopeLimit))),
          _isFree(PushOut()) {}

    Vec3 Feet() const { return _capsule.from + Axis::Down * _capsule.radius; }
    bool IsGrounded() const { return _grounded; }

    void Advance(Vec3 displacement) {
        const float longest = StrideLength * _capsule.radius;
        displacement = ClampLength(displacement, MostStrides * longest);
        const int strides = static_cast<int>(std::ceil(Length(displacement) / longest));
        for (int i = 0; i < strides; ++i) {
            const bool moved = Stride(displacement / static_cast<float>(strides));
            // Wedged between two steep faces is as good as standing.
            if (!moved && displacement.y < 0) _grounded = true;
            if (!moved || (_grounded && displacement.y < 0)) return;
        }
    }

    /// Goes down to the ground if that is no more than a step below.
    void FollowGround() {
        const Capsule before = _capsule;
        Advance(Axis::Down * _stepHeight);
        if (!_grounded) _capsule = before;
    }

private:
    void Shift(Vec3 offset) {
        _capsule.from += offset;
        _capsule.to += offset;
    }

    /// A stride that ends where the capsule does not fit is taken back, unless it did not fit before either.
    bool Stride(Vec3 offset) {
        const Capsule before = _capsule;
        const bool wasGrounded = _grounded;
        Shift(offset);
        const bool fits = PushOut();
        if (!fits && _isFree) {
            _capsule = before;
            _grounded = wasGrounded;
            return false;
        }
        _isFree = fits;
        return true;
    }

    /// Undoes the deepest overlap until none is left. False if that cannot be done.
    bool PushOut() {
        for (int i = 0; i < MostPushes; ++i) {
            const std::optional<Vec3> push = Survey();
            if (!push) return true;
            Shift(*push);
        }
        return false;
    }

    /// Notes whether the capsule is on the ground, and gives the way out of its deepest overlap.
    std::optional<Vec3> Survey() {
        std::optional<Vec3> push;
        float deepest = AllowedOverlap;
        _grounded = false;
        for (const Collider* other : _world.Near(_capsule.Box().Expanded(Vec3(2 * TouchingGap)))) {
            if (other == &_character || _character.Ignores(*other)) continue;
            for (const Contact& contact : _world.Contacts(*other, _capsule, TouchingGap)) {
                const bool carries = contact.normal.y >= _groundNormalY || IsLowLedge(*other, contact);
                _grounded |= carries;
                if (-contact.distance <= deepest) continue;
                deepest = -contact.distance;
                push = carries ? LiftOnto(contact) : PushAwayFrom(contact);
            }
        }
        return push;
    }

    bool IsLowLedge(const Collider& collider, const Contact& edge) {
        const float top = Feet().y + _stepHeight;
        if (edge.normal.y <= 0 || edge.point.y > top) return false;
        const Vec3 inward = -Normalized(WithY(edge.normal, 0));
        return std::ranges::any_of(LedgeInsets, [&](float inset) {
            const Vec3 above = WithY(edge.point + inward * inset, top + LedgeSlack);
            const auto hit = _world.Raycast(collider, above, Axis::Down, above.y - edge.point.y + LedgeSlack);
            return hit && hit->normal.y >= _groundNormalY;
        });
    }

    /// Straight up, so that standing on a slope does not slide.
    Vec3 LiftOnto(const Contact& ground) const {
        const Vec3 toCenter = ground.normal * (_capsule.radius + ground.distance);
        const float squaredHeight = Square(_capsule.radius) - SquaredLength(WithY(toCenter, 0));
        return Axis::Up * (std::sqrt(std::max(squaredHeight, 0.0f)) - toCenter.y);
    }

    /// Level from a wall, so that a steep or leaning one neither lifts the capsule nor presses it down.
    static Vec3 PushAwayFrom(const Contact& contact) {
        if (contact.normal.y < CeilingNormalY) return contact.normal * -contact.distance;
        const Vec3 level = WithY(contact.normal, 0);
        return level * (-contact.distance / std::max(SquaredLength(level), NegligibleLength));
    }

    CollisionWorld& _world = CollisionWorld::Get();
    const CharacterController& _character;
    Capsule _capsule;
    float _stepHeight;
    float _groundNormalY;
    bool _grounded = false;
    bool _isFree;
};

}  // namespace

void CharacterController::Move(Vec3 displacement) {
    if (!IsRunning() || !std::isfinite(SquaredLength(displacement))) return;
    const Capsule capsule = Shape().PlacedOn(Object());
    if (capsule.radius <= NegligibleLength) return;

    Walk walk(*this, capsule);
    const bool wasGrounded = walk.IsGrounded();
    walk.Advance(WithY(displacement, 0));
    if (displacement.y > 0 || !walk.IsGrounded()) walk.Advance(Axis::Up * displacement.y);
    if (wasGrounded && !walk.IsGrounded() && displacement.y <= 0) walk.FollowGround();

    _grounded = walk.IsGrounded();
    const Vec3 startingFeet = capsule.from + Axis::Down * capsule.radius;
    Object().SetPosition(Position() + (walk.Feet() - startingFeet));
}

}  // namespace pelmora
