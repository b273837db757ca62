/*
 * Flies a knife from the pet to one monster. Throw builds the object and fixes the target and
 * damage, then each Update aims afresh and either moves one step or strikes, and the knife
 * destroys itself at the end.
 */
#include "game/play/assistant/pet_knife.h"

#include "engine/geometry/mesh.h"
#include "engine/runtime/time.h"
#include "game/play/assistant/pet_body.h"
#include "game/play/effects.h"
#include "game/play/monsters/enemy_brain.h"

namespace pelmora {
namespace {

constexpr float AimHeight = 0.55f;  ///< As a share of the target's.
constexpr float HitDepth = 0.5f;    ///< It strikes within this share of the target's radius.
constexpr float SpinSpeed = 900;    ///< Degrees a second.
constexpr float ShortestHeading = 0.01f;

}  // namespace

void PetKnife::Throw(Vec3 from, EnemyBrain& target, float damage, const Ref<Material>& blade,
                     const Ref<Material>& handle) {
    SceneObject& object = SceneObject::Create("CouteauAssistant");
    object.SetPosition(from);
    PetBody::AddPiece(object, {"Lame", Primitives::Cube(), {0, 0, 0.18f}, {0.07f, 0.02f, 0.42f}, blade});
    PetBody::AddPiece(object, {"Manche", Primitives::Cube(), {0, 0, -0.12f}, {0.06f, 0.05f, 0.2f}, handle});
    // Both fields must be set here, since an Update without a target destroys the knife.
    PetKnife& knife = object.Add<PetKnife>();
    knife._target = target;
    knife._damage = damage;
}

void PetKnife::Update() {
    _life += Time::Delta();
    if (!_target || _target->IsDead() || !_target->Object().IsActive() || _life > MaxLife)
        return Object().Destroy();
    const Vec3 aim = _target->PointAt(AimHeight);
    const Vec3 to = aim - Position();
    const float step = Speed * Time::Delta();
    // Counting the coming step keeps a fast knife from passing its mark. In a frame of 0.02 s the
    // step is 0.52, so with a radius of 0.6 it strikes within 0.82.
    if (Length(to) <= step + HitDepth * _target->Radius()) return Strike(aim);
    // The distance is above zero here, so it can be normalised. The roll follows from the age: 90
    // degrees after 0.1 s.
    Object().SetPose(Position() + Normalized(to) * step, LookRotation(to) * Euler(0, 0, _life * SpinSpeed));
}

void PetKnife::Strike(Vec3 aim) {
    const Vec3 heading = WithY(aim - Position(), 0);
    // A knife coming from straight above has no level heading and uses its own forward instead.
    const Vec3 direction = Length(heading) > ShortestHeading ? Normalized(heading) : Object().Forward();
    // The slash is drawn half a radius short of the aim point, on the side the knife came from.
    Effects::Slash(aim - direction * HitDepth * _target->Radius(), direction);
    _target->Hit(_damage, DamageType::Pierce);
    Object().Destroy();
}

}  // namespace pelmora
