/*
 * Lets the front of a queue of waiting monsters out each frame, once it is due, there is room, and
 * a charge is paid or not needed. The queue is rebuilt from the session at the start, grows by one
 * entry for each monster eaten, and is stored again after each change. Waits run on game time,
 * while the session keeps the same moments in UTC. Charges and queue share one key there.
 */
#include "game/play/monsters/spawner.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/respawn/respawn_plan.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/fruit_rig.h"
#include "game/play/session/game_session.h"
#include "game/world/frontiers/world_events.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

/// A monster that cannot turn faces the camera, give or take this.
constexpr float FacingSpreadDegrees = 25;

std::vector<Handle<Spawner>>& EnabledSpawners() {
    return PerRun<std::vector<Handle<Spawner>>>();
}

GameSession& Session() {
    return *GameSession::Instance();
}

}  // namespace

const std::vector<Handle<Spawner>>& Spawner::All() {
    return EnabledSpawners();
}

void Spawner::OnEnable() {
    // Appending keeps the list in order of enabling, so a spawner that is disabled and enabled
    // again moves to the end.
    EnabledSpawners().emplace_back(this);
}

void Spawner::OnDisable() {
    std::erase(EnabledSpawners(), Handle<Spawner>(this));
}

int Spawner::AliveCount() const {
    // Counts only handles that still lead to a monster, as one destroyed without being eaten stays
    // in the list.
    return static_cast<int>(std::ranges::count_if(_alive, &Handle<EnemyBrain>::Get));
}

const std::string& Spawner::ChargeKey() const {
    if (_chargeKey.empty()) {
        const Vec3 local = ZoneSpace::ToLocal(*this, Position());
        // Built at the first call and then kept, so moving the spawner during play does not change
        // it. Height is left out: a local place of (3.2, 5, -7.8) ends the key with "@3,-8".
        _chargeKey = fmt::format("{}@{},{}", definition->name, RoundToInt(local.x), RoundToInt(local.z));
    }
    return _chargeKey;
}

int Spawner::RemainingCharges() const {
    return Session().Charges().Remaining(ChargeKey(), DailyChargeCount(), Time::UtcNow());
}

std::optional<double> Spawner::SecondsUntilNextSpawn() const {
    if (IsOutOfCharges())
        return static_cast<double>(DailyCharges::NextReset(Time::UtcNow()) - Time::UtcNow());
    if (_pending.empty()) return std::nullopt;
    // The front can be overdue while it waits for room, hence the floor of zero.
    return std::max(0.0f, _pending.front().Due - Time::Now());
}

bool Spawner::NeedsRefill() const {
    if (RemainingCharges() < DailyChargeCount()) return true;
    return definition->rank == EnemyRank::Normal && std::ranges::any_of(_pending, [](const Pending& entry) {
               return !entry.Free && entry.Due > Time::Now();
           });
}

void Spawner::RefillCharges() {
    Session().Charges().Refill(ChargeKey());
    // Forgets the last refusal, or `TryUseCharge` would go on refusing until the next reset
    // without asking for the new charges.
    _outOfChargesUntilUtc = std::numeric_limits<UnixSeconds>::min();
    // With an empty queue there is nothing to hasten, and one not yet restored must not be overwritten.
    if (definition->rank != EnemyRank::Normal || _pending.empty()) return;
    // Each entry keeps its `Free` flag, so hastening a paid one still costs a charge.
    for (Pending& entry : _pending) entry = {Time::Now(), Time::UtcNow(), entry.Free};
    StoreQueue();
}

void Spawner::Start() {
    const UnixSeconds now = Time::UtcNow();
    const RespawnPlan plan = RespawnPlan::OnLoad(maxAlive, SavedQueue(), now);
    // The free ones go first, so that none waits behind a paid one that finds no charge. Only the
    // front is ever tested.
    _pending.insert(_pending.end(), plan.SpawnFreeNow, {Time::Now(), now, true});
    _pending.insert(_pending.end(), plan.SpawnPaidNow, {Time::Now(), now, false});
    for (const UnixSeconds moment : plan.StillPending) {
        // Turns a UTC moment into game time: one 90 seconds ahead falls due at `Time::Now() + 90`.
        _pending.push_back(
            {Time::Now() + static_cast<float>(SaturatingSubtract(moment, now)), moment, false});
    }
    StoreQueue();
}

