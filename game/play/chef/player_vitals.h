#pragma once

#include <limits>

#include "game/play/health.h"

namespace pelmora {

class Animator;
class CharacterController;

/// The chef's life, death and return. Everything finds the chef through `Instance`.
/// His object also carries a `Health` and a `CharacterController`.
class PlayerVitals final : public Component {
public:
    static constexpr float RespawnDelay = 3;  ///< Real seconds.

    static auto Authored() { return std::tuple{&PlayerVitals::spawnPoint}; }

    static Handle<PlayerVitals> Instance();
    static bool& Invulnerable();

    Handle<SceneObject> spawnPoint;

    pelmora::Health& Health() const { return *_health; }
    CharacterController& Controller() const { return *_controller; }

    /// A monster's blow, before armour and abilities.
    void ReceiveHit(float rawDamage);

    /// Puts the living chef back on his spawn point.
    void Unstick();

    /// Sets him down somewhere, through whatever lies between.
    void Teleport(Vec3 position, Quat rotation);

    Signal<float> DeathCountdownStarted;  ///< With its seconds.
    Signal<float> Hit;                    ///< With the damage taken.
    Signal<> Respawned;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine DieAndReturn();

    Handle<pelmora::Health> _health;
    Handle<CharacterController> _controller;
    Handle<Animator> _animator;
    float _lastHitTime = -std::numeric_limits<float>::infinity();
};

}  // namespace pelmora
