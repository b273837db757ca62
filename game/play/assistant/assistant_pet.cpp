/*
 * Keeps a floating helper beside the chef and has him throw knives at monsters. Start and each
 * Update run Sync, which builds the body at the first need and from then on only shows or hides
 * it. While the body shows and the chef lives, Update picks a target, moves the body, turns it and
 * throws, in that order, since each step uses what the one before has settled. The target and the
 * two timers carry over from frame to frame.
 */
#include "game/play/assistant/assistant_pet.h"

#include "core/zones/world_layout.h"
#include "engine/runtime/time.h"
#include "game/play/assistant/pet_knife.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"

namespace pelmora {
namespace {

constexpr Vec3 AppearOffset{1.2f, 1, -0.8f};     ///< From the chef, in the world's axes.
constexpr Vec3 FollowOffset{1.3f, 1.1f, -0.9f};  ///< From the chef, in his own.
constexpr Vec3 ThrowOffset{0, 0.2f, 0.3f};       ///< From the body, in its own.
constexpr float BobHeight = 0.08f;
constexpr float BobRate = 3.2f;  ///< Radians a second.
constexpr float JumpBeyond = 10;
constexpr float SettleWithin = 0.3f;
constexpr float CatchUpFactor = 1.4f;
constexpr float SettleRate = 8;
constexpr float TurnRate = 12;
constexpr float ShortestHeading = 0.02f;
constexpr double LeastDamage = 1;

std::optional<ZoneId> ZoneUnder(Vec3 position) {
    return WorldLayout::ZoneAt(position.x, position.z);
}

// With no post this is false everywhere. Over the sea the chef's zone is empty and differs from
// any post, so a posted pet hides there too.
bool Away(const GameSession& session, Vec3 chefPosition) {
    return session.Post().Zone && session.Post().Zone != ZoneUnder(chefPosition);
}

/// Over the sea, the chef has no zone and any will do.
bool IsPrey(const EnemyBrain& monster, std::optional<ZoneId> chefZone) {
    return monster.Object().IsActive() && !monster.IsDead() &&
           (!chefZone || ZoneUnder(monster.Position()) == chefZone);
}

// The distance is measured from the chef, not from the pet, so the monster nearest to the chef is
// chosen.
Handle<EnemyBrain> FindTarget(Vec3 chefPosition, bool elitePass) {
    const std::optional<ZoneId> zone = ZoneUnder(chefPosition);
    Handle<EnemyBrain> nearest;
    float least = std::numeric_limits<float>::infinity();
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) {
        // The definition must be tested before its rank is read.
        if (!monster->Ready() || !monster->definition ||
            !Upgrades::PetTargets(KindOf(monster->definition->rank), elitePass))
            continue;
        const float distance = Distance(chefPosition, monster->Position());
        // The cheap distance test comes first, so the zone is looked up only for a monster that
        // would win. On a tie the earlier one stays.
        if (distance >= least || !IsPrey(*monster, zone)) continue;
        least = distance;
        nearest = monster;
    }
    return nearest;
}

}  // namespace

void AssistantPet::Start() {
    // Update returns before Sync when there is no pet, so only this listener hides the body if
    // ownership is ever lost.
    if (const Handle<GameSession> session = GameSession::Instance())
        Listen(session->Upgrades().Changed, &AssistantPet::Sync);
    Sync();
}

void AssistantPet::Update() {
    const Handle<GameSession> session = GameSession::Instance();
    const Handle<PlayerVitals> vitals = PlayerVitals::Instance();
    if (!session || !vitals || !session->Upgrades().HasPet()) return;
    // The chef can walk in or out of the posted zone without any upgrade changing, so this is
    // checked again each frame.
    Sync();
    // While the chef is dead the pet stays in view but hangs still.
    if (!Visible() || vitals->Health().IsDead()) return;
    const SceneObject& chef = vitals->Object();
    KeepTarget(*session, chef.Position());
    Follow(chef, static_cast<float>(session->Upgrades().PetSpeedMultiplier()));
    Face(chef);
    ThrowWhenReady(*session);
}

