/*
 * Moves a monster through wandering, chasing and returning home, and starts its bites. The enabled
 * monsters share one list and one set of signals per run, which enabling and disabling keep up to
 * date. Update heals, then chooses the movement, then looks at the attack, while LateUpdate parts
 * the monster from the chef after both have moved. Start ties the health signals to the handlers
 * for damage and death.
 */
#include "game/play/monsters/enemy_brain.h"

#include "core/combat/combat_rules.h"
#include "core/stats/stat_formulas.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/quality/actor_shadows.h"
#include "game/atmosphere/quality/blob_shadows.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/effects.h"
#include "game/play/monsters/fruit_rig.h"

namespace pelmora {

namespace {

// A multiple of the radius, so the blob is 1.3 times as wide as the body.
constexpr float BlobPerRadius = 2.6f;
constexpr float SmallestBlob = 0.9f;  // metres across
constexpr float LargestBlob = 8;

constexpr float DefaultRadius = 0.4f;
constexpr float DefaultHeight = 1;
constexpr float ChefClearance = 0.54f;
constexpr float StrollStoppingDistance = 0.2f;
constexpr float ArrivalSpeed = 0.3f;
constexpr float WanderSearchRadius = 1.5f;
constexpr float ReattachRadius = 3;
constexpr float ReattachEverySeconds = 0.5f;
constexpr float DodgeMetres = 0.5f;
constexpr float BossBiteShake = 0.3f;

struct Herd {
    std::vector<Handle<EnemyBrain>> alive;
    Signal<EnemyBrain&, float> anyDamaged;
    Signal<EnemyBrain&, std::int64_t> anySpices;
    Signal<EnemyBrain&> anyAlerted;
    Signal<EnemyBrain&> anyEnraged;
};

}  // namespace

const std::vector<Handle<EnemyBrain>>& EnemyBrain::AliveEnemies() {
    return PerRun<Herd>().alive;
}

Signal<EnemyBrain&, float>& EnemyBrain::AnyDamaged() {
    return PerRun<Herd>().anyDamaged;
}

Signal<EnemyBrain&, std::int64_t>& EnemyBrain::AnySpices() {
    return PerRun<Herd>().anySpices;
}

Signal<EnemyBrain&>& EnemyBrain::AnyAlerted() {
    return PerRun<Herd>().anyAlerted;
}

Signal<EnemyBrain&>& EnemyBrain::AnyEnraged() {
    return PerRun<Herd>().anyEnraged;
}

Handle<EnemyBrain> EnemyBrain::FindNearest(Vec3 from, float range) {
    Handle<EnemyBrain> nearest;
    for (const Handle<EnemyBrain> monster : AliveEnemies()) {
        // The range shrinks to the best distance so far: with a range of 6 and monsters at 4, 5
        // and 3, it takes the first, passes over the second and ends with the third. The distance
        // is negative for a point inside a monster's radius.
        const float distance = monster->SurfaceDistance(from);
        if (!monster->IsTarget() || distance > range) continue;
        nearest = monster;
        range = distance;
    }
    return nearest;
}

Handle<EnemyBrain> EnemyBrain::FindNearestOfRank(EnemyRank rank, Vec3 from, float range) {
    for (const Handle<EnemyBrain> monster : AliveEnemies()) {
        if (monster->IsTarget() && monster->definition->rank == rank &&
            Distance(from, monster->Position()) <= range) {
            return monster;
        }
    }
    return {};
}

float EnemyBrain::Radius() const {
    return _agent ? _agent->radius : DefaultRadius;
}

float EnemyBrain::Height() const {
    return _agent ? _agent->height : DefaultHeight;
}

float EnemyBrain::SpeedScale() const {
    return _enraged ? static_cast<float>(CombatRules::EnrageSpeedScale) : 1;
}

float EnemyBrain::AttackReach() const {
    return static_cast<float>(CombatRules::EnemyReach(KindOf(definition->rank)));
}

void EnemyBrain::SetHome(Vec3 centre, float radius) {
    _home = centre;
    _homeRadius = radius;
}

void EnemyBrain::OnCreate() {
    _health = Object().Get<pelmora::Health>();
    _agent = Object().Get<NavigationAgent>();
    _rig = Object().GetInChildren<FruitRig>();
    _renderers = Object().GetAllInChildren<Renderer>();
    // Until SetHome is called, home is the place of creation with a radius of 0, so strolls lead
    // back to that spot.
    _home = Position();
}

void EnemyBrain::OnEnable() {
    PerRun<Herd>().alive.emplace_back(this);
}

void EnemyBrain::OnDisable() {
    std::erase(PerRun<Herd>().alive, Handle<EnemyBrain>(this));
}

void EnemyBrain::Start() {
    // The health needs the definition, which may be set after creation, hence here and not in
    // OnCreate.
    _health->SetMax(definition->maxHealth, true);
    Listen(_health->Damaged, &EnemyBrain::OnDamaged);
    Listen(_health->Died, &EnemyBrain::OnDied);
    _ready = true;
    if (_agent) Enter(Mode::Wander);
    // A random delay keeps monsters that start together from strolling in step.
    _nextWander = Time::Now() + Random().Range(0.5f, 4);
    ApplyTier();
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) {
        // Physics does not part these bodies. LateUpdate does it instead.
        for (const auto collider : Object().GetAllInChildren<Collider>())
            collider->IgnoreCollisionsWith(chef->Controller());
    }
    Effects::Dust(Position());
    if (_rig) _rig->Emerge();
}

