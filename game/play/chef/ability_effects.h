#pragma once

#include "core/combat/damage_types.h"
#include "core/items/abilities.h"
#include "engine/scene/handle.h"

namespace pelmora {

class EnemyBrain;

/// What the abilities of the worn gear do to a fight.
namespace AbilityEffects {

/// None without a session.
AbilityTotals Current();

/// One blow, with its critical hit, life steal and bleeding. Gives the damage dealt: 0 to the dead or gone.
float Strike(Handle<EnemyBrain> target, float damage, DamageType type);

}  // namespace AbilityEffects

}  // namespace pelmora