std::vector<UnixSeconds> Spawner::SavedQueue() const {
    if (auto saved = Session().GetPendingRespawns(ChargeKey())) return *saved;
    const UnixSeconds deadline = persistKey == RespawnKey::None ? 0 : Session().GetRespawnAt(persistKey);
    // With no queue saved, every place waits for the single deadline. One that is past, or none at
    // all, counts as now: a `maxAlive` of 5 then gives five entries due at once. A negative
    // `maxAlive` must become 0 before it is used as a size.
    return std::vector<UnixSeconds>(std::max(0, maxAlive), std::max(deadline, Time::UtcNow()));
}

void Spawner::StoreQueue() const {
    std::vector<UnixSeconds> moments;
    for (const Pending& entry : _pending) {
        if (!entry.Free) moments.push_back(entry.Unix);
    }
    Session().SetPendingRespawns(ChargeKey(), std::move(moments));
}

void Spawner::Update() {
    // `TryUseCharge` must stay last, since it spends the charge: tested earlier, it would lose one
    // whenever there was no room. The limit can be lower than `maxAlive`, as it depends on the
    // quality tier.
    while (!_pending.empty() && _pending.front().Due <= Time::Now() &&
           AliveCount() < QualityTier::AliveLimit(maxAlive, definition->rank) &&
           (_pending.front().Free || TryUseCharge())) {
        _pending.erase(_pending.begin());
        StoreQueue();
        Spawn();
    }
}

bool Spawner::TryUseCharge() {
    const UnixSeconds now = Time::UtcNow();
    if (now < _outOfChargesUntilUtc) return false;
    if (Session().Charges().TryConsume(ChargeKey(), DailyChargeCount(), now)) return true;
    // Remembers the refusal until the reset, so that a monster left waiting does not ask the
    // session on every frame.
    _outOfChargesUntilUtc = DailyCharges::NextReset(now);
    return false;
}

void Spawner::Spawn() {
    const Vec3 wish = Position() + AtHeight(Random().InUnitDisc() * radius, 0);
    // Without a navigable point within `radius`, the monster stands at the random spot itself.
    const Vec3 place = Navigation::NearestPoint(wish, radius).value_or(wish);
    // One that moves may face anywhere; one that cannot gets a yaw between 155 and 205 degrees.
    const float yaw = definition->CanMove() ? Random().Range(0, 360)
                                            : 180 + Random().Range(-FacingSpreadDegrees, FacingSpreadDegrees);

    SceneObject& object = definition->templateObject->Clone(place, Yaw(yaw), &Object());
    object.SetLocalScale(object.LocalScale() * definition->VisualScale());
    // It is drawn once before its first frame, and must not be seen whole before it emerges.
    if (const Handle<FruitRig> rig = object.GetInChildren<FruitRig>()) rig->Bury();

    // The template must carry its `EnemyBrain` on the root object, as this looks at no children.
    EnemyBrain& monster = *object.Get<EnemyBrain>();
    monster.definition = definition;
    monster.SetHome(Position(), radius);
    Listen(monster.Eaten, &Spawner::OnEaten);
    _alive.emplace_back(monster);
}

void Spawner::OnEaten(EnemyBrain& monster) {
    // Frees the place at once, even if the monster's object lives on for a while.
    std::erase(_alive, Handle<EnemyBrain>(monster));
    if (monster.IsBoss()) WorldEvents::BossEaten(*this);
    // A fraction of a second in the delay is rounded up here, while the wait on game time keeps
    // it.
    const UnixSeconds back = Time::UtcNow() + CeilToInt(RespawnDelay());
    _pending.push_back({Time::Now() + RespawnDelay(), back, false});
    StoreQueue();
    Session().SetRespawnAt(persistKey, back);
    Session().SaveSoon();
}

}  // namespace pelmora
