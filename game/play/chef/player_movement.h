#pragma once

#include "engine/scene/component.h"

namespace pelmora {

class Animator;
class CharacterController;
class Health;

/// Walks the chef where the stick or the keys say. His object also carries a `CharacterController`.
class PlayerMovement final : public Component {
public:
    static constexpr float Gravity = -20;
    static constexpr float TurnSpeed = 720;  ///< Degrees a second.
    static constexpr float MaxSink = 0.25f;  ///< Below the level of the zone.

    /// Where he is steered this frame: level, and of length 0 to 1.
    Vec3 Direction() const { return _direction; }

private:
    void OnCreate() override;
    void Update() override;

    Vec3 ReadStick() const;
    Vec3 KeepOutOfMonsters(Vec3 step) const;
    void Walk(Vec3 step);
    void StayAboveWaterBed();
    void TurnTowards(Vec3 direction);
    void KickUpDust();

    Handle<CharacterController> _controller;
    Handle<Animator> _animator;
    Handle<Health> _health;
    Vec3 _direction;
    float _verticalSpeed = 0;
    float _nextDust = 0;
};

}  // namespace pelmora
