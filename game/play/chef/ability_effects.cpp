/*
 * Works out what the worn gear adds to a blow: a possible critical hit before it lands, then
 * healing and bleeding as shares of the damage dealt.
 */
#include "game/play/chef/ability_effects.h"

#include "engine/maths/random.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"

namespace pelmora::AbilityEffects {

AbilityTotals Current() {
    const Handle<GameSession> session = GameSession::Instance();
    return session ? session->Equipment().Abilities(session->Upgrades().ExtraArms()) : AbilityTotals::None();
}

float Strike(Handle<EnemyBrain> target, float damage, DamageType type) {
    if (!target || target->IsDead()) return 0;
    const AbilityTotals totals = Current();
    if (totals.CritChance() > 0 && totals.CritChance() > Random().Value()) damage *= 2;
    target->Hit(damage, type);
    // Read after the hit, so that life steal and bleeding follow the scaled damage: a blow of 10
    // at a multiplier of 1.5 counts as 15.
    const float dealt = damage * target->LastDamageMultiplier();
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) {
        chef->Health().Heal(static_cast<float>(totals.LifeStealShare() * dealt));
    }
    target->Bleed(static_cast<float>(totals.BleedShare() * dealt));
    return dealt;
}

}  // namespace pelmora::AbilityEffects
