#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"

namespace pelmora {

class Animator;
class EnemyBrain;
class GameSession;
class Health;
class PlayerMovement;

/// Swings at the monster that the chef is fighting, or else at the nearest within reach.
class AutoAttack final : public Component {
public:
    static auto Authored() { return std::tuple{&AutoAttack::range}; }

    /// One whole swing, extra arms included, before abilities and weaknesses.
    static float SwingDamage(const GameSession& session);

    /// `damage` with the arm's weapon in place of the main one; at least 1.
    static float ExtraArmHit(const GameSession& session, float damage, std::span<const std::string> weapons,
                             std::size_t arm);

    float range = 2.3f;  ///< To the monster's surface.

    /// Once a swing, before it lands.
    Signal<EnemyBrain&> Attacked;

private:
    void OnCreate() override;
    void Update() override;

    bool KeepsLock() const;
    void Swing(EnemyBrain& target, const GameSession& session);
    static void SwingExtraArms(EnemyBrain& target, const GameSession& session, float damage, Vec3 direction);

    Handle<Health> _health;
    Handle<PlayerMovement> _movement;
    Handle<Animator> _animator;
    Handle<EnemyBrain> _locked;
    float _cooldown = 0;
};

}  // namespace pelmora
