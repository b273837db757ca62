// The half of `EnemyBrain` that is hurt and dies.

#include "core/combat/combat_rules.h"
#include "core/items/loot_roll.h"
#include "core/items/piece_catalog.h"
#include "engine/maths/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/effects.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/enemy_health_bar.h"
#include "game/play/monsters/fruit_rig.h"
#include "game/play/monsters/zone_loot.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

constexpr Color HitFlash = Color::Grey(2.2f);
constexpr float FlashSeconds = 0.07f;
constexpr int BleedTickCount = 2;
constexpr float BleedTickSeconds = 0.5f;
constexpr float EnrageShake = 0.5f;

}  // namespace

void EnemyBrain::Hit(float amount, DamageType type) {
    // Stored before the damage, because OnDamaged runs inside TakeDamage and hands it to the
    // health bar.
    _lastDamageMultiplier = static_cast<float>(DamageTypes::Multiplier(definition->name, type));
    _health->TakeDamage(_lastDamageMultiplier * amount);
}

void EnemyBrain::Bleed(float perTick) {
    if (perTick > 0 && !IsDead() && IsRunning()) Run(BleedTicks(perTick));
}

Routine EnemyBrain::BleedTicks(float perTick) {
    // Each tick waits first, so they land after 0.5 and 1 second. Every call starts its own
    // routine, so overlapping bleeds add up. They bypass Hit and therefore leave the last blow's
    // multiplier as it was.
    for (int tick = 0; tick < BleedTickCount; ++tick) {
        co_await GameSeconds(BleedTickSeconds);
        _health->TakeDamage(perTick);
    }
}

void EnemyBrain::OnDamaged(float amount) {
    // Restarts the time without blows that Regenerate passes to the healing rule.
    _lastHitTime = Time::Now();
    // Before the signal, so that its listeners already see the new state.
    UpdateEnrage();
    AnyDamaged().Raise(*this, amount);
    if (_rig && PlayerVitals::Instance()) _rig->Hurt(PlayerVitals::Instance()->Position());
    Effects::Juice(PointAt(0.6f), definition->juiceColor, 8, 0.6f);
    // Otherwise the end of the earlier flash would clear the tint of this one too soon.
    StopRoutine(_flash);
    _flash = Run(Flash());
    // A boss leaves here and gets no floating bar.
    if (IsBoss()) return;
    if (!_bar) _bar = EnemyHealthBar::Attach(*this);
    _bar->Show(_health->Current() / _health->Max(), _lastDamageMultiplier);
}

void EnemyBrain::UpdateEnrage() {
    if (!IsBoss()) return;
    const bool wasEnraged = _enraged;
    _enraged = CombatRules::Enraged(wasEnraged, _health->Current(), _health->Max());
    // Only the step from calm to enraged is announced. A boss that calms down and rages again
    // announces it once more.
    if (wasEnraged || !_enraged) return;
    CameraFollow::Shake(EnrageShake);
    Effects::Sparkle(PointAt(0.7f), 10);
    AnyEnraged().Raise(*this);
}

Routine EnemyBrain::Flash() {
    Tint(HitFlash);
    co_await GameSeconds(FlashSeconds);
    Tint(std::nullopt);
}

void EnemyBrain::Tint(std::optional<Color> color) {
    for (const Handle<Renderer> renderer : _renderers) {
        // Sprites are left untinted, and handles to renderers that are gone are passed over.
        if (renderer && !renderer->As<SpriteRenderer>()) renderer->SetOverride({.color = color});
    }
}

void EnemyBrain::OnDied() {
    // The killing blow has just started a flash through OnDamaged. It is stopped and its tint
    // cleared by hand, since the routine will not get to do so.
    StopRoutine(_flash);
    Tint(std::nullopt);
    PayTheChef();
    CameraFollow::Shake(ByRank(definition->rank, 0.0f, 0.3f, 0.6f));
    Eaten.Raise(*this);

    // Takes it off the list of the living through OnDisable and ends its updates. The object
    // itself stays until Burst has played the death.
    SetEnabled(false);
    if (_agent) _agent->SetEnabled(false);
    if (_bar) _bar->Object().Destroy();
    for (const Handle<Collider> collider : Object().GetAllInChildren<Collider>()) collider->SetEnabled(false);
    Run(Burst());
}

void EnemyBrain::PayTheChef() {
    const GameSession& session = *GameSession::Instance();
    session.Progression().OnEnemyKilled(definition->Gains());

    const std::int64_t spices = session.Upgrades().Drop(KindOf(definition->rank), definition->Tier());
    session.Upgrades().Add(spices);
    AnySpices().Raise(*this, spices);

    // The bonus multiplies the chance: 0.2 with a bonus of 0.5 gives 0.3. The result stops at 1.
    const double chance = std::clamp(definition->dropChance * (1 + session.Upgrades().LootBonus()), 0.0, 1.0);
    // Both numbers are drawn even if nothing drops, and separate statements fix their order, which
    // arguments of one call would not.
    const double whether = Random().Value();
    const double which = Random().Value();
    if (const auto id = LootRoll::Pick(ZoneLoot::IdsFor(Position(), *definition), chance, whether, which)) {
        session.Equipment().Grant(*id, PieceCatalog::CopiesPerDrop(*id, definition->rank));
    }
}

Routine EnemyBrain::Burst() {
    // Without a rig the handle is empty, so the burst follows at once.
    const RoutineHandle dying = _rig ? _rig->Die() : RoutineHandle();
    while (dying) co_await NextFrame();
    Effects::Juice(PointAt(0.5f), definition->juiceColor, 26, 1.3f);
    Effects::Sparkle(PointAt(0.7f), 6);
    Object().Destroy();
}

}  // namespace pelmora
