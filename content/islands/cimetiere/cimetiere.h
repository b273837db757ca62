#pragma once

#include "content/monsters/monster_look.h"
#include "content/world/island.h"

namespace pelmora {

/// The moonlit graveyard.
Island CimetiereIsland();

/// The normal ones, then the elites, then the boss.
std::span<const MonsterLook> CimetiereMonsters();

}  // namespace pelmora