void EnemyBrain::ApplyTier() {
    const QualityTier& tier = QualityTier::Current();
    SetActorShadows(_renderers, tier.EnemyShadows);
    // May be called again when the tier changes, so a blob that is already there is not added
    // twice.
    if (!tier.Blobs || BlobShadows::IsRegistered(Object())) return;
    // The agent's radius leaves out the object's scale, so it is applied here: a radius of 0.4 at
    // scale 2 gives 2.08 metres, while 0.3 at scale 1 gives 0.78 and is raised to 0.9.
    const float diameter = Radius() * BlobPerRadius * Object().WorldScale().x;
    BlobShadows::Follow(Object(), Clamp(diameter, SmallestBlob, LargestBlob));
}

void EnemyBrain::Update() {
    if (IsDead()) return;
    // Comes before the test for a chef, so wounds also heal while there is none.
    Regenerate();
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) return;

    const float distance = Distance(chef->Position(), Position());
    const bool isHostile = definition->FightsBack() && !chef->Health().IsDead();
    if (definition->CanMove() && StaysOnMesh()) {
        // Two ranges keep it from flickering at the border: at 7 metres a chasing monster goes on,
        // while a wandering one takes no notice.
        const bool chasing = isHostile && distance < (_mode == Mode::Chase ? LoseAggroRange : AggroRange);
        chasing ? Chase(chef->Position()) : GoHomeOrWander();
    }

    _attackCooldown -= Time::Delta();
    // Outside the movement branch, so a monster that cannot move, or is off the mesh, still bites.
    // The cooldown runs down at any distance, so the first bite can come on arrival.
    if (isHostile && distance <= Radius() + AttackReach() && _attackCooldown <= 0) {
        // Set before the routine runs, so that the wind-up counts towards the interval.
        _attackCooldown = definition->attackInterval / SpeedScale();
        Run(Attack(chef));
    }
}

void EnemyBrain::Regenerate() {
    const double perSecond = RegenRule::EnemyPerSecond(_health->Max(), Time::Now() - _lastHitTime, IsBoss());
    _health->Heal(Time::Delta() * static_cast<float>(perSecond));
    // Healing raises no Damaged signal, so an enraged boss is judged again here.
    if (_enraged) UpdateEnrage();
}

/// Whether it stands on the navigation mesh, once it has tried to get back on.
bool EnemyBrain::StaysOnMesh() {
    if (!_agent || !_agent->IsEnabled()) return false;
    if (_agent->IsOnMesh()) return true;
    // Limits the search for a way back to one try per half second. Movement is skipped in between.
    if (Time::Now() < _nextReattach) return false;
    _nextReattach = Time::Now() + ReattachEverySeconds;
    const std::optional<Vec3> nearest = Navigation::NearestPoint(Position(), ReattachRadius);
    return nearest && _agent->Warp(*nearest);
}

