#pragma once

#include "content/monsters/monster_look.h"
#include "content/world/island.h"

namespace pelmora {

/// The land of sweets.
Island BonbonsIsland();

std::span<const MonsterLook> BonbonsMonsters();

}  // namespace pelmora
