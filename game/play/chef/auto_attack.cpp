/*
 * Runs the chef's attack on a cooldown. When it ends he keeps his target or looks for the nearest
 * in range, then lands the main blow and one for each extra arm while the target lives. Each blow
 * goes through AbilityEffects::Strike by itself, so each has its own chance of a critical hit.
 * SwingDamage adds up the same blows without striking.
 */
#include "game/play/chef/auto_attack.h"

#include "engine/animation/animator.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/ability_effects.h"
#include "game/play/chef/player_movement.h"
#include "game/play/effects.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

// Bounds the division in Update: however low the stat falls, the wait it sets is no longer than 10
// seconds.
constexpr float SlowestAttackSpeed = 0.1f;
constexpr float OffHandSlashDegrees = -30;
constexpr float ExtraArmSlashDegrees = 35;

float Stat(const GameSession& session, StatType stat) {
    return static_cast<float>(session.Stats().Get(stat));
}

DamageType DamageTypeOf(const ItemDefinition* weapon) {
    return DamageTypes::OfWeapon(weapon ? std::string_view(weapon->Id()) : "");
}

}  // namespace

float AutoAttack::SwingDamage(const GameSession& session) {
    const float damage = Stat(session, StatType::Damage);
    const std::vector<std::string> weapons = session.Equipment().ExtraWeapons(session.Upgrades().ExtraArms());
    float total = damage;
    for (std::size_t arm = 0; arm < weapons.size(); ++arm)
        total += ExtraArmHit(session, damage, weapons, arm);
    return total;
}

float AutoAttack::ExtraArmHit(const GameSession& session, float damage, std::span<const std::string> weapons,
                              std::size_t arm) {
    return static_cast<float>(session.Equipment().ArmHit(damage, weapons[arm]));
}

void AutoAttack::OnCreate() {
    _health = Object().Get<Health>();
    _movement = Object().Get<PlayerMovement>();
    _animator = Object().GetInChildren<Animator>();
}

void AutoAttack::Update() {
    // Runs on without a target, so the first monster to come within reach is struck at once. With
    // an attack speed of 2, a swing that comes 0.01 seconds late makes the next wait 0.49.
    _cooldown -= Time::Delta();
    if (_health->IsDead() || _cooldown > 0) return;
    // A monster still within reach is kept even when another comes nearer, so he finishes one
    // fight before he starts the next.
    if (!KeepsLock()) _locked = EnemyBrain::FindNearest(Position(), range);
    if (!_locked) return;

    const GameSession& session = *GameSession::Instance();
    const float attackSpeed = Stat(session, StatType::AttackSpeed);
    // What the last swing overran carries over, but a long wait counts for no more than a frame.
    _cooldown = 1 / std::max(attackSpeed, SlowestAttackSpeed) + std::max(_cooldown, -Time::Delta());
    if (_animator) {
        // Only the animation is held to this range; the cooldown is not. A speed of 1 plays at
        // 1.6, and from 2.5 upwards it stays at 4.
        _animator->SetFloat("AttackRate", Clamp(attackSpeed * 1.6f, 1.3f, 4));
        _animator->SetTrigger("Attack");
    }
    Swing(*_locked, session);
}

bool AutoAttack::KeepsLock() const {
    return _locked && _locked->Object().IsActive() && !_locked->IsDead() &&
           _locked->SurfaceDistance(Position()) <= range;
}

void AutoAttack::Swing(EnemyBrain& target, const GameSession& session) {
    const Vec3 offset = WithY(target.Position() - Position(), 0);
    const bool isWalking = _movement && SquaredLength(_movement->Direction()) >= 0.01f;
    // While he walks, PlayerMovement turns him, and turning him here as well would make the two
    // fight over his rotation. A target right on top of him gives no direction to face.
    if (!isWalking && SquaredLength(offset) > 0.001f) Object().SetRotation(LookRotation(offset));
    Attacked.Raise(target);

    const Vec3 direction = Normalized(offset);
    // Half a radius back towards the chef, so that the slash shows on the side he strikes.
    const Vec3 toNearSide = direction * target.Radius() * -0.5f;
    const float damage = Stat(session, StatType::Damage);
    Effects::Slash(target.PointAt(0.55f) + toNearSide, direction);
    AbilityEffects::Strike(target, damage, DamageTypeOf(session.Equipment().ItemIn(EquipmentSlot::Weapon)));
    SwingExtraArms(target, session, damage, direction);
    // Only for show: the off-hand weapon acts through the stats.
    if (session.Equipment().ItemIn(EquipmentSlot::OffHand)) {
        Effects::Slash(target.PointAt(0.4f) + toNearSide, Yaw(OffHandSlashDegrees) * direction);
    }
}

void AutoAttack::SwingExtraArms(EnemyBrain& target, const GameSession& session, float damage,
                                Vec3 direction) {
    const std::vector<std::string> weapons = session.Equipment().ExtraWeapons(session.Upgrades().ExtraArms());
    // Death is checked again before each arm, since the main blow or an earlier arm may have
    // killed the target. The first arm slashes to one side and later ones to the other, each 0.15
    // higher up.
    for (std::size_t arm = 0; arm < weapons.size() && !target.IsDead(); ++arm) {
        const Quat turn = Yaw(arm == 0 ? ExtraArmSlashDegrees : -ExtraArmSlashDegrees);
        Effects::Slash(target.PointAt(0.45f + 0.15f * static_cast<float>(arm)), turn * direction);
        AbilityEffects::Strike(target, ExtraArmHit(session, damage, weapons, arm),
                               DamageTypeOf(session.Equipment().ArmWeapon(weapons[arm])));
    }
}

}  // namespace pelmora