void EnemyBrain::Enter(Mode mode) {
    _mode = mode;
    // Strolling ignores the enraged speed: a moveSpeed of 5 gives 2.
    _agent->speed = mode == Mode::Wander ? definition->moveSpeed * WanderSpeedFactor : MoveSpeed();
    _agent->stoppingDistance = mode == Mode::Chase ? Radius() + ChefClearance : StrollStoppingDistance;
}

void EnemyBrain::Chase(Vec3 chefPosition) {
    // Only a wandering monster raises the alarm. One that turns round on its way home resumes the
    // chase silently.
    if (_mode == Mode::Wander) {
        if (_rig) _rig->Alert();
        AnyAlerted().Raise(*this);
    }
    // Entered anew on each frame of the chase, which picks up a change in enrage. It also resets
    // the speed, so the limit below has to come after it.
    Enter(Mode::Chase);
    _agent->SetDestination(chefPosition);
    // Slow enough to stop in the room that is left.
    const float gap = std::max(0.0f, GroundDistance(Position(), chefPosition) - _agent->stoppingDistance);
    // Braking from speed v takes v² / 2a, so the root alone uses up half the gap. With a gap of 1
    // and an acceleration of 9 the limit is 3.3. ArrivalSpeed keeps it creeping when the gap
    // reaches zero.
    _agent->speed = std::min(MoveSpeed(), std::sqrt(gap * _agent->acceleration) + ArrivalSpeed);
}

void EnemyBrain::GoHomeOrWander() {
    if (_mode == Mode::Chase) {
        Enter(Mode::Return);
        _agent->SetDestination(_home);
    }
    if (_mode == Mode::Return) {
        if (!HasComeHome()) return;
        Enter(Mode::Wander);
        _nextWander = Time::Now() + Random().Range(1, 3);
    }
    if (Time::Now() < _nextWander) return;
    _nextWander = Time::Now() + Random().Range(2.5f, 6);
    // The point may lie off the mesh. If nothing is near enough it stays put until the next draw,
    // whose time is already set.
    const Vec3 wish = _home + AtHeight(Random().InUnitDisc() * _homeRadius, 0);
    if (const auto spot = Navigation::NearestPoint(wish, WanderSearchRadius)) _agent->SetDestination(*spot);
}

bool EnemyBrain::HasComeHome() const {
    // The floor of 0.6 lets a home with no radius be reached. The second test accepts the end of
    // the path, in case it stops short of home.
    return GroundDistance(Position(), _home) <= std::max(_homeRadius * 0.5f, 0.6f) ||
           (!_agent->IsPathPending() && _agent->RemainingDistance() <= _agent->stoppingDistance);
}

Routine EnemyBrain::Attack(Handle<PlayerVitals> chef) {
    const Vec3 offset = WithY(chef->Position() - Position(), 0);
    // Standing almost on the chef gives no usable direction, so it keeps its facing.
    if (SquaredLength(offset) > 0.001f) Object().SetRotation(LookRotation(offset));
    if (_rig) {
        _rig->Attack();
        co_await GameSeconds(_rig->WindUpSeconds());
    }
    // Game time has passed during the wind-up, so both sides are checked again.
    if (IsDead() || !chef || chef->Health().IsDead()) co_return;
    // Measured afresh, so the chef escapes the bite by getting more than half a metre beyond its
    // reach in time.
    if (SurfaceDistance(chef->Position()) > AttackReach() + DodgeMetres) co_return;
    chef->ReceiveHit(definition->contactDamage *
                     (_enraged ? static_cast<float>(CombatRules::EnrageDamageScale) : 1));
    if (IsBoss()) CameraFollow::Shake(BossBiteShake);
}

// Keeps its body out of the chef's.
void EnemyBrain::LateUpdate() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef || IsDead()) return;
    const Vec3 away = WithY(Position() - chef->Position(), 0);
    const float gap = Length(away);
    const float overlap = Radius() + chef->Controller().Radius() - gap;
    if (overlap <= 0) return;
    // With radii of 0.5 and 0.3 and centres 0.6 apart, it moves 0.2. Coinciding centres have no
    // direction and would divide by zero, so it then goes forward.
    const Vec3 push = (gap < 1e-4f ? Axis::Forward : away / gap) * overlap;
    if (_agent && _agent->IsEnabled() && _agent->IsOnMesh()) return _agent->Move(push);
    Object().SetPosition(Position() + push);
}

}  // namespace pelmora
