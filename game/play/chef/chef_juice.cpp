/*
 * Lays springs and fades over the chef's animation. Signals from his vitals, his attack and the
 * session's equipment set or push a value, and LateUpdate advances them all and writes the pose
 * once a frame. Hits, swings and hard landings push the same squash spring, so their effects add
 * up. The pose must be set before Start, which looks for the bones in it and keeps their resting
 * places.
 */
#include "game/play/chef/chef_juice.h"

#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/player_movement.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/effects.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

constexpr Color HitFlash{2.2f, 0.9f, 0.9f};
constexpr float FlashSeconds = 0.12f;
constexpr float PopSeconds = 0.4f;
constexpr float LungeMetres = 0.18f;
constexpr float LungeFadePerSecond = 6;
constexpr float EasePerSecond = 8;
constexpr float RunningSpeed = 0.1f;  ///< The tilt of the stick above which he counts as running.
constexpr float HardLandingSpeed = 3;

}  // namespace

void ChefJuice::Start() {
    _vitals = Object().Get<PlayerVitals>();
    _movement = Object().Get<PlayerMovement>();
    _body = FindBone("root");
    _torso = FindBone("torso");
    _head = FindBone("head");
    // Without this, the first frame would see a turn from yaw 0 and roll him for it.
    _lastYaw = YawOf(Object().Forward());
    Subscribe();
}

ChefJuice::RestingBone ChefJuice::FindBone(std::string_view name) const {
    const Handle<SceneObject> bone = pose->FindInChildren(name);
    // A model without the bone gives an empty handle, which Glide skips.
    return bone ? RestingBone{bone, bone->LocalPosition(), bone->LocalRotation()} : RestingBone{};
}

void ChefJuice::Subscribe() {
    Listen(_vitals->Hit, [this](float) {
        // Pushes the spring below rest, while a swing pushes it above, at half the strength.
        _squash.velocity -= 6;
        _flashUntil = Time::Now() + FlashSeconds;
    });
    Listen(_vitals->Respawned, [this] {
        _popStart = Time::Now();
        Effects::Sparkle(Position() + Axis::Up * 0.5f, 10);
    });
    Listen(GameSession::Instance()->Equipment().Granted, [this](const std::string&, int) {
        _hop.velocity = 7;
        Effects::Sparkle(Position() + Axis::Up * 0.6f, 14);
    });
    if (const Handle<AutoAttack> attack = Object().Get<AutoAttack>()) {
        Listen(attack->Attacked, [this](EnemyBrain&) {
            _lunge = 1;
            _squash.velocity += 3;
        });
    }
}

void ChefJuice::LateUpdate() {
    const float delta = Time::Delta();
    // Lean divides by the frame time, so a frame in which no time passes must stop here.
    if (delta <= 0) return;
    const bool dead = _vitals->Health().IsDead();
    const float speed = dead || !_movement ? 0 : Length(_movement->Direction());

    Lean(speed, delta);
    Glide(speed, delta);
    _squash.Advance(delta);
    _lunge = MoveTowards(_lunge, 0, LungeFadePerSecond * delta);
    // Standing, he "lands" every frame at the speed of one frame's fall, which a long frame makes hard.
    const bool isHopping = _hop.height > 0 || _hop.velocity > 0;
    if (_hop.Advance(delta) > HardLandingSpeed && isHopping) _squash.velocity -= 4;
    // Breath is added on top of the spring's value rather than into it, so it does not build up.
    // The dead and the running do not breathe.
    PlacePose(!dead && speed < RunningSpeed ? 0.02f * std::sin(2.4f * Time::Now()) : 0);
    Flash(Time::Now() < _flashUntil);
}

void ChefJuice::Lean(float speed, float delta) {
    const float yaw = YawOf(Object().Forward());
    // The exchange stores the new yaw and hands back the old one. Turning 90 degrees a second at
    // full tilt aims for a roll of -0.9 degrees; the cap of 4 is reached at 400 degrees a second.
    const float turnRate = DeltaAngle(std::exchange(_lastYaw, yaw), yaw) / delta;
    _lean = Lerp(_lean, 3 * speed, EasePerSecond * delta);
    _roll = Lerp(_roll, Clamp(-0.01f * turnRate, -4, 4) * speed, EasePerSecond * delta);
}

void ChefJuice::Glide(float speed, float delta) {
    if (_body.object) {
        _glide = MoveTowards(_glide, speed > RunningSpeed ? 1 : 0, EasePerSecond * delta);
        const Vec3 animated = _body.object->LocalPosition();
        // Only the height is blended, so the animation keeps its sideways movement. At a glide of
        // 1 the body stays at its resting height.
        _body.object->SetLocalPosition(WithY(animated, Lerp(animated.y, _body.position.y, _glide)));
    }
    for (const RestingBone* bone : {&_torso, &_head}) {
        if (bone->object)
            bone->object->SetLocalRotation(Slerp(bone->object->LocalRotation(), bone->rotation, _glide));
    }
}

void ChefJuice::PlacePose(float breath) {
    const float popped = (Time::Now() - _popStart) / PopSeconds;
    // The start time of -10 puts the pop long in the past, so none plays before the first return.
    // The floor of 0.01 keeps the scale above zero.
    const float pop = popped < 1 ? std::max(0.01f, EaseOutBack(popped)) : 1;
    // The sine is 0 at a lunge of both 1 and 0 and full at 0.5, so he darts 0.18 forward and back
    // within a sixth of a second.
    pose->SetLocalPosition({0, _hop.height, LungeMetres * std::sin(Pi * _lunge)});
    pose->SetLocalRotation(Euler(_lean + 8 * _lunge, 0, _roll));
    pose->SetLocalScale(SquashScale(1 + Clamp(_squash.value + breath, -0.5f, 0.6f)) * pop);
}

// The renderers are looked up at each flash, since his outfit adds and removes arms.
void ChefJuice::Flash(bool on) {
    // Goes on only when the state changes, so the overrides are set once and cleared once.
    if (std::exchange(_flashing, on) == on) return;
    if (on) _flashed = pose->GetAllInChildren<Renderer>(Inactive::Include);
    // Clears the same renderers that were lit, and passes over those removed in the meantime.
    for (const Handle<Renderer> renderer : _flashed) {
        if (renderer) renderer->SetOverride(on ? ColorOverride{.color = HitFlash} : ColorOverride{});
    }
}

}  // namespace pelmora