void AssistantPet::OnDestroy() {
    // The body is a top-level object and would outlive this component otherwise.
    if (Body()) Body()->Destroy();
}

void AssistantPet::Sync() {
    const Handle<GameSession> session = GameSession::Instance();
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // Everything below that dereferences the session or the chef relies on this being true.
    const bool owned = session && chef && session->Upgrades().HasPet();
    if (owned && !Body()) {
        _body = PetBody::Build(chef->Object());
        // Hidden at first, so that Visible is false below and Appear places the body before it
        // shows.
        Body()->SetActive(false);
    }
    const bool wanted = owned && !Away(*session, chef->Position());
    if (wanted && !Visible()) Appear(chef->Object());
    if (!wanted && Visible()) Body()->SetActive(false);
}

void AssistantPet::Appear(const SceneObject& chef) {
    Body()->SetPosition(chef.Position() + AppearOffset);
    Body()->SetActive(true);
    // A target from before the pet was hidden is dropped. KeepTarget then searches at once, since
    // the timer protects only a live target.
    _target = nullptr;
}

void AssistantPet::KeepTarget(const GameSession& session, Vec3 chefPosition) {
    const bool alive = _target && !_target->IsDead();
    // A live target is kept unconditionally for 0.4 s after the search, then for as long as it
    // remains prey. A nearer monster does not displace it. With no live target the search runs
    // every frame.
    if (alive && (Time::Now() < _nextRetarget || IsPrey(*_target, ZoneUnder(chefPosition)))) return;
    _nextRetarget = Time::Now() + RetargetEvery;
    _target = FindTarget(chefPosition, session.Pass().Purchased);
}

void AssistantPet::Follow(const SceneObject& chef, float speedMultiplier) {
    const Vec3 bob = Axis::Up * (BobHeight * std::sin(BobRate * Time::Now()));
    const Vec3 goal = chef.Position() + chef.Rotation() * FollowOffset + bob;
    const Vec3 from = Body()->Position();
    const float distance = Distance(from, goal);
    // A gap of more than 10 is closed in one jump instead of a long flight.
    if (distance > JumpBeyond) return Body()->SetPosition(goal);
    // With a multiplier of 1 that is 6.5 * 1.4 = 9.1 metres a second, or 0.182 in a frame of 0.02
    // s.
    const float step = speedMultiplier * BaseSpeed * CatchUpFactor * Time::Delta();
    // Far off the speed is constant. Within 0.3 the body covers a share of what is left, 8 * 0.02
    // = 16% in such a frame, and so eases in.
    Body()->SetPosition(distance > SettleWithin ? MoveTowards(from, goal, step)
                                                : Lerp(from, goal, SettleRate * Time::Delta()));
}

void AssistantPet::Face(const SceneObject& chef) {
    // Height is dropped so that the pet turns but never tilts.
    const Vec3 heading = WithY(_target ? _target->Position() - Body()->Position() : chef.Forward(), 0);
    // A target almost straight above or below gives no usable direction, so the old rotation
    // stays.
    if (Length(heading) <= ShortestHeading) return;
    Body()->SetRotation(Slerp(Body()->Rotation(), LookRotation(heading), TurnRate * Time::Delta()));
}

void AssistantPet::ThrowWhenReady(const GameSession& session) {
    if (!_target || Time::Now() < _nextAttack) return;
    const Upgrades& upgrades = session.Upgrades();
    // Keeps the part of a frame by which the throw is late, so that the rate holds at any frame rate.
    _nextAttack = std::max(_nextAttack, Time::Now() - Time::Delta()) +
                  ThrowInterval / static_cast<float>(upgrades.PetSpeedMultiplier());
    // A damage of 12 with a share of 0.05 would give 0.6, which is raised to 1.
    const double damage =
        std::max(LeastDamage, session.Stats().Get(StatType::Damage) * upgrades.PetDamageShare());
    PetKnife::Throw(Body()->Position() + Body()->Rotation() * ThrowOffset, *_target,
                    static_cast<float>(damage), _body.blade, _body.handle);
}

}  // namespace pelmora
