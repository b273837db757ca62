#pragma once

#include "core/combat/damage_types.h"
#include "game/play/data/enemy_definition.h"
#include "game/play/health.h"

namespace pelmora {

class EnemyHealthBar;
class FruitRig;
class NavigationAgent;
class PlayerVitals;
class Renderer;

/// A food monster: it wanders round its home, chases and bites the chef, takes his blows, and is eaten.
/// Its object also carries a `Health`, and may have a `NavigationAgent` and, below it, a `FruitRig`.
class EnemyBrain final : public Component {
public:
    static constexpr float AggroRange = 5;
    static constexpr float LoseAggroRange = 10;
    static constexpr float WanderSpeedFactor = 0.4f;

    static auto Authored() { return std::tuple{&EnemyBrain::definition}; }

    /// The enabled monsters, the oldest first. Whoever kills or disables as they go walks a copy.
    static const std::vector<Handle<EnemyBrain>>& AliveEnemies();
    static int AliveCount() { return static_cast<int>(AliveEnemies().size()); }

    /// By distance to its surface; the later one of a tie.
    static Handle<EnemyBrain> FindNearest(Vec3 from, float range);

    /// The first of that rank whose centre is within range.
    static Handle<EnemyBrain> FindNearestOfRank(EnemyRank rank, Vec3 from, float range);

    static Signal<EnemyBrain&, float>& AnyDamaged();
    static Signal<EnemyBrain&, std::int64_t>& AnySpices();  ///< Once, at its death.
    static Signal<EnemyBrain&>& AnyAlerted();
    static Signal<EnemyBrain&>& AnyEnraged();

    /// Set before its first frame.
    Ref<const EnemyDefinition> definition;

    /// Once, after its gains, spices and loot are paid.
    Signal<EnemyBrain&> Eaten;

    pelmora::Health& Health() const { return *_health; }
    bool IsDead() const { return _health->IsDead(); }
    bool IsBoss() const { return definition->rank == EnemyRank::Boss; }
    bool Enraged() const { return _enraged; }

    /// False until its first frame, and it is no target till then.
    bool Ready() const { return _ready; }

    /// Its agent's, whatever its scale.
    float Radius() const;
    float Height() const;

    /// The point of its axis at that share of its height.
    Vec3 PointAt(float share) const { return Position() + Axis::Up * (Height() * share); }
    float SurfaceDistance(Vec3 from) const { return Distance(from, Position()) - Radius(); }

    float SpeedScale() const;
    float MoveSpeed() const { return definition->moveSpeed * SpeedScale(); }
    float AttackReach() const;

    void SetHome(Vec3 centre, float radius);

    /// Gives it the shadow that the quality tier asks for.
    void ApplyTier();

    /// A blow, before its weakness or resistance.
    void Hit(float amount, DamageType type);
    float LastDamageMultiplier() const { return _lastDamageMultiplier; }

    /// Twice more that much damage, over the next second.
    void Bleed(float perTick);

private:
    enum class Mode { Wander, Chase, Return };

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsTarget() const { return _ready && !IsDead(); }
    void Regenerate();
    bool StaysOnMesh();
    void Enter(Mode mode);
    void Chase(Vec3 chefPosition);
    void GoHomeOrWander();
    bool HasComeHome() const;
    Routine Attack(Handle<PlayerVitals> chef);

    void OnDamaged(float amount);
    void UpdateEnrage();
    void Tint(std::optional<Color> color);
    Routine Flash();
    Routine BleedTicks(float perTick);
    void OnDied();
    void PayTheChef();
    Routine Burst();

    Handle<pelmora::Health> _health;
    Handle<NavigationAgent> _agent;
    Handle<FruitRig> _rig;
    Handle<EnemyHealthBar> _bar;
    std::vector<Handle<Renderer>> _renderers;
    RoutineHandle _flash;

    Mode _mode = Mode::Wander;
    Vec3 _home;
    float _homeRadius = 0;
    float _attackCooldown = 0;
    float _lastDamageMultiplier = 1;
    // On game time.
    float _nextWander = 0;
    float _nextReattach = 0;
    float _lastHitTime = 0;
    bool _ready = false;
    bool _enraged = false;
};

}  // namespace pelmora
