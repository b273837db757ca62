/*
 * Turns the stick into a step each frame, bends it around living monsters and moves the character
 * controller by it. The direction is stored first, because the step, the turn, the animation and
 * the dust all use it. The check on the water bed follows the walk, since it corrects the height
 * that the walk leaves. A dead chef has no direction, but still falls and is still lifted.
 */
#include "game/play/chef/player_movement.h"

#include "core/combat/keep_out.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/effects.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

/// Pressing this gently on the ground keeps him grounded.
constexpr float GroundedSpeed = -1;
constexpr float DustEverySeconds = 0.14f;
constexpr float DustBehindMetres = 0.3f;

/// The second pass settles a step that one monster has pushed into another.
constexpr int KeepOutPasses = 2;

float Speed() {
    return static_cast<float>(GameSession::Instance()->Stats().Get(StatType::MoveSpeed));
}

}  // namespace

void PlayerMovement::OnCreate() {
    _controller = Object().Get<CharacterController>();
    _animator = Object().GetInChildren<Animator>();
    _health = Object().Get<Health>();
}

void PlayerMovement::Update() {
    _direction = ReadStick();
    Walk(KeepOutOfMonsters(_direction * Speed() * Time::Delta()));
    StayAboveWaterBed();
    TurnTowards(_direction);
    if (_animator) _animator->SetFloat("Speed", Length(_direction));
    KickUpDust();
}

Vec3 PlayerMovement::ReadStick() const {
    if (_health && _health->IsDead()) return {};
    // Two keys at once give a length of about 1.41, which is cut to 1 so that diagonals are no
    // faster. A gentler tilt keeps its length and walks slower.
    return AtHeight(ClampLength(Input::MoveAxis(), 1), 0);
}

Vec3 PlayerMovement::KeepOutOfMonsters(Vec3 step) const {
    // Standing still, he is not pushed about by monsters that come close.
    if (SquaredLength(step) < 1e-10f) return step;
    const KeepOut::Point from{Position().x, Position().z};
    KeepOut::Point target{from.x + step.x, from.y + step.z};
    for (int pass = 0; pass < KeepOutPasses; ++pass) {
        for (const Handle<EnemyBrain> monster : EnemyBrain::AliveEnemies()) {
            const Vec3 centre = monster->Position();
            // Each monster corrects the target left by the one before, but always from the same
            // start. The point's y holds the world's z.
            target = KeepOut::Resolve(from, target, {centre.x, centre.z},
                                      monster->Radius() + _controller->Radius());
        }
    }
    return {target.x - from.x, 0, target.y - from.y};
}

void PlayerMovement::Walk(Vec3 step) {
    // The fall builds up only in the air: half a second after leaving the ground it has gone from
    // -1 to -11.
    _verticalSpeed = _controller->IsGrounded() ? GroundedSpeed : _verticalSpeed + Gravity * Time::Delta();
    _controller->Move(step + Axis::Up * (_verticalSpeed * Time::Delta()));
}

// Every zone stands at height 0, alone or in the world.
void PlayerMovement::StayAboveWaterBed() {
    // At a height of -0.4 the lift is 0.15; above -0.25 it is negative and nothing happens. The
    // fall speed is reset as well, or it would keep growing where there is no ground.
    const float lift = -MaxSink - Position().y;
    if (lift <= 0) return;
    _controller->Move(Axis::Up * lift);
    _verticalSpeed = GroundedSpeed;
}

void PlayerMovement::TurnTowards(Vec3 direction) {
    // The length is squared, so a tilt of 0.1 or less keeps his facing. Half a turn takes a
    // quarter of a second.
    if (SquaredLength(direction) <= 0.01f) return;
    Object().SetRotation(RotateTowards(Rotation(), LookRotation(direction), TurnSpeed * Time::Delta()));
}

void PlayerMovement::KickUpDust() {
    if (SquaredLength(_direction) <= 0.25f || Time::Now() <= _nextDust) return;
    _nextDust = Time::Now() + DustEverySeconds;
    Effects::Dust(Position() - _direction * DustBehindMetres);
}

}  // namespace pelmora
