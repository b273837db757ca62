/*
 * Takes the chef's damage, heals him over time and brings him back after death. OnCreate registers
 * him as the instance that others look up, and Start ties his maximum health to the session's
 * stats. ReceiveHit reduces a blow and hands it to Health, whose Died signal starts DieAndReturn.
 * That routine waits, moves him and refills his health before it raises Respawned.
 */
#include "game/play/chef/player_vitals.h"

#include "core/stats/stat_formulas.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/ability_effects.h"
#include "game/play/session/game_session.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

struct ChefStatics {
    Handle<PlayerVitals> instance;
    bool invulnerable = false;
};

double Stat(StatType stat) {
    return GameSession::Instance()->Stats().Get(stat);
}

}  // namespace

Handle<PlayerVitals> PlayerVitals::Instance() {
    return PerRun<ChefStatics>().instance;
}

bool& PlayerVitals::Invulnerable() {
    return PerRun<ChefStatics>().invulnerable;
}

void PlayerVitals::OnCreate() {
    // A duplicate leaves before it registers, so it cannot take the chef's place. Its own handles
    // stay empty.
    if (WorldMode::IsDuplicate(*this)) return SetEnabled(false);
    PerRun<ChefStatics>().instance = this;
    _health = Object().Get<pelmora::Health>();
    _controller = Object().Get<CharacterController>();
    _animator = Object().GetInChildren<Animator>();
}

void PlayerVitals::Start() {
    _health->SetMax(static_cast<float>(Stat(StatType::Health)), true);
    Listen(GameSession::Instance()->Stats().Changed,
           [this] { _health->SetMax(static_cast<float>(Stat(StatType::Health)), false); });
    Listen(_health->Died, [this] { Run(DieAndReturn()); });
}

void PlayerVitals::Update() {
    // The last hit starts at minus infinity, so until the first blow he counts as unhurt for an
    // endless time.
    const double perSecond =
        RegenRule::PerSecond(Stat(StatType::Regen), _health->Max(), Time::Now() - _lastHitTime);
    _health->Heal(Time::Delta() * static_cast<float>(perSecond));
}

void PlayerVitals::OnDestroy() {
    // Checked so that a duplicate being destroyed does not wipe the entry of the real chef.
    if (Instance() == this) PerRun<ChefStatics>().instance = {};
}

void PlayerVitals::ReceiveHit(float rawDamage) {
    if (_health->IsDead() || Invulnerable()) return;
    // Armour comes first and the abilities scale what is left: if 8 gets through, a factor of 0.5
    // makes it 4.
    const auto dealt = static_cast<float>(ArmorFormula::DamageTaken(rawDamage, Stat(StatType::Armor)) *
                                          AbilityEffects::Current().DamageTakenFactor());
    _lastHitTime = Time::Now();
    _health->TakeDamage(dealt);
    Hit.Raise(dealt);
    // The shake follows the share of health lost: 10 out of 100 gives 0.25. From 16 percent
    // upwards it stays at 0.4.
    CameraFollow::Shake(Clamp(dealt / _health->Max() * 2.5f, 0.08f, 0.4f));
}

Routine PlayerVitals::DieAndReturn() {
    if (_animator) _animator->SetTrigger("Die");
    DeathCountdownStarted.Raise(RespawnDelay);
    co_await RealSeconds(RespawnDelay);

    // In the single world he always comes back to the Potager, which may have to be loaded again.
    const Handle<WorldManager> world = WorldManager::Instance();
    // Must finish before the spawn is asked for, since the zone may not be there yet.
    if (world) co_await world->EnsureLoaded(ZoneId::Potager);
    const Handle<SceneObject> home = world ? world->SpawnOf(ZoneId::Potager) : nullptr;
    // Without a world he uses his own spawn point; with neither, he gets up where he fell.
    const Handle<SceneObject> target = home ? home : spawnPoint;
    if (target) Teleport(target->Position(), target->Rotation());
    // Refilled before the signal, so that listeners to Respawned find him alive.
    _health->ResetFull();
    if (_animator) _animator->SetTrigger("Respawn");
    Respawned.Raise();
}

void PlayerVitals::Unstick() {
    if (!_health->IsDead() && spawnPoint) Teleport(spawnPoint->Position(), spawnPoint->Rotation());
}

void PlayerVitals::Teleport(Vec3 position, Quat rotation) {
    // The controller is off while the pose is set, so that it cannot hold him to his old place.
    // The sync then lets physics see the new one at once.
    _controller->SetEnabled(false);
    Object().SetPose(position, rotation);
    _controller->SetEnabled(true);
    Physics::SyncTransforms();
}

}  // namespace pelmora
